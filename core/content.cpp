// Producing content from its producer chain.
#include "core/content.h"

#include "core/content_producer.h"

#include <memory>

namespace quor {

void TContent::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TContent::Producers>("Producers", PropComponentList).ElementsOf<TContentProducer>();
}

namespace {
// The stack of one refresh: frees what is still on it when the refresh ends, however it ends.
class TRefreshStack {
public:
  ~TRefreshStack() {
    while (Stack->GetCount() > 0) delete Stack->Pop();
  }
  // Reference-only, so that a producer's Pop hands the object over.
  const std::unique_ptr<TContentStack> Stack{TContentStack::CreateReferenced()};
};
} // namespace

void TContent::Refresh() {
  const TRefreshStack Produced;
  TContentStack& Stack = *Produced.Stack;
  const std::int32_t Count = Producers.GetCount();
  for (std::int32_t I = 0; I < Count; ++I) static_cast<TContentProducer*>(Producers.Get(I))->Produce(*this, Stack);
  if (Stack.GetCount() > 0) AdoptContent(Stack.Pop());
  Changed = false;
  Producers.Changed = false;
}

} // namespace quor
