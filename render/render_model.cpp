// The per-model draw of the render pass.
#include "render/render_model.h"

#include "render/transform.h"
#include "world/models.h"

#include <GL/gl.h>

namespace quor {

void RenderModel(TModel& Model) {
  glPushMatrix();
  ApplyTransform(Model.Position, Model.Rotation, Model.Scale);
  Model.OnRender.ExecuteAll();
  glPopMatrix();
}

void RenderModels(const TModels& Models) { Models.ForEachModel(RenderModel); }

} // namespace quor
