// TRenderSetColor: sets the current colour; the alpha always becomes 1.
#pragma once

#include "core/command.h"

namespace quor {

class TRenderSetColor : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;

  TColor4 Color;  // the alpha is not used
};

} // namespace quor
