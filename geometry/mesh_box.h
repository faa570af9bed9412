// TMeshBox: produces a smooth-shaded cube of side 2 centred on the origin.
#pragma once

#include "geometry/mesh_producer.h"

namespace quor {

class TMeshBox : public TMeshProducer {
public:
  void Produce(TContent& Content, TContentStack& Stack) override;
};

} // namespace quor
