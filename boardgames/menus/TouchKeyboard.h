#pragma once
// The on-screen keyboard the parameters menu opens for its name boxes.
//
// OnboardKeyboard starts Debian's "onboard" from a fixed path and argument
// vector when it is installed (nothing taken from the environment) and ends
// that process again on close; without it, nothing is shown and typing on a
// physical keyboard still works. Tests give the menu a fake.

#include <memory>

class ChildProcess;

namespace boardgames {

class TouchKeyboard {
 public:
  virtual ~TouchKeyboard() = default;
  virtual void open() = 0;
  virtual void close() = 0;
  // Whether the keyboard is on screen now.
  virtual bool isOpen() = 0;
};

class OnboardKeyboard : public TouchKeyboard {
 public:
  static constexpr const char* kProgram = "/usr/bin/onboard";
  OnboardKeyboard();
  ~OnboardKeyboard() override;
  void open() override;
  void close() override;
  bool isOpen() override;

 private:
  std::unique_ptr<ChildProcess> process;
};

}  // namespace boardgames
