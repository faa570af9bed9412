// TListCache: what a subsystem derives from a component list's items and keeps with the list (the
// translation of a code list); it lives and dies with the list.
#pragma once

#include <cstdint>

namespace quor {

class TListCache {
public:
  explicit TListCache(std::uint32_t Revision) : Revision(Revision) {}
  virtual ~TListCache() = default;
  TListCache(const TListCache&) = delete;
  TListCache& operator=(const TListCache&) = delete;

  // The list's revision when the cache was made: a different one means the items have changed.
  const std::uint32_t Revision;
};

} // namespace quor
