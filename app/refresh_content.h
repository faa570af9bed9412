// TRefreshContent: the one command that marks a component changed, so that content is produced again.
#pragma once

#include "core/command.h"
#include "core/quor_component.h"

namespace quor {

class TRefreshContent : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Change on Content, then its Update. Content may be any component: a bitmap produces itself
  // again at once; a mesh producer marks its mesh's producer list, so the mesh is rebuilt at its
  // next draw; a mesh itself rebuilds only when its producers changed, so on a mesh nothing
  // visible happens. Without Content, nothing.
  void Execute() override;

  TQuorComponent* Content = nullptr;
};

} // namespace quor
