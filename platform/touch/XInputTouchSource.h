#pragma once
// Reads finger touches of one window from the X server through XInput2, on a
// connection of its own, so the window toolkit's connection is not disturbed.
// poll() is called once per frame on the main thread and hands every pending
// touch event to the translator.

#include "platform/touch/TouchTranslator.h"

#include <memory>

class XInputTouchSource {
 public:
  explicit XInputTouchSource(TouchSinks sinks);
  ~XInputTouchSource();
  XInputTouchSource(const XInputTouchSource&) = delete;
  XInputTouchSource& operator=(const XInputTouchSource&) = delete;

  // Selects touch events on `window` (an X window id). False when the
  // server has no XInput 2.2 or the window cannot be used; touches then
  // simply never arrive and input comes as mouse events.
  bool attach(unsigned long window);
  void poll();
  // The translator lets go of every touch down now (TouchTranslator::forgetAll).
  void forgetTouches();
  bool attached() const;
  // The connection's file descriptor (readable when touches wait), or -1
  // while not attached.
  int connectionHandle() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
