// The audio tests' operator new: plain malloc and free, counting what other threads allocate while asked to.
#include "tests/audio/off_thread_allocations.h"

#include "tests/support/sanitizer_build.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace quor::test {
namespace {

// Replacing the global operator new sends the program's ordinary allocations through Allocate,
// which counts them while Counting is set and the caller is not the thread that started the count.
// Start and stop share this one set of globals, so counts cannot overlap or nest.
std::atomic<bool> Counting{false};
std::atomic<std::int64_t> Counted{0};
// Not atomic: it is written before Counting's release store and read only after an acquire load
// has seen true.
std::thread::id CountingThread;

// Sanitizer builds leave out the operators that call this, hence maybe_unused.
[[maybe_unused]] void* Allocate(std::size_t Size) {
  if (Counting.load(std::memory_order_acquire) && std::this_thread::get_id() != CountingThread)
    Counted.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhausted memory, so zero bytes become one.
  if (void* const Block = std::malloc(Size ? Size : 1)) return Block;
  throw std::bad_alloc();
}

} // namespace

#if defined(QUOR_ADDRESS_SANITIZER) || defined(QUOR_THREAD_SANITIZER)
bool CanCountAllocations() { return false; }
#else
bool CanCountAllocations() { return true; }
#endif

void StartCountingOffThreadAllocations() {
  CountingThread = std::this_thread::get_id();
  Counted.store(0, std::memory_order_relaxed);
  // Set last, so a thread that sees true also sees the new thread id and the zeroed count.
  Counting.store(true, std::memory_order_release);
}

std::int64_t StopCountingOffThreadAllocations() {
  Counting.store(false, std::memory_order_release);
  return Counted.load(std::memory_order_relaxed);
}

} // namespace quor::test

#if !defined(QUOR_ADDRESS_SANITIZER) && !defined(QUOR_THREAD_SANITIZER)
void* operator new(std::size_t Size) { return quor::test::Allocate(Size); }
void* operator new[](std::size_t Size) { return quor::test::Allocate(Size); }
// Failure must come back as null here, since an exception leaving a noexcept function ends the
// program.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  try {
    return quor::test::Allocate(Size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept { return operator new(Size, Tag); }
// Blocks come from malloc, so each delete form must free them the same way.
void operator delete(void* Block) noexcept { std::free(Block); }
void operator delete[](void* Block) noexcept { std::free(Block); }
void operator delete(void* Block, std::size_t) noexcept { std::free(Block); }
void operator delete[](void* Block, std::size_t) noexcept { std::free(Block); }
void operator delete(void* Block, const std::nothrow_t&) noexcept { std::free(Block); }
void operator delete[](void* Block, const std::nothrow_t&) noexcept { std::free(Block); }
#endif
