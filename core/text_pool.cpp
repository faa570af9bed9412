// Text values live in one pool that is never freed (and stays reachable, so leak checkers agree).
#include "core/text_pool.h"

#include <deque>
#include <string>

namespace quor {

const char* InternText(std::string_view Text) {
  static auto* const Pool = new std::deque<std::string>();
  return Pool->emplace_back(Text).c_str();
}

} // namespace quor
