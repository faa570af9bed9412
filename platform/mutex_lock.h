// TMutexLock: the mutual-exclusion lock that guards state shared with the sound thread.
#pragma once

#include <mutex>

namespace quor {

class TMutexLock {
public:
  void Enter() { Mutex.lock(); }
  void Leave() { Mutex.unlock(); }

  // So that std::lock_guard and std::scoped_lock take it.
  void lock() { Enter(); }
  void unlock() { Leave(); }

private:
  std::mutex Mutex;
};

} // namespace quor
