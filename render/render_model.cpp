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

void RenderModels(const TModels& Models) {
  const std::int32_t CategoryCount = Models.GetCategoryCount();
  for (std::int32_t Index = 0; Index < CategoryCount; ++Index) {
    const TModelList& Category = Models.GetCategory(Index);
    const std::int32_t Count = Category.GetCount();
    for (std::int32_t Position = 0; Position < Count; ++Position) RenderModel(*Category.Get(Position));
  }
}

} // namespace quor
