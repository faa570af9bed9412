// TMeshExpression: moves every vertex of the mesh on top of the stack by running code per vertex.
#pragma once

#include "geometry/mesh_producer.h"

namespace quor {

class TMeshExpression : public TMeshProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Produce(TContent& Content, TContentStack& Stack) override;

  TQuorComponentList Expression;
  // The current vertex position: set before each run of the code, read back after it.
  TVector3 Vertex;
};

} // namespace quor
