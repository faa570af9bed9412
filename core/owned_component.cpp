// Single owned child of a PropComponent property.
#include "core/owned_component.h"

#include "core/quor_component.h"

namespace quor {

TOwnedComponent::~TOwnedComponent() { delete Child; }

void TOwnedComponent::Reset(TQuorComponent* NewChild) {
  if (Child && Child != NewChild) delete Child;
  Child = NewChild;
}

} // namespace quor
