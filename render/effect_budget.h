// TEffectBudget: how many particles (or beams) all effect commands hold together, so that many
// emitters cannot exhaust memory and frame time between them when each stays within its own limit.
#pragma once

#include <cstddef>

namespace quor {

class TEffectBudget {
public:
  explicit constexpr TEffectBudget(std::size_t Limit) : Limit(Limit) {}

  // How many more may be made now.
  std::size_t Room() const { return Limit - Held; }
  std::size_t GetHeld() const { return Held; }
  void Take(std::size_t Count) { Held += Count; }
  void Release(std::size_t Count) { Held -= Count; }

private:
  std::size_t Limit;
  std::size_t Held = 0;
};

// Shared by every particles command of the process: at most a million live particles at once.
TEffectBudget& ParticleBudget();
// Shared by every beams command of the process: at most a million beams, each drawn once a frame.
TEffectBudget& BeamBudget();

} // namespace quor
