// Refreshing content on command.
#include "app/refresh_content.h"

#include "core/component_manager.h"

namespace quor {

// Makes a chosen component produce its content again by marking it changed and then updating it at
// once.
void TRefreshContent::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRefreshContent::Content>("Content", PropComponentRef);
}

void TRefreshContent::Execute() {
  if (!Content) return;
  // Change goes first, so that the update finds the component already marked.
  Content->Change();
  Content->Update();
}

QUOR_REGISTER_CLASS(TRefreshContent);

} // namespace quor
