// TContentProducer: the base of producers, which push new content or transform the top of the stack.
#pragma once

#include "core/content.h"

namespace quor {

// Reference-only stack of objects produced during one Refresh. Whatever is on it when the refresh
// ends is freed, also when a producer's fatal error ends it early, so a producer that changes the
// top works on it in place (ContentOnTop) and pushes what it makes as soon as it makes it.
using TContentStack = TQuorArrayList<TContent>;

// The top of Stack as a T, left on the stack; fatal (Failure) when it is something else, and an
// empty stack is a bad index.
template <class T>
T& ContentOnTop(const TContentStack& Stack, const char* Failure) {
  auto* const Content = dynamic_cast<T*>(Stack.Last());
  if (!Content) ShowFatalError(Failure);
  return *Content;
}

class TContentProducer : public TQuorComponent {
public:
  // Content is the content being refreshed; a producer pushes objects of its class (with no owner).
  virtual void Produce(TContent& Content, TContentStack& Stack) = 0;
};

} // namespace quor
