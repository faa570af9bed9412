// TMeshNoise: displaces every vertex of the mesh on top of the stack by simplex noise.
#pragma once

#include "geometry/mesh_producer.h"

namespace quor {

class TMeshNoise : public TMeshProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Produce(TContent& Content, TContentStack& Stack) override;

  TVector3 Frequency;  // multiplies the coordinates before they enter the noise
  TVector3 Amplitude;  // displacement per unit of noise, per axis
};

} // namespace quor
