#include "ofProcessEnd.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex& processEndMutex() {
  static std::mutex m;
  return m;
}

std::vector<std::function<void()>>& processEndHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

}  // namespace

void ofAddProcessEndHandler(std::function<void()> handler) {
  if (!handler) return;
  std::lock_guard<std::mutex> lock(processEndMutex());
  processEndHandlers().push_back(std::move(handler));
}

void ofEndProcess(int status) {
  // The first caller runs the handlers and ends the process. A handler that
  // ends the process itself ends it at once; another thread that ends it
  // meanwhile waits for the first caller's end instead of cutting it short.
  static std::atomic<std::thread::id> endingThread{std::thread::id()};
  std::thread::id expected;
  if (endingThread.compare_exchange_strong(expected, std::this_thread::get_id())) {
    std::vector<std::function<void()>> handlers;
    {
      std::lock_guard<std::mutex> lock(processEndMutex());
      handlers.swap(processEndHandlers());
    }
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) (*it)();
  } else if (expected != std::this_thread::get_id()) {
    for (;;) pause();
  }
  std::fflush(nullptr);
  _exit(status);
}
