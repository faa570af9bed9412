// Registration of the model state class.
#include "world/model_state.h"

#include "core/component_manager.h"

namespace quor {

QUOR_REGISTER_CLASS(TModelState);

} // namespace quor
