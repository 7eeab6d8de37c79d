/*
 * One mutex-guarded flag: a waiter clears it under the lock that saw it set, consuming the signal.
 */
#include "ofAutoResetEvent.h"

#include <chrono>

void ofAutoResetEvent::set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
  }
  cv_.notify_one();
}

void ofAutoResetEvent::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate covers spurious wakeups and a set() that came before the wait.
  cv_.wait(lock, [this] { return set_; });
  set_ = false;
}

bool ofAutoResetEvent::tryWait(long millis) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!cv_.wait_for(lock, std::chrono::milliseconds(millis > 0 ? millis : 0), [this] { return set_; })) return false;
  set_ = false;
  return true;
}

void ofAutoResetEvent::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  set_ = false;
}
