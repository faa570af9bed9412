// CurrentModel: the live model whose command lists are running; model commands act on it.
#pragma once

namespace quor {

class TModel;
class TQuorComponentList;

// The model whose lists are running, or none.
TModel* CurrentModel();
void SetCurrentModel(TModel* Model);

// Runs List once with CurrentModel set to Model, then puts back the model that was current before.
void RunWithCurrentModel(TModel* Model, TQuorComponentList& List);

} // namespace quor
