// The one CurrentModel of the running program.
#include "world/current_model.h"

#include "core/quor_component_list.h"

namespace quor {
namespace {
TModel* Current = nullptr;
}

TModel* CurrentModel() { return Current; }
void SetCurrentModel(TModel* Model) { Current = Model; }

void RunWithCurrentModel(TModel* Model, TQuorComponentList& List) {
  TModel* const Previous = Current;
  Current = Model;
  List.ExecuteAll();
  Current = Previous;
}

} // namespace quor
