#pragma once
// The user's own folders, for dialogs that should open where the user keeps
// such files rather than in the program's folder.
//
// picturesFolder(): the XDG pictures directory as "xdg-user-dirs" records it
// (XDG_PICTURES_DIR in "$XDG_CONFIG_HOME/user-dirs.dirs", else
// "$HOME/.config/user-dirs.dirs"; a value is an absolute path or one that
// starts with "$HOME/"), when that folder exists; otherwise the home folder
// ($HOME) when it exists; otherwise "". A folder is returned ending with
// "/", ready for FileDialogRequest::startPath.

#include <string>

namespace platform {

std::string picturesFolder();

}  // namespace platform
