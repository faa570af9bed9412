// TContent: the base of content (meshes, bitmaps) produced at run time by a chain of producers.
#pragma once

#include "core/quor_component_list.h"
#include "platform/fatal_error.h"

namespace quor {

class TContent : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Takes over the data of a produced object of the content's own class, then frees it.
  virtual void AdoptContent(TContent* Produced) = 0;
  // Runs the producers in order and adopts the last object they leave; clears the changed flags.
  void Refresh();

  TQuorComponentList Producers;
};

// Produced as a T; otherwise Produced is freed and the fatal error Failure ends the refresh (a
// producer of another kind of content is in the chain).
template <class T>
T* ContentAs(TContent* Produced, const char* Failure) {
  auto* const Content = dynamic_cast<T*>(Produced);
  if (!Content) {
    delete Produced;
    ShowFatalError(Failure);
  }
  return Content;
}

} // namespace quor
