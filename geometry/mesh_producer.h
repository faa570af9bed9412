// TMeshProducer: the base of producers that build or change a mesh during a refresh.
#pragma once

#include "core/content_producer.h"
#include "geometry/mesh.h"

namespace quor {

class TMeshProducer : public TContentProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  TVector3 Scale;

protected:
  // The top of the stack, changed in place; it must be a mesh (an empty stack is a bad index).
  static TMesh& MeshOnTop(const TContentStack& Stack);
};

} // namespace quor
