#pragma once

#include <deque>
#include <string>

namespace chess {

// Where protocol lines come from while a search runs. The search asks
// hasInput() now and then; a pending line ends a search, or, while the
// engine ponders, is read and obeyed.
class ChessInputSource {
 public:
  virtual ~ChessInputSource() = default;
  // True when a line waits, and also when the channel cannot be looked into.
  virtual bool hasInput() = 0;
  // Reads one line without its line end; false when nothing can be read.
  virtual bool readLine(std::string& line) = 0;
  // Gives a line back, to be read again first.
  virtual void unreadLine(const std::string& line) = 0;
};

// A process with no protocol input channel, as the game runs the engine: the
// channel cannot be looked into, which counts as input, so a search ends after
// its first iteration; nothing is ever read.
class ChessNoInputChannel : public ChessInputSource {
 public:
  bool hasInput() override { return true; }
  bool readLine(std::string&) override { return false; }
  void unreadLine(const std::string&) override {}
};

// A console that nobody types at: never any input, so only the time control
// ends a search.
class ChessQuietInput : public ChessInputSource {
 public:
  bool hasInput() override { return false; }
  bool readLine(std::string&) override { return false; }
  void unreadLine(const std::string&) override {}
};

// Lines queued by the caller (tests, scripted sessions).
class ChessScriptedInput : public ChessInputSource {
 public:
  void push(const std::string& line) { lines_.push_back(line); }
  bool hasInput() override { return !lines_.empty(); }
  bool readLine(std::string& line) override {
    if (lines_.empty()) return false;
    line = lines_.front();
    lines_.pop_front();
    return true;
  }
  void unreadLine(const std::string& line) override { lines_.push_front(line); }
  size_t pending() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
};

}  // namespace chess
