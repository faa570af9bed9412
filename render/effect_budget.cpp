// The process-wide budgets of particles and beams.
#include "render/effect_budget.h"

namespace quor {

TEffectBudget& ParticleBudget() {
  static TEffectBudget Budget(1000000);
  return Budget;
}

TEffectBudget& BeamBudget() {
  static TEffectBudget Budget(1000000);
  return Budget;
}

} // namespace quor
