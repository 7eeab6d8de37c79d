#pragma once
// A worker thread that shows a modal file dialog off the main loop.
//
// The owner starts it once (startThread) and asks for a dialog with
// openDialog(); the worker, asleep until a request or the stop wakes it,
// shows the dialog on its own thread and raises pathEvent with the chosen path (empty
// when the user cancelled or nothing could be shown), also on its own
// thread. Requests made while a dialog is open are absorbed by it: two
// requests in one frame show one dialog.
//
// Listeners of pathEvent run on the worker. They must not touch the window
// or the owner's state; they hand the path to the main loop, e.g. through a
// DialogPathSlot that the owner drains in its update:
//
//     ofAddListener(dialog.pathEvent, this, &Screen::onPath);  // slot.put(path)
//     void Screen::update() { if (auto path = slot.take()) { ofRestoreWindow(); save(*path); } }
//
// Each derived class says which dialog it shows (its request); the chosen
// path is remembered under the request's rememberAs name, so every object of
// the class proposes the last choice of any of them.
//
// Destroying the object while a dialog is open closes that dialog (by the
// dialog program's process id) instead of waiting for the user; an idle
// object's worker is woken and ends at once. The worker sleeps while it
// waits: an idle object costs no wake-ups.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "ofEvent.h"
#include "ofThread.h"
#include "platform/fileDialogs.h"

namespace tesmira {

class DialogThread : public ofThread {
 public:
  explicit DialogThread(platform::FileDialogRequest request);
  ~DialogThread() override;

  // Starts the worker (blocking mutex, not verbose; a second start while it
  // runs is refused by ofThread), clears the request and prints "SETUP THREAD!".
  void startThread();
  // Prints "openDialog()" and asks for a dialog; returns at once.
  void openDialog();
  // ofThread's stop and wait, which also wake the sleeping worker so that
  // it sees the stop.
  void stopThread();
  bool waitForThread(bool callStopThread = true, long timeoutMillis = INFINITE_JOIN_TIMEOUT);

  // Whether a request waits or a dialog is open.
  bool isBusy() const { return requested.load() || showing.load(); }
  // The last answer (written by the worker only; read it from pathEvent's listener).
  const std::wstring& lastPath() const { return path; }
  const platform::FileDialogRequest& request() const { return dialogRequest; }

  // Raised on the worker with the chosen path, empty on cancel.
  ofEvent<std::wstring> pathEvent;

 protected:
  void threadedFunction() override;
  // Shows the dialog and returns the chosen path, or an empty one. A class
  // that overrides it calls endThread() in its own destructor.
  virtual std::wstring showDialog();
  // Closes an open dialog and joins the worker (the destructor does it too).
  void endThread();

 private:
  // Wakes the worker after a request or the stop (taken under wakeMutex so
  // that a worker about to sleep cannot miss it).
  void wakeWorker();

  platform::FileDialogRequest dialogRequest;
  platform::FileDialogControl control;
  std::atomic<bool> requested{false};
  std::atomic<bool> showing{false};
  std::wstring path;
  std::mutex wakeMutex;
  std::condition_variable wake;
};

// One path handed from a worker thread to the main loop: the latest put()
// wins; take() empties the slot.
class DialogPathSlot {
 public:
  void put(const std::wstring& path);
  std::optional<std::wstring> take();

 private:
  std::mutex mutex;
  std::optional<std::wstring> waiting;
};

}  // namespace tesmira
