#pragma once
// Finger touches read from a named pipe instead of the X server, for
// unattended runs on a display without a touch screen (a virtual one has
// none): the program reads the pipe that TESMIRA_TOUCH_INPUT names.
//
// Each line is one touch event in window pixels, as the touch screen would
// report it: "begin <touch> <x> <y>", "update <touch> <x> <y>" or
// "end <touch> <x> <y>", <touch> the system's touch number. The lines go
// through the same translator as the X server's touch events (the first
// finger also acts as the mouse). Lines that do not read so are logged and
// dropped. poll() is called once per frame and hands on every whole line
// that has arrived; a line written in one piece arrives whole.

#include <string>

#include "platform/touch/TouchTranslator.h"

class PipeTouchSource {
 public:
  explicit PipeTouchSource(TouchSinks sinks) : translator_(std::move(sinks)) {}
  ~PipeTouchSource();
  PipeTouchSource(const PipeTouchSource&) = delete;
  PipeTouchSource& operator=(const PipeTouchSource&) = delete;

  // Opens the pipe for reading (held open for writing too, so that writers
  // may come and go); false when it cannot be opened.
  bool open(const std::string& path);
  void poll();
  // The translator lets go of every touch down now (TouchTranslator::forgetAll).
  void forgetTouches() { translator_.forgetAll(); }
  // The pipe's file descriptor, readable when lines wait; -1 when not open.
  int handle() const { return fd_; }

  // One line without its end; false (and nothing done) when it does not
  // read as a touch event.
  bool handleLine(const std::string& line);

 private:
  TouchTranslator translator_;
  int fd_ = -1;
  std::string pending_;
};
