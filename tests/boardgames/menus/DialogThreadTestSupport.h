#pragma once
// Waiting for the save-dialog thread's answers, which arrive on its worker.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "boardgames/menus/ChessFsUtils.h"

namespace dialog_test {

// Listens to a dialog thread's pathEvent (on the worker) and lets the test
// wait for the n-th answer.
struct Answers {
  explicit Answers(tesmira::DialogThread& thread) : thread(thread) {
    ofAddListener(thread.pathEvent, this, &Answers::on);
  }
  ~Answers() { ofRemoveListener(thread.pathEvent, this, &Answers::on); }
  void on(std::wstring& path) {
    std::lock_guard<std::mutex> lock(mutex);
    paths.push_back(path);
    changed.notify_all();
  }
  // Waits for `n` answers (false after a minute: something is stuck).
  bool waitFor(size_t n) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1), [&] { return paths.size() >= n; });
  }
  std::vector<std::wstring> copy() {
    std::lock_guard<std::mutex> lock(mutex);
    return paths;
  }

  tesmira::DialogThread& thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::wstring> paths;
};

}  // namespace dialog_test
