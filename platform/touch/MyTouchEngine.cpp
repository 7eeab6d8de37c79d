/*
 * Picks one touch source at construction and forwards what it reports to the window. Each poll
 * drains that source, whose translator calls the sinks, and these call the window's inject methods
 * before poll returns. Both attach and poll record the window, and reports are dropped while none
 * is recorded.
 */
#include "platform/touch/MyTouchEngine.h"

#include <cstdlib>

#include "ofAppGlutWindow.h"
#include "ofLog.h"
#include "platform/x11/ProcessWindow.h"

std::shared_ptr<MyTouchEngine> touchEngine;

MyTouchEngine::MyTouchEngine() {
  const char* pipe = std::getenv("TESMIRA_TOUCH_INPUT");
  if (pipe != nullptr && *pipe != '\0') {
    // pipe_ stays set even when opening fails, so the X server does not take over: waitHandle then
    // gives -1 and polling does nothing.
    pipe_ = std::make_unique<PipeTouchSource>(sinks());
    if (!pipe_->open(pipe)) ofLogError("MyTouchEngine") << "cannot open the touch pipe \"" << pipe << "\"";
  } else {
    source_ = std::make_unique<XInputTouchSource>(sinks());
  }
}

TouchSinks MyTouchEngine::sinks() {
  // The callbacks hold a plain pointer to this object. That holds because the sources keeping them
  // are its own members and are destroyed with it.
  return TouchSinks{[this](const TouchPoint& p) {
                      switch (p.phase) {
                        case TouchPhase::Down:
                          touchDown(p.id, p.x, p.y);
                          break;
                        case TouchPhase::Moved:
                          touchMoved(p.id, p.x, p.y);
                          break;
                        case TouchPhase::Up:
                          touchUp(p.id, p.x, p.y);
                          break;
                      }
                    },
                    [this](MouseAction a, int x, int y, int button) { deliverMouse(a, x, y, button); }};
}

int MyTouchEngine::waitHandle() const {
  if (pipe_) return pipe_->handle();
  // Before attach succeeds the X source also reports -1, so the caller sees one value for nothing
  // to wait on.
  return source_ ? source_->connectionHandle() : -1;
}

void MyTouchEngine::attach(ofAppGlutWindow& window) {
  window_ = &window;
  setWindowProcessId(window.getX11Display(), window.getX11Window());
  if (pipe_) {
    ofLogNotice("MyTouchEngine") << "touches come from the pipe \"" << std::getenv("TESMIRA_TOUCH_INPUT") << "\"";
  } else if (!source_->attach(window.getX11Window())) {
    ofLogNotice("MyTouchEngine") << "no touch input on this display; taps arrive as mouse input";
  }
}

void MyTouchEngine::poll(ofAppGlutWindow& window) {
  // Set before polling, because the sinks use window_ during the calls below.
  window_ = &window;
  if (pipe_) {
    pipe_->poll();
  } else {
    source_->poll();
  }
}

void MyTouchEngine::forgetTouches() {
  if (pipe_) {
    pipe_->forgetTouches();
  } else if (source_) {
    source_->forgetTouches();
  }
}

void MyTouchEngine::touchDown(int id, int x, int y) {
  if (window_) window_->injectTouchDown(id, x, y);
}

void MyTouchEngine::touchMoved(int id, int x, int y) {
  if (window_) window_->injectTouchMoved(id, x, y);
}

void MyTouchEngine::touchUp(int id, int x, int y) {
  if (window_) window_->injectTouchUp(id, x, y);
}

void MyTouchEngine::deliverMouse(MouseAction action, int x, int y, int button) {
  if (!window_) return;
  switch (action) {
    case MouseAction::Moved:
      window_->injectMouseMoved(x, y);
      break;
    case MouseAction::Pressed:
      window_->injectMousePressed(x, y, button);
      break;
    case MouseAction::Dragged:
      window_->injectMouseDragged(x, y, button);
      break;
    case MouseAction::Released:
      window_->injectMouseReleased(x, y, button);
      break;
  }
}
