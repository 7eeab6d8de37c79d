/*
 * Reports an unreadable image by log and message box, then ends the process through a replaceable
 * handler.
 */
#include "scene/SceneContentError.h"

#include <cstdio>
#include <mutex>

#include "ofProcessEnd.h"
#include "ofLog.h"
#include "platform/dialogs.h"

const char* const kContentErrorText = "Ошибка загрузки контента!";
const char* const kContentErrorCaption = "Error";
const int kContentErrorExitCode = 1;

namespace {

// Function-local statics are built on first use, so a handler can be installed even during static
// initialisation.
std::mutex& handlersMutex() {
  static std::mutex mutex;
  return mutex;
}
ContentErrorExit& installedExit() {
  static ContentErrorExit onExit;
  return onExit;
}

}  // namespace

void setContentErrorExit(ContentErrorExit onExit) {
  std::lock_guard<std::mutex> lock(handlersMutex());
  installedExit() = std::move(onExit);
}

void reportFatalContentError(const std::string& fileName) {
  ofLogFatalError("ofxInteractiveObject") << "image not loaded: " << fileName;
  // The handler is copied under the lock and run outside it, so it may call setContentErrorExit
  // without deadlocking.
  ContentErrorExit onExit;
  {
    std::lock_guard<std::mutex> lock(handlersMutex());
    onExit = installedExit();
  }
  platform::showMessageBox(kContentErrorText, kContentErrorCaption, platform::DialogIcon::Error);
  if (onExit) {
    onExit(kContentErrorExitCode);
    return;
  }
  ofEndProcess(kContentErrorExitCode);
}
