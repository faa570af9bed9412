// Searching an extension string for whole names.
#include "platform/extension_list.h"

#include <cstring>

namespace quor {

bool ExtensionListHas(const char* Extensions, const char* Name) {
  // An empty name would match between every pair of characters and walk past the end; names hold no spaces.
  if (!Extensions || !*Name || std::strchr(Name, ' ')) return false;
  const std::size_t Length = std::strlen(Name);
  for (const char* Found = std::strstr(Extensions, Name); Found; Found = std::strstr(Found + 1, Name))
    if ((Found == Extensions || Found[-1] == ' ') && (Found[Length] == ' ' || Found[Length] == '\0')) return true;
  return false;
}

} // namespace quor
