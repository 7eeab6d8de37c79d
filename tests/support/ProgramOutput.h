#pragma once
// Test helper: what the program says while it lives, in the order it says
// it, as one text: its console (std::cout) and its log lines as the console
// shows them ("[notice] module: message"), from any thread (not what is
// written with printf or to the standard error stream). Everything is
// still passed on to the console as before, so a test's own output stays
// where it was. Tests wait for the program's lines in it, and may put lines
// of their own among them (note) so that a failure's account tells what was
// done when.

#include "ofLog.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>

namespace test_support {

class ProgramOutput {
 public:
  ProgramOutput()
      : console_(this),
        previousConsole_(std::cout.rdbuf(&console_)),
        log_(std::make_shared<LogChannel>(this)),
        previousLog_(ofGetLoggerChannel()) {
    ofSetLoggerChannel(log_);
  }
  ~ProgramOutput() {
    ofSetLoggerChannel(previousLog_);
    std::cout.rdbuf(previousConsole_);
  }
  ProgramOutput(const ProgramOutput&) = delete;
  ProgramOutput& operator=(const ProgramOutput&) = delete;

  std::string text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
  }
  std::size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_.size();
  }
  // A line of the test's own among the program's, so that a failure's
  // story tells what was done when.
  void note(const std::string& line) { add("test: " + line + "\n"); }

 private:
  void add(const std::string& s) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ += s;
    previousConsole_->sputn(s.data(), static_cast<std::streamsize>(s.size()));
  }

  class Console : public std::streambuf {
   public:
    explicit Console(ProgramOutput* owner) : owner_(owner) {}

   protected:
    int overflow(int c) override {
      if (c != traits_type::eof()) owner_->add(std::string(1, static_cast<char>(c)));
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      owner_->add(std::string(s, static_cast<std::size_t>(n)));
      return n;
    }

   private:
    ProgramOutput* owner_;
  };
  struct LogChannel : ofBaseLoggerChannel {
    explicit LogChannel(ProgramOutput* owner) : owner(owner) {}
    void log(ofLogLevel level, const std::string& module, const std::string& message) override {
      owner->add(ofFormatLogLine(level, module, message) + "\n");
    }
    ProgramOutput* owner;
  };

  mutable std::mutex mutex_;
  std::string text_;
  Console console_;
  std::streambuf* previousConsole_;
  std::shared_ptr<LogChannel> log_;
  std::shared_ptr<ofBaseLoggerChannel> previousLog_;
};

}  // namespace test_support
