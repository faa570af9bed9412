// RenderModel and RenderModels: each live model's OnRender list under its own translation, rotation and scale.
#pragma once

namespace quor {

class TModel;
class TModels;

// Saves the model-view matrix, applies the model's transform, runs OnRender and restores the
// matrix; every other state its list changes stays in force for the next model.
// CurrentModel is left as it is.
void RenderModel(TModel& Model);
// RenderModel for every live model: categories in ascending order, models in list order.
void RenderModels(const TModels& Models);

} // namespace quor
