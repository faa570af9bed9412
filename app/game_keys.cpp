// A walk over the whole project tree for the keys its key commands name.
#include "app/game_keys.h"

#include "app/key_press.h"
#include "core/component_children.h"
#include "platform/keyboard.h"

#include <algorithm>

namespace quor {
namespace {

// Walks the component tree depth first and gathers the key codes its key commands name. A
// component's own keys go in before its children's, and the shared vector is searched before each
// insertion, which keeps first-seen order.
void CollectKeys(TQuorComponent& Component, std::vector<std::uint8_t>& Keys) {
  if (const auto* const Press = dynamic_cast<const TKeyPress*>(&Component); Press && Press->Keys) {
    for (const char* Key = Press->Keys; *Key; ++Key) {
      // Comparing codes, not characters, makes "aAb" give two entries: A and B.
      const std::uint8_t Code = KeyCodeForCharacter(static_cast<std::uint8_t>(*Key));
      if (Code != KeyMouseLeft && std::find(Keys.begin(), Keys.end(), Code) == Keys.end()) Keys.push_back(Code);
    }
  }
  ForEachChild(Component, false, [&](TQuorComponent& Child) { CollectKeys(Child, Keys); });
}

} // namespace

std::vector<std::uint8_t> KeysTheProjectReads(TQuorComponent& Root) {
  std::vector<std::uint8_t> Keys;
  CollectKeys(Root, Keys);
  return Keys;
}

} // namespace quor
