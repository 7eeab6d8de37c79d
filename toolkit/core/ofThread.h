#pragma once
// A restartable worker thread: derive, override threadedFunction, start.
//
//     class Search : public ofThread {
//       void threadedFunction() override {
//         while (isThreadRunning()) { ...; sleep(10); }
//       }
//     };
//     search.startThread();          // runs threadedFunction on a new thread
//     search.waitForThread(true, 0); // asks it to stop; true when it has ended
//
// isThreadRunning() is true from startThread until stopThread() is called or
// threadedFunction returns; a threadedFunction that loops should test it.
// After threadedFunction has returned, startThread may run it again on a new
// thread (the object is reusable). Starting while it runs is refused with a
// warning.
//
// Destruction: a derived class must end its thread (waitForThread) in its own
// destructor, while its members still exist; ~ofThread stops and joins as a
// last resort.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "ofMutex.h"

class ofThread {
 public:
  static constexpr long INFINITE_JOIN_TIMEOUT = -1;

  ofThread();
  virtual ~ofThread();
  ofThread(const ofThread&) = delete;
  ofThread& operator=(const ofThread&) = delete;

  // mutexBlocks: lock() waits for the mutex (true) or only tries (false).
  // verbose: log start and end at notice level.
  void startThread(bool mutexBlocks = true, bool verbose = false);
  // Asks the thread to stop: isThreadRunning() turns false. Does not wait.
  void stopThread();
  // Optionally asks the thread to stop, then waits for threadedFunction to
  // return: forever (INFINITE_JOIN_TIMEOUT), or at most timeoutMillis (0 just
  // looks). Returns true when the thread has ended (or was never started);
  // false on a time-out, or when called from the thread itself.
  bool waitForThread(bool callStopThread = true, long timeoutMillis = INFINITE_JOIN_TIMEOUT);
  bool isThreadRunning() const { return running_.load(); }
  // True from startThread until threadedFunction has returned (regardless of stopThread).
  bool isThreadAlive() const;

  // The thread's mutex (ofThread::mutex), as set up by startThread's mutexBlocks.
  bool lock();
  bool tryLock();
  void unlock();

  // Called from the thread itself.
  void sleep(long millis);
  void yield();
  // Lowers the calling thread's priority to nice kLowestThreadNice under
  // normal scheduling: below the program's other threads, yet with a fair
  // share of a busy machine (a software renderer's threads included).
  // Call it from inside threadedFunction. False if refused.
  bool setThreadPriorityLowest();

  bool isCurrentThread() const;
  std::thread::id getThreadId() const;
  void setThreadName(const std::string& name);
  std::string getThreadName() const;

  static bool isMainThread();

 protected:
  virtual void threadedFunction() = 0;

  ofMutex mutex;

 private:
  void run();

  std::atomic<bool> running_{false};
  std::atomic<bool> mutexBlocks_{true};
  std::atomic<bool> verbose_{false};

  mutable std::mutex controlMutex_;  // guards the members below
  std::condition_variable finishedCv_;
  std::thread thread_;
  bool alive_ = false;  // threadedFunction started and not yet returned
  std::thread::id threadId_;
  std::string name_;
};

// The nice value of a thread at the lowest priority: a third of a normal
// thread's weight.
constexpr int kLowestThreadNice = 5;

// Lowers the calling thread's priority to the lowest (see ofThread).
bool ofSetCurrentThreadPriorityLowest();
