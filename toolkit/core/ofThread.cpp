#include "ofThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <exception>

#include "ofLog.h"

namespace {

const std::thread::id gMainThreadId = std::this_thread::get_id();

}  // namespace

bool ofSetCurrentThreadPriorityLowest() {
  // Below every other thread of the program, not far below. Not the idle
  // class: on a busy machine an idle-class thread gets no time at all for
  // seconds, and the work it does (loading a scene) is waited for. Not the
  // weakest nice value either: at 19 a thread weighs 1/68 of a normal one,
  // and where the picture is drawn in software the renderer's own threads
  // fill every core whenever a frame is drawn. A loading screen that drew
  // its whole picture every frame once left the loader almost nothing (a
  // 50-object scene took over a minute on two cores); loading screens now
  // draw only where their bar moves by a pixel, and nothing while they
  // wait, but other programs still compete for the cores.
  return setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kLowestThreadNice) == 0;
}

ofThread::ofThread() = default;

ofThread::~ofThread() {
  if (isCurrentThread()) {
    // Deleted from its own threadedFunction: nothing can join it.
    std::lock_guard<std::mutex> lock(controlMutex_);
    if (thread_.joinable()) thread_.detach();
    return;
  }
  waitForThread(true);
}

void ofThread::startThread(bool mutexBlocks, bool verbose) {
  std::unique_lock<std::mutex> lock(controlMutex_);
  if (alive_) {
    ofLogWarning("ofThread") << "startThread: thread " << name_ << " already running";
    return;
  }
  // A previous run has ended; collect it before starting again.
  if (thread_.joinable()) thread_.join();
  mutexBlocks_ = mutexBlocks;
  verbose_ = verbose;
  running_ = true;
  alive_ = true;
  thread_ = std::thread(&ofThread::run, this);
  threadId_ = thread_.get_id();
}

void ofThread::run() {
  if (verbose_) ofLogNotice("ofThread") << "thread " << getThreadName() << " started";
  try {
    threadedFunction();
  } catch (const std::exception& e) {
    ofLogError("ofThread") << "thread " << getThreadName() << " ended by exception: " << e.what();
  } catch (...) {
    ofLogError("ofThread") << "thread " << getThreadName() << " ended by an unknown exception";
  }
  if (verbose_) ofLogNotice("ofThread") << "thread " << getThreadName() << " finished";
  running_ = false;
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    alive_ = false;
  }
  finishedCv_.notify_all();
}

void ofThread::stopThread() { running_ = false; }

bool ofThread::waitForThread(bool callStopThread, long timeoutMillis) {
  if (callStopThread) stopThread();
  std::unique_lock<std::mutex> lock(controlMutex_);
  if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
    ofLogWarning("ofThread") << "waitForThread: called from the thread itself";
    return false;
  }
  if (timeoutMillis < 0) {
    finishedCv_.wait(lock, [this] { return !alive_; });
  } else if (!finishedCv_.wait_for(lock, std::chrono::milliseconds(timeoutMillis), [this] { return !alive_; })) {
    return false;
  }
  // run() has returned from threadedFunction; the join only collects the thread.
  if (thread_.joinable()) thread_.join();
  return true;
}

bool ofThread::isThreadAlive() const {
  std::lock_guard<std::mutex> lock(controlMutex_);
  return alive_;
}

bool ofThread::lock() {
  if (mutexBlocks_) {
    mutex.lock();
    return true;
  }
  return mutex.try_lock();
}

bool ofThread::tryLock() { return mutex.try_lock(); }

void ofThread::unlock() { mutex.unlock(); }

void ofThread::sleep(long millis) {
  if (millis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

void ofThread::yield() { std::this_thread::yield(); }

bool ofThread::setThreadPriorityLowest() {
  if (!isCurrentThread()) {
    ofLogWarning("ofThread") << "setThreadPriorityLowest: call it from the thread itself";
    return false;
  }
  return ofSetCurrentThreadPriorityLowest();
}

bool ofThread::isCurrentThread() const {
  std::lock_guard<std::mutex> lock(controlMutex_);
  return threadId_ == std::this_thread::get_id();
}

std::thread::id ofThread::getThreadId() const {
  std::lock_guard<std::mutex> lock(controlMutex_);
  return threadId_;
}

void ofThread::setThreadName(const std::string& name) {
  std::lock_guard<std::mutex> lock(controlMutex_);
  name_ = name;
}

std::string ofThread::getThreadName() const {
  std::lock_guard<std::mutex> lock(controlMutex_);
  return name_;
}

bool ofThread::isMainThread() { return std::this_thread::get_id() == gMainThreadId; }
