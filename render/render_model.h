// RenderModel: draws one live model, its OnRender list under its own translation, rotation and scale.
#pragma once

namespace quor {

class TModel;

// Saves the model-view matrix, applies the model's transform, runs OnRender and restores the
// matrix; every other state its list changes stays in force for the next model.
// CurrentModel is left as it is.
void RenderModel(TModel& Model);

} // namespace quor
