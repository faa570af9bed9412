// TContentProducer: the base of producers, which push new content or transform the top of the stack.
#pragma once

#include "core/content.h"

namespace quor {

// Reference-only stack of objects produced during one Refresh.
using TContentStack = TQuorArrayList<TContent>;

class TContentProducer : public TQuorComponent {
public:
  // Content is the content being refreshed; a producer pushes objects of its class (with no owner).
  virtual void Produce(TContent& Content, TContentStack& Stack) = 0;
};

} // namespace quor
