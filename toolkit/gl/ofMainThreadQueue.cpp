#include "ofMainThreadQueue.h"

#include "ofLog.h"

#include <atomic>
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

}  // namespace

void ofMarkMainThread() {
  std::lock_guard<std::mutex> lock(threadMutex);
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
  std::lock_guard<std::mutex> lock(queueMutex);
  queue.push_back(std::move(task));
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
