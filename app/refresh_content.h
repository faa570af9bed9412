// TRefreshContent: the one command that marks content changed, so that it is produced again.
#pragma once

#include "core/command.h"
#include "core/content.h"

namespace quor {

class TRefreshContent : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Change on Content, then its Update: a bitmap produces itself again at once; a mesh only
  // when its producers changed, so on a mesh nothing visible happens. Without Content, nothing.
  void Execute() override;

  TContent* Content = nullptr;
};

} // namespace quor
