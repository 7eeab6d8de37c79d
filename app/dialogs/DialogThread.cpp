/*
 * Shows a file dialog on a worker thread, so the caller need not wait for the user. startThread()
 * comes first, since it clears any request; openDialog() then wakes the worker, which shows the
 * dialog, raises pathEvent and sleeps again.
 */
#include "app/dialogs/DialogThread.h"

#include <iostream>

#include "ofTextConversions.h"

namespace tesmira {

DialogThread::DialogThread(platform::FileDialogRequest request) : dialogRequest(std::move(request)) {}

DialogThread::~DialogThread() { endThread(); }

void DialogThread::endThread() {
  // Stop first, so the worker takes no new request, then close a dialog that
  // is open: the worker's call returns and the join below does not wait for
  // the user.
  stopThread();
  control.shutDown();
  waitForThread(true);
}

void DialogThread::stopThread() {
  ofThread::stopThread();
  wakeWorker();
}

bool DialogThread::waitForThread(bool callStopThread, long timeoutMillis) {
  // Calls this class's stopThread(), which also wakes a sleeping worker; the base is then told not
  // to stop it again.
  if (callStopThread) stopThread();
  return ofThread::waitForThread(false, timeoutMillis);
}

void DialogThread::wakeWorker() {
  // The worker holds this mutex from its check until it sleeps, so the wake cannot fall between
  // the two.
  std::lock_guard<std::mutex> lock(wakeMutex);
  wake.notify_all();
}

void DialogThread::startThread() {
  ofThread::startThread(true, false);
  requested = false;
  std::cout << "SETUP THREAD!" << std::endl;
}

void DialogThread::openDialog() {
  std::cout << "openDialog()" << std::endl;
  requested = true;
  wakeWorker();
}

void DialogThread::threadedFunction() {
  while (isThreadRunning()) {
    if (requested.load()) {
      showing = true;
      path = showDialog();
      requested = false;
      showing = false;
      std::wstring answer = path;
      // Listeners run on the worker thread; a cancelled dialog gives them an empty path.
      ofNotifyEvent(pathEvent, answer);
    }
    std::unique_lock<std::mutex> lock(wakeMutex);
    wake.wait(lock, [this] { return requested.load() || !isThreadRunning(); });
  }
}

std::wstring DialogThread::showDialog() {
  std::optional<std::string> chosen = platform::showFileDialog(dialogRequest, &control);
  return chosen ? utf8ToWide(*chosen) : std::wstring();
}

void DialogPathSlot::put(const std::wstring& path) {
  std::lock_guard<std::mutex> lock(mutex);
  // Replaces a path not yet taken.
  waiting = path;
}

std::optional<std::wstring> DialogPathSlot::take() {
  std::lock_guard<std::mutex> lock(mutex);
  std::optional<std::wstring> path = std::move(waiting);
  // A moved-from optional still counts as filled, so it must be emptied.
  waiting.reset();
  return path;
}

}  // namespace tesmira
