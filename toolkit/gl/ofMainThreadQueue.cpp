/*
 * Passes callables from any thread to the main loop and wakes that loop when it sleeps. Posting
 * appends to a locked queue and then signals an eventfd; the loop waits on that descriptor, reads
 * it empty and drains the queue. The main thread's identity has its own mutex, apart from the
 * queue's.
 */
#include "ofMainThreadQueue.h"

#include "ofLog.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> queue;

std::mutex threadMutex;
bool mainThreadKnown = false;
std::thread::id mainThreadId;

int wakeHandle() {
  // Created once, on first use. If creation fails the handle is negative, and both waking and
  // taking a wake do nothing.
  static const int handle = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return handle;
}

}  // namespace

void ofMarkMainThread() {
  std::lock_guard<std::mutex> lock(threadMutex);
  // The first caller wins; later calls do not change the main thread.
  if (!mainThreadKnown) {
    mainThreadKnown = true;
    mainThreadId = std::this_thread::get_id();
  }
}

bool ofIsMainThread() {
  std::lock_guard<std::mutex> lock(threadMutex);
  return !mainThreadKnown || mainThreadId == std::this_thread::get_id();
}

void ofPostToMainThread(std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(std::move(task));
  }
  // Signalled after the push, so a woken loop finds the task.
  ofWakeMainLoop();
}

void ofRunOnMainThread(std::function<void()> task) {
  if (!task) return;
  if (ofIsMainThread()) {
    task();
  } else {
    ofPostToMainThread(std::move(task));
  }
}

void ofDrainMainThreadQueue() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    // Swapping empties the queue in one step and lets the tasks run without the lock. A task may
    // therefore post another, which waits for the next drain.
    batch.swap(queue);
  }
  for (auto& task : batch) {
    // One failing task must not take the others (or the loop) down with it.
    try {
      task();
    } catch (const std::exception& e) {
      ofLogError("ofMainThreadQueue") << "posted task failed: " << e.what();
    } catch (...) {
      ofLogError("ofMainThreadQueue") << "posted task failed";
    }
  }
}

size_t ofMainThreadQueueSize() {
  std::lock_guard<std::mutex> lock(queueMutex);
  return queue.size();
}

void ofWakeMainLoop() {
  const int handle = wakeHandle();
  if (handle < 0) return;
  const uint64_t one = 1;
  // Only fails when the counter is full, and then the loop is woken anyway.
  ssize_t written = write(handle, &one, sizeof one);
  (void)written;
}

int ofMainLoopWakeHandle() { return wakeHandle(); }

void ofTakeMainLoopWake() {
  const int handle = wakeHandle();
  if (handle < 0) return;
  uint64_t count = 0;
  // One read resets the counter, so three wakes before it count as one. On an empty counter the
  // non-blocking read returns at once.
  ssize_t taken = read(handle, &count, sizeof count);
  (void)taken;
}
