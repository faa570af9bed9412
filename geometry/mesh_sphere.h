// TMeshSphere: produces a unit sphere with its poles on the z axis and rings evenly spaced in z.
#pragma once

#include "geometry/mesh_producer.h"

namespace quor {

class TMeshSphere : public TMeshProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Fewer than 3 rings, no segment, or more vertices than the indices address give an empty mesh.
  void Produce(TContent& Content, TContentStack& Stack) override;

  std::int32_t Rings = 0;     // rows of vertices from pole to pole, both poles counted
  std::int32_t Segments = 0;  // vertices around each ring
};

} // namespace quor
