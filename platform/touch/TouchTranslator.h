#pragma once
// Turns XInput2 touch events (begin, update, end with a touch number and a
// window position) into touch points, and makes the primary touch act as the
// mouse: the window system stops emulating the pointer for a client that
// takes touches, yet the menu and several games take taps as mouse input.
//
// The primary touch is the one that began while no other touch was down.
// It moves the mouse to its point and presses button 0; its updates drag; its
// end releases. Each touch event goes out first and the mouse events made of
// it after it, as the touch screen's system sends them: a screen that takes
// touches already knows the finger is down when its mouse events come, and
// drops them, so that the finger acts once.

#include "platform/touch/TouchIdMap.h"
#include "platform/touch/TouchPoint.h"

#include <cstdint>
#include <functional>

enum class MouseAction { Moved, Pressed, Dragged, Released };

struct TouchSinks {
  std::function<void(const TouchPoint&)> touch;
  std::function<void(MouseAction, int x, int y, int button)> mouse;
};

class TouchTranslator {
 public:
  explicit TouchTranslator(TouchSinks sinks) : sinks_(std::move(sinks)) {}

  // One XInput2 touch event: `evtype` is XI_TouchBegin, XI_TouchUpdate or
  // XI_TouchEnd, `detail` the system's touch number, (x, y) the event
  // position relative to the window (fractions are truncated).
  void handle(int evtype, uint32_t detail, double x, double y);
  // Lets go of every touch down now, for a screen that has gone with the
  // fingers still on it: their updates and ends raise nothing (no touch, no
  // mouse), and they no longer keep the next finger from acting as the
  // mouse. A finger whose end the system never sent stops counting too.
  void forgetAll();

 private:
  TouchSinks sinks_;
  TouchIdMap ids_;
  bool hasPrimary_ = false;
  uint32_t primary_ = 0;
};
