// The one CurrentModel of the running program.
#include "world/current_model.h"

#include "core/quor_component_list.h"
#include "core/reach_watch.h"
#include "world/model.h"

namespace quor {
namespace {
// Keeps the current model in one pointer; a nested run saves the old value in a local, so an inner
// list hands back the outer model afterwards.
TModel* Current = nullptr;
}

TModel* CurrentModel() { return Current; }
void SetCurrentModel(TModel* Model) {
  Current = Model;
  TReachWatch::NoteTouched(Model);
}

void PutBackCurrentModel(TModel* Previous) { Current = Previous; }

} // namespace quor
