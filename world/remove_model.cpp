// Removal of the current model.
#include "world/remove_model.h"

#include "core/component_manager.h"
#include "world/current_model.h"
#include "world/models.h"

namespace quor {

QUOR_REGISTER_CLASS(TRemoveModel);

void TRemoveModel::Execute() {
  if (TModel* const Model = CurrentModel()) GetModels()->RemoveModel(Model);
}

} // namespace quor
