// Removal of every live model.
#include "world/remove_all_models.h"

#include "core/component_manager.h"
#include "world/models.h"

namespace quor {

QUOR_REGISTER_CLASS(TRemoveAllModels);

void TRemoveAllModels::Execute() { GetModels()->RemoveAllModels(); }

} // namespace quor
