// TReachWatch: what the command lists that run while one is open may have changed. Model commands
// act only on the model named current and on the models they spawn or remove, so a watch that
// records those models, and notes when anything else ran, tells its opener which models to look
// at again afterwards instead of all of them.
#pragma once

#include <vector>

namespace quor {

class TQuorComponent;

class TReachWatch {
public:
  // Opens the watch; an inner watch passes what it saw on to the outer one when it closes.
  TReachWatch();
  ~TReachWatch();
  TReachWatch(const TReachWatch&) = delete;
  TReachWatch& operator=(const TReachWatch&) = delete;

  // A list runs Item: unless its class keeps to the current model, anything may have changed.
  static void NoteRunning(const TQuorComponent& Item);
  // Component (none is ignored) became the current model, or is being removed.
  static void NoteTouched(const TQuorComponent* Component) {
    if (Open && Component) Open->Touched.push_back(Component);
  }

  // Starts again from nothing seen.
  void Reset();
  // Something ran that may have changed any component.
  bool IsUnbounded() const { return Unbounded; }
  // Every model that may have changed, when not unbounded; repeats are possible.
  const std::vector<const TQuorComponent*>& GetTouched() const { return Touched; }

private:
  TReachWatch* const Outer;
  bool Unbounded = false;
  std::vector<const TQuorComponent*> Touched;
  static inline TReachWatch* Open = nullptr;
};

} // namespace quor
