#include "scene/SceneContentError.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <mutex>

#include "ofLog.h"

const char* const kContentErrorText = "Ошибка загрузки контента!";
const char* const kContentErrorCaption = "Error";
const int kContentErrorExitCode = 1;

namespace {

std::mutex& handlersMutex() {
  static std::mutex mutex;
  return mutex;
}
ContentErrorBox& installedBox() {
  static ContentErrorBox box;
  return box;
}
ContentErrorExit& installedExit() {
  static ContentErrorExit onExit;
  return onExit;
}

}  // namespace

void setContentErrorBox(ContentErrorBox box) {
  std::lock_guard<std::mutex> lock(handlersMutex());
  installedBox() = std::move(box);
}

void setContentErrorExit(ContentErrorExit onExit) {
  std::lock_guard<std::mutex> lock(handlersMutex());
  installedExit() = std::move(onExit);
}

void reportFatalContentError(const std::string& fileName) {
  ofLogFatalError("ofxInteractiveObject") << "image not loaded: " << fileName;
  ContentErrorBox box;
  ContentErrorExit onExit;
  {
    std::lock_guard<std::mutex> lock(handlersMutex());
    box = installedBox();
    onExit = installedExit();
  }
  if (box) {
    box(kContentErrorText, kContentErrorCaption);
  } else {
    std::cerr << kContentErrorCaption << ": " << kContentErrorText << std::endl;
  }
  if (onExit) {
    onExit(kContentErrorExitCode);
    return;
  }
  std::fflush(nullptr);
  _exit(kContentErrorExitCode);
}
