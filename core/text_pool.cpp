// Text values live in large blocks that are never freed (and stay reachable, so leak checkers agree).
// One allocation serves many texts, so reading a project does not allocate once per text.
#include "core/text_pool.h"

#include <cstring>
#include <memory>
#include <vector>

namespace quor {
namespace {

constexpr std::size_t BlockSize = 64 * 1024;

class TTextPool {
public:
  char* Allocate(std::size_t Bytes) {
    if (Bytes > BlockSize) return Blocks.emplace_back(new char[Bytes]).get();
    if (Bytes > BlockSize - Used) {
      Current = Blocks.emplace_back(new char[BlockSize]).get();
      Used = 0;
    }
    char* const Text = Current + Used;
    Used += Bytes;
    return Text;
  }

private:
  std::vector<std::unique_ptr<char[]>> Blocks;
  char* Current = nullptr;
  std::size_t Used = BlockSize;  // no current block yet
};

} // namespace

const char* InternText(std::string_view Text) {
  static auto* const Pool = new TTextPool();
  char* const Copy = Pool->Allocate(Text.size() + 1);
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  return Copy;
}

} // namespace quor
