#pragma once
// The display modes of an X server through its RandR extension.
//
// Each call opens its own connection to the server (the program's window has
// its own), so the modes can be switched before the window exists and put
// back while the process ends. Setting a mode also fits the screen to the
// outputs' new extent, as the desktop would on a mode change, so the window
// sized to the screen matches what is shown. X errors during a change are
// caught and reported as a refusal instead of ending the process.

#include "platform/x11/DisplayModes.h"

#include <string>

class XRandrModeServer : public DisplayModeServer {
 public:
  // `displayName` as for XOpenDisplay; empty: the DISPLAY variable.
  explicit XRandrModeServer(std::string displayName = "");

  bool canSwitchModes() override;
  std::vector<DisplayOutput> outputs() override;
  bool setMode(unsigned long output, unsigned long mode) override;

 private:
  std::string displayName_;
};
