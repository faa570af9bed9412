// The sprite command.
#include "render/render_sprite.h"

#include "core/component_manager.h"
#include "render/draw.h"

namespace quor {

void TRenderSprite::Execute() { DrawSpriteQuad(0, 0); }

QUOR_REGISTER_CLASS(TRenderSprite);

} // namespace quor
