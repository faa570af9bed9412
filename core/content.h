// TContent: the base of content (meshes, bitmaps) produced at run time by a chain of producers.
#pragma once

#include "core/quor_component_list.h"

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

} // namespace quor
