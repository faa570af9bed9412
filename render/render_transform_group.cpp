// The grouping transform command.
#include "render/render_transform_group.h"

#include "core/component_manager.h"

#include <GL/gl.h>

namespace quor {

// Pushes the matrix before its own transform, so the pop undoes both that transform and whatever
// the children, which run in the transformed space, multiplied onto it.
void TRenderTransformGroup::DeclareProperties(TQuorPropertyList& List) {
  TTransformCommand::DeclareProperties(List);
  List.AddProperty<&TRenderTransformGroup::Children>("Children", PropComponentList);
}

void TRenderTransformGroup::Execute() {
  glPushMatrix();
  ApplyTransform();
  Children.ExecuteAll();
  glPopMatrix();
}

void TRenderTransformGroup::Update() { Children.UpdateAll(); }

QUOR_REGISTER_CLASS(TRenderTransformGroup);

} // namespace quor
