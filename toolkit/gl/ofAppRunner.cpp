/*
 * Keeps one process-wide record of the window and the app, and puts a set of free functions in
 * front of it. ofSetupOpenGL registers and opens a window, then ofRunApp takes the app and hands
 * it to that window's loop, so the two must be called in that order. The size, position and mode
 * functions use the window once it is set up and otherwise work on values in the record. The
 * simpler window commands go to the registered window, or are dropped when there is none.
 */
#include "ofAppRunner.h"

#include "ofLog.h"
#include "ofMainThreadQueue.h"
#include "ofRenderTarget.h"

#include <clocale>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

struct RunnerState {
  ofAppGlutWindow* window = nullptr;
  // Filled only when ofSetupOpenGL makes the window itself. A window supplied by the caller is
  // reached through the plain pointer above and is not deleted here.
  std::unique_ptr<ofAppGlutWindow> ownedWindow;
  // Declared after ownedWindow, so it is destroyed first, while that window object still exists.
  std::unique_ptr<ofBaseApp> app;
  // What a window-less program sees.
  int headlessWidth = 1920, headlessHeight = 1080;
  // Like headlessMode, these only answer the getters; opening a window later does not apply them.
  int headlessX = 0, headlessY = 0;
  bool escapeQuits = true;
  ofWindowMode headlessMode = OF_WINDOW;
};

RunnerState& runner() {
  // Built on the first call, so the record is ready even for code that runs before main.
  static RunnerState s;
  return s;
}

}  // namespace

void ofSetupOpenGL(int width, int height, ofWindowMode mode) {
  RunnerState& r = runner();
  // Checked before ownedWindow is assigned, because replacing it would delete a window still in
  // use.
  if (r.window != nullptr) {
    ofLogWarning("ofAppRunner") << "ofSetupOpenGL: the window is already open";
    return;
  }
  r.ownedWindow = std::make_unique<ofAppGlutWindow>();
  ofSetupOpenGL(r.ownedWindow.get(), width, height, mode);
}

void ofSetupOpenGL(ofAppGlutWindow* window, int width, int height, ofWindowMode mode) {
  RunnerState& r = runner();
  if (window == nullptr) return;
  // Passing the registered window again is let through and runs its setup again; only a different
  // window is refused.
  if (r.window != nullptr && r.window != window) {
    ofLogWarning("ofAppRunner") << "ofSetupOpenGL: the window is already open";
    return;
  }
  r.window = window;
  // Hands over a choice that may have been made before any window existed.
  window->setEscapeQuitsApp(r.escapeQuits);
  if (!window->setup(width, height, mode)) {
    ofLogFatalError("ofAppRunner") << "cannot open the window: no X display with GLX";
    ofEndProcess(1);
  }
}

void ofRunApp(ofBaseApp* app) {
  RunnerState& r = runner();
  r.app.reset(app);
  if (r.window == nullptr) {
    ofLogFatalError("ofAppRunner") << "ofRunApp before ofSetupOpenGL";
    ofEndProcess(1);
  }
  r.window->runAppViaInfiniteLoop(app);
}

ofAppGlutWindow* ofGetWindowPtr() { return runner().window; }

ofBaseApp* ofGetAppPtr() {
  RunnerState& r = runner();
  // The window's own app comes first; the owned one answers until the window has it.
  if (r.window != nullptr && r.window->getApp() != nullptr) return r.window->getApp();
  return r.app.get();
}

void ofExit(int status) {
  RunnerState& r = runner();
  // With an app in the window this only asks the loop to stop, so the caller's code after ofExit
  // still runs.
  if (r.window != nullptr && r.window->getApp() != nullptr) {
    r.window->requestExit(status);
    return;
  }
  ofEndProcess(status);
}

int ofGetWidth() {
  RunnerState& r = runner();
  // A registered window counts only after its setup, so between the two the recorded size is still
  // returned.
  return r.window && r.window->isSetup() ? r.window->getWidth() : r.headlessWidth;
}

int ofGetHeight() {
  RunnerState& r = runner();
  return r.window && r.window->isSetup() ? r.window->getHeight() : r.headlessHeight;
}

int ofGetWindowWidth() { return ofGetWidth(); }
int ofGetWindowHeight() { return ofGetHeight(); }

int ofGetScreenWidth() {
  RunnerState& r = runner();
  // Does not follow the recorded window size: after a headless ofSetWindowShape(640, 480),
  // ofGetWidth gives 640 and this still gives 1920.
  return r.window && r.window->isSetup() ? r.window->getScreenWidth() : 1920;
}

int ofGetScreenHeight() {
  RunnerState& r = runner();
  return r.window && r.window->isSetup() ? r.window->getScreenHeight() : 1080;
}

int ofGetWindowPositionX() {
  RunnerState& r = runner();
  return r.window && r.window->isSetup() ? r.window->getWindowPositionX() : r.headlessX;
}

int ofGetWindowPositionY() {
  RunnerState& r = runner();
  return r.window && r.window->isSetup() ? r.window->getWindowPositionY() : r.headlessY;
}

void ofSetWindowTitle(const std::string& title) {
  if (auto* w = runner().window) w->setWindowTitle(title);
}

void ofSetWindowPosition(int x, int y) {
  RunnerState& r = runner();
  if (r.window && r.window->isSetup()) {
    r.window->setWindowPosition(x, y);
  } else {
    r.headlessX = x;
    r.headlessY = y;
  }
}

void ofSetWindowShape(int width, int height) {
  RunnerState& r = runner();
  if (r.window && r.window->isSetup()) {
    r.window->setWindowShape(width, height);
  } else {
    r.headlessWidth = width;
    r.headlessHeight = height;
    // With no window to report the change, the render target code has to be told the new size
    // here.
    ofSetWindowRenderTargetSize(width, height);
  }
}

void ofShowCursor() {
  if (auto* w = runner().window) w->showCursor();
}

void ofHideCursor() {
  if (auto* w = runner().window) w->hideCursor();
}

void ofSetFullscreen(bool fullscreen) {
  RunnerState& r = runner();
  if (r.window && r.window->isSetup()) {
    r.window->setFullscreen(fullscreen);
  } else {
    r.headlessMode = fullscreen ? OF_FULLSCREEN : OF_WINDOW;
  }
}

// Any mode other than OF_WINDOW counts as fullscreen, so toggling from it returns to a plain
// window.
void ofToggleFullscreen() { ofSetFullscreen(ofGetWindowMode() == OF_WINDOW); }

ofWindowMode ofGetWindowMode() {
  RunnerState& r = runner();
  return r.window && r.window->isSetup() ? r.window->getWindowMode() : r.headlessMode;
}

void ofSetVerticalSync(bool sync) {
  if (auto* w = runner().window) w->setVerticalSync(sync);
}

void ofIconifyWindow() {
  if (auto* w = runner().window) w->iconify();
}

void ofRestoreWindow() {
  if (auto* w = runner().window) w->restore();
}

void ofShowWindow() {
  if (auto* w = runner().window) w->show();
}

void ofHideWindow() {
  if (auto* w = runner().window) w->hide();
}

void ofRaiseWindow() {
  if (auto* w = runner().window) w->raise();
}

void ofSetEscapeQuitsApp(bool quits) {
  RunnerState& r = runner();
  r.escapeQuits = quits;
  if (r.window) r.window->setEscapeQuitsApp(quits);
}

bool ofGetEscapeQuitsApp() { return runner().escapeQuits; }

std::string ofSetCharacterTypeLocale(const std::string& name) {
  std::string wanted = name;
  if (name == "rus" || name == "russian" || name == "Russian" || name == "ru") {
    wanted = "ru_RU.UTF-8";
  }
  // Only LC_CTYPE changes, so number formatting keeps its decimal point. A null result means the
  // locale is missing and the old one still holds.
  const char* set = std::setlocale(LC_CTYPE, wanted.c_str());
  if (set == nullptr) set = std::setlocale(LC_CTYPE, "C.UTF-8");
  // A null name changes nothing and just asks which locale is in force.
  if (set == nullptr) set = std::setlocale(LC_CTYPE, nullptr);
  return set ? set : "";
}
