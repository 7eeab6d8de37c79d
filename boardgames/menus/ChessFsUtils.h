#pragma once
// The board screens' save-file dialog thread: asked with openDialog() after
// "save_history", it shows the save dialog for a text file ("Text files",
// "*.txt") off the main loop and raises pathEvent with the chosen path (empty
// on cancel). New names are accepted and an existing file is replaced only
// after the user confirms. The last choice is proposed again, across every
// chess and checkers screen of the program run. See tesmira::DialogThread.

#include <string>

#include "app/dialogs/DialogThread.h"

namespace boardgames {

class ChessFsUtils : public tesmira::DialogThread {
 public:
  ChessFsUtils();
  ~ChessFsUtils() override;

  // The dialog's request (kind, title, filter, remembered under "board_history").
  static platform::FileDialogRequest saveRequest();
};

}  // namespace boardgames
