/*
 * Chooses a mode from the server's list, sets it and remembers what to put back. change looks for
 * an exact match first, then the first mode large enough, and both go through apply, which records
 * the earlier mode. restore uses that record once.
 */
#include "platform/x11/DisplayModes.h"

namespace {

bool atLeast(const DisplayMode& mode, int width, int height) { return mode.width >= width && mode.height >= height; }

// List order decides, not closeness: with 1920x1080 listed before 1280x1024, a request for
// 1024x768 gets 1920x1080.
const DisplayMode* firstAtLeast(const DisplayOutput& output, int width, int height) {
  for (const DisplayMode& mode : output.modes) {
    if (atLeast(mode, width, height)) return &mode;
  }
  return nullptr;
}

const DisplayMode* exactly(const DisplayOutput& output, int width, int height) {
  for (const DisplayMode& mode : output.modes) {
    if (mode.width == width && mode.height == height) return &mode;
  }
  return nullptr;
}

}  // namespace

DisplayModeSwitch::DisplayModeSwitch(DisplayModeServer& server, std::ostream& report)
    : server_(server), report_(report) {}

const DisplayOutput* DisplayModeSwitch::mainOutput(const std::vector<DisplayOutput>& outputs) {
  for (const DisplayOutput& output : outputs) {
    if (output.primary && output.active) return &output;
  }
  for (const DisplayOutput& output : outputs) {
    if (output.active) return &output;
  }
  return nullptr;
}

bool DisplayModeSwitch::apply(const DisplayOutput& output, const DisplayMode& mode) {
  if (!server_.setMode(output.id, mode.id)) return false;
  // Only the first successful switch is recorded, so going from 1920x1080 to 1280x720 and then
  // 800x600 still restores 1920x1080.
  if (!changed_) {
    changed_ = true;
    savedOutput_ = output.id;
    savedMode_ = output.currentMode;
  }
  return true;
}

bool DisplayModeSwitch::change(int width, int height) {
  std::vector<DisplayOutput> outputs;
  if (server_.canSwitchModes()) outputs = server_.outputs();
  const DisplayOutput* output = mainOutput(outputs);
  // An exact match also counts as large enough, so past this test the search below cannot return
  // null.
  if (output == nullptr || firstAtLeast(*output, width, height) == nullptr) {
    report_ << "...^3" << width << "x" << height << " is unsupported in 32 bit^0\n" << std::flush;
    return false;
  }
  const DisplayMode* exact = exactly(*output, width, height);
  if (exact != nullptr && apply(*output, *exact)) {
    report_ << "1 ok\n" << std::flush;
    return true;
  }
  report_ << "...trying next higher resolution:";
  // Only the first mode at least as large is tried.
  if (apply(*output, *firstAtLeast(*output, width, height))) {
    report_ << "ok\n" << std::flush;
    return true;
  }
  report_ << "\n...^3no high res mode found^0\n" << std::flush;
  return false;
}

bool DisplayModeSwitch::restore() {
  if (!changed_) return false;
  // Cleared before the call, so a refused restore is not tried again.
  changed_ = false;
  return server_.setMode(savedOutput_, savedMode_);
}
