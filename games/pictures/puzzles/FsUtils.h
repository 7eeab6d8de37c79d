#pragma once
// The puzzles' open-file dialog thread: asked with openDialog() from the
// add-image screen, it shows the open dialog for pictures ("Image files
// (*.png; *.jpg; *.jpeg; *.bmp)") off the main loop and raises pathEvent
// with the chosen path (empty on cancel), on its own thread. The last choice
// is proposed again, across every puzzles screen of the program run. See
// tesmira::DialogThread.

#include "app/dialogs/DialogThread.h"

namespace pictures::puzzles {

class FsUtils : public tesmira::DialogThread {
 public:
  FsUtils();
  ~FsUtils() override;

  static platform::FileDialogRequest openRequest();
  // Closes an open dialog and joins the thread (the owner's destructor does
  // it before taking itself apart).
  void stop() { endThread(); }
};

}  // namespace pictures::puzzles
