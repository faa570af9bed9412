// TRenderSprite: draws a unit sprite quad at the origin of the current matrix.
#pragma once

#include "core/command.h"

namespace quor {

class TRenderSprite : public TCommand {
public:
  void Execute() override;
};

} // namespace quor
