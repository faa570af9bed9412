// TRunNesting: how deeply command lists run inside one another. States, spawns and removals can
// start each other in a cycle (a state whose OnStart switches to itself, a model whose OnSpawn
// spawns it again); the bound turns that into a fatal message instead of a stack overflow.
#pragma once

#include <cstdint>

namespace quor {

class TQuorComponent;

// Room for the deepest tree the project reader accepts, four times over, and still far below what
// the stack holds, also under the sanitizers.
constexpr std::int32_t MaxRunNesting = 4000;

class TRunNesting {
public:
  // Enters one level. Past MaxRunNesting it is fatal, naming Starter when given, else what the
  // level below was running (the command that started this level).
  explicit TRunNesting(const char* Starter = nullptr);
  ~TRunNesting();
  TRunNesting(const TRunNesting&) = delete;
  TRunNesting& operator=(const TRunNesting&) = delete;

  // The component this level runs now, named when a level above it goes too deep.
  void Running(const TQuorComponent* Component) { Current = Component; }

private:
  TRunNesting* const Outer;
  const char* const Starter;
  const TQuorComponent* Current = nullptr;
  static inline TRunNesting* Innermost = nullptr;
  static inline std::int32_t Depth = 0;
};

} // namespace quor
