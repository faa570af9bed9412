// TMeshImplicit: produces the mesh of the zero set of an implicit function, polygonised on a lattice.
#pragma once

#include "geometry/implicit_function.h"
#include "geometry/mesh_producer.h"

namespace quor {

class TMeshImplicit : public TMeshProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Pushes a new mesh of the surface part that the random search lands on, or nothing without a
  // Function. The inherited Scale is not applied.
  void Produce(TContent& Content, TContentStack& Stack) override;

  // Owned functions; only Function is evaluated (and through it whatever it combines).
  TQuorComponentList Functions;
  TImplicitFunction* Function = nullptr;
  // The lattice spacing.
  float CubeSize = 0;
  // The largest cube index on any axis, counted from the cube centred on the start point.
  std::int32_t Bounds = 0;
};

} // namespace quor
