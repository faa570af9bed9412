// The colour command.
#include "render/render_set_color.h"

#include "core/component_manager.h"

#include <GL/gl.h>

namespace quor {

// Passes the three floats starting at Color.R to OpenGL, so TColor4 must keep red, green and blue
// adjacent and in order.
void TRenderSetColor::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderSetColor::Color>("Color", PropColor);
}

void TRenderSetColor::Execute() { glColor3fv(&Color.R); }

QUOR_REGISTER_CLASS(TRenderSetColor);

} // namespace quor
