// The open-ended transform command.
#include "render/render_transform.h"

#include "core/component_manager.h"

namespace quor {

void TRenderTransform::Execute() { ApplyTransform(); }

QUOR_REGISTER_CLASS(TRenderTransform);

} // namespace quor
