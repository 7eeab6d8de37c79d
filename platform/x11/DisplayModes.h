#pragma once
// Choosing and restoring the display mode of the main program's screen.
//
// The program asks for a size (1920 x 1080 on a larger desktop, or the size
// given with "-r"). On the primary output (else the first one that shows a
// picture) the mode of exactly that size is set; only when there is none, or
// the server refuses it, the program reports "...trying next higher
// resolution:" and sets the first listed mode at least that large. The mode
// it replaced is remembered and put back once, when the program ends.
//
// DisplayModeServer is the seam in front of the X server's RandR extension:
// the program uses the real one (DisplayControl.h), tests a fake mode list.

#include <ostream>
#include <vector>

// One mode an output offers.
struct DisplayMode {
  unsigned long id = 0;
  int width = 0;
  int height = 0;
};

// One output of the screen: its modes in the server's order (the preferred,
// usually native, mode first) and the mode it shows now.
struct DisplayOutput {
  unsigned long id = 0;
  bool primary = false;
  bool active = false;  // shows a picture now (it has a CRTC)
  unsigned long currentMode = 0;
  std::vector<DisplayMode> modes;
};

// What a mode switch reads from the display server and asks of it.
class DisplayModeServer {
 public:
  virtual ~DisplayModeServer() = default;
  // False when modes cannot be switched at all (no server, no RandR, or a
  // colour depth below 24 bits, the program's "32 bit").
  virtual bool canSwitchModes() = 0;
  virtual std::vector<DisplayOutput> outputs() = 0;
  // Shows `mode` on `output`; true when the server did.
  virtual bool setMode(unsigned long output, unsigned long mode) = 0;
};

// Changes the mode of the main output and puts back the mode it replaced.
// The messages are the program's own diagnostics, written to `report`.
class DisplayModeSwitch {
 public:
  DisplayModeSwitch(DisplayModeServer& server, std::ostream& report);

  // Sets width x height exactly, else the first listed mode at least that
  // large; true when a mode was set. The first mode replaced is kept for
  // restore, also over several changes.
  bool change(int width, int height);

  // Puts back the mode the first successful change replaced; true when it
  // did. Later calls do nothing until the next change.
  bool restore();

  bool changed() const { return changed_; }

 private:
  // The output the program's window is shown on; null when none shows a picture.
  static const DisplayOutput* mainOutput(const std::vector<DisplayOutput>& outputs);
  bool apply(const DisplayOutput& output, const DisplayMode& mode);

  DisplayModeServer& server_;
  std::ostream& report_;
  bool changed_ = false;
  unsigned long savedOutput_ = 0;
  unsigned long savedMode_ = 0;
};
