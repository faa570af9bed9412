// CurrentModel: the live model whose command lists are running; model commands act on it.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TModel;

// The model whose lists are running, or none.
TModel* CurrentModel();
void SetCurrentModel(TModel* Model);

// Sets the current model back to one that was current before, which is no new touch.
void PutBackCurrentModel(TModel* Previous);

// Runs List once with CurrentModel set to Model, then puts back the model that was current before.
// Inline: spawns and removals run their lists through it nested thousands deep, and a browser
// page's stack, the browser's, is smaller than a program's; a frame less on that path counts.
inline void RunWithCurrentModel(TModel* Model, TQuorComponentList& List) {
  TModel* const Previous = CurrentModel();
  SetCurrentModel(Model);
  List.ExecuteAll();
  PutBackCurrentModel(Previous);
}

} // namespace quor
