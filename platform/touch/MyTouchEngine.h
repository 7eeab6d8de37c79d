#pragma once
// The touch bridge of both programs: finger touches on the window become the
// application's touch slots and the toolkit's touch events, in window pixels,
// and the first finger also acts as the mouse.
//
// The window calls attach once its X window exists and poll once per frame
// before the application's update. attach also marks the window with this
// process's id (_NET_WM_PID), by which the launcher recognises the game's window.
//
// Touches come from the X server (XInput2), or, when the environment names a
// pipe in TESMIRA_TOUCH_INPUT, from that pipe alone (PipeTouchSource.h), for
// unattended runs on a display without a touch screen.

#include "ofTouchBridge.h"
#include "platform/touch/PipeTouchSource.h"
#include "platform/touch/XInputTouchSource.h"

#include <memory>

class MyTouchEngine : public ofTouchBridge {
 public:
  MyTouchEngine();

  void attach(ofAppGlutWindow& window) override;
  void poll(ofAppGlutWindow& window) override;
  // The touch connection, once attached: the loop polls only when it has
  // input and wakes on it.
  int waitHandle() const override;

  // One touch report: the application's slot, then the toolkit event.
  // Dropped while no window is attached (before the loop starts).
  virtual void touchDown(int id, int x, int y);
  virtual void touchMoved(int id, int x, int y);
  virtual void touchUp(int id, int x, int y);

  // Every finger down now is let go of: its moves and its lift raise
  // nothing, and the next finger acts as the mouse (TouchTranslator::forgetAll).
  void forgetTouches();

  bool receivesTouches() const { return pipe_ ? pipe_->handle() >= 0 : source_ && source_->attached(); }

 private:
  void deliverMouse(MouseAction action, int x, int y, int button);

  ofAppGlutWindow* window_ = nullptr;
  TouchSinks sinks();

  std::unique_ptr<XInputTouchSource> source_;
  // In place of source_ while the environment names a touch pipe.
  std::unique_ptr<PipeTouchSource> pipe_;
};

// The process-wide bridge, created with the window.
extern std::shared_ptr<MyTouchEngine> touchEngine;
