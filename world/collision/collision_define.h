// TCollisionDefine: declares a pair of categories to test each frame and the response on contact.
#pragma once

#include "core/command.h"

namespace quor {

class TCollisionDefine : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  std::int32_t Cat1 = 0;
  std::int32_t Cat2 = 0;
  std::uint8_t Action = 0;  // a TCollisionAction
};

} // namespace quor
