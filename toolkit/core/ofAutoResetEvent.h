#pragma once
// An auto-reset event for signalling between threads: set() lets exactly one
// wait()/tryWait() through (the one already waiting, or the next one) and
// then the event is unset again. Several set() calls before a wait count once.

#include <condition_variable>
#include <mutex>

class ofAutoResetEvent {
 public:
  ofAutoResetEvent() = default;
  ofAutoResetEvent(const ofAutoResetEvent&) = delete;
  ofAutoResetEvent& operator=(const ofAutoResetEvent&) = delete;

  void set();
  // Waits until set, then resets.
  void wait();
  // Waits at most millis (0: just looks); true when it was set (and is now reset).
  bool tryWait(long millis);
  // Unsets without waking anyone.
  void reset();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool set_ = false;
};
