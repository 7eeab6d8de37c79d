#pragma once

#include "engines/chess/ChessInput.h"

#include <deque>
#include <string>

// Reads lines from a file descriptor without stdio buffering, so that the
// engine's input poll and the program's command loop see the same lines:
// what one has read the other never misses.
class StdinLineReader : public chess::ChessInputSource {
 public:
  explicit StdinLineReader(int fd = 0) : fd_(fd) {}

  // A whole line is waiting, or the channel has more bytes or has ended.
  bool hasInput() override;
  // Waits for the next line; false once the channel has ended and is empty.
  bool readLine(std::string& line) override;
  void unreadLine(const std::string& line) override { returned_.push_front(line); }

 private:
  bool takeBufferedLine(std::string& line);
  bool fill();  // one read(); false at the end of input

  int fd_;
  std::string buffer_;
  std::deque<std::string> returned_;
  bool ended_ = false;
};
