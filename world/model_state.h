// TModelState: a state a model can be in; OnStart on entry, OnUpdate each active frame, OnLeave on exit.
#pragma once

#include "core/state_base.h"

namespace quor {

class TModelState : public TStateBase {};

} // namespace quor
