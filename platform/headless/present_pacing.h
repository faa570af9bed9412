// TPresentPacing: keeps the software renderer at most one frame behind the presents.
#pragma once

namespace quor {

// Nothing waits for the offscreen display, so without this a long run queues the drawing of every
// frame it has not yet rendered, and its memory grows with the run. After each present this waits
// until the frame before it is drawn: one frame is rendered while the next is made.
class TPresentPacing {
public:
  TPresentPacing() = default;
  TPresentPacing(const TPresentPacing&) = delete;
  TPresentPacing& operator=(const TPresentPacing&) = delete;

  // Just after a present in the current context.
  void Presented();
  // The context is about to be released: its pending fence goes with it.
  void Forget();

private:
  // The entry points of fences in the current context; false when it has none.
  bool Resolve();

  const void* ResolvedFor = nullptr;
  bool HasFences = false;
  void* Pending = nullptr;  // the fence after the previous present
};

} // namespace quor
