#pragma once
// "rename.xml" in the working folder: the files an installation had to move
// aside (the file's path followed by "_old") because they could not be
// replaced in place. The next start deletes them. The document has one
// top-level element per file and no declaration:
//
//   <file_to_rename>/opt/tesmira/launcher/launcher_old</file_to_rename>
//
// The working folder is shared with other users, so an entry is acted on only
// when it names "<path>_old" strictly inside the launcher's folder, the
// folder above it, or the working folder.

#include <string>
#include <vector>

#include "launcher/LauncherFolders.h"

class LogFile;

class RenameList {
 public:
  void add(const std::string& movedAsidePath) { paths_.push_back(movedAsidePath); }
  bool empty() const { return paths_.empty(); }
  const std::vector<std::string>& paths() const { return paths_; }

  // The document text.
  std::string toXml() const;
  // Writes "rename.xml" atomically, readable by everyone, writable by us only.
  bool save(const std::string& path) const;

  // True when the path is "<something>_old" confined below one of the roots.
  static bool isMovedAsideName(const std::string& path, const LauncherFolders& folders);

  // At start-up: deletes every confined file that "rename.xml" names (logging
  // "Found old file, will remove it: <path>" for each entry), then
  // "rename.xml" itself, also when it cannot be read.
  static void removeMovedAsideFiles(const LauncherFolders& folders, LogFile& log);

  // At start-up: deletes "<own executable>_old" when it exists.
  static void removeOldLauncherExecutable(const std::string& launcherExePath, LogFile& log);

 private:
  std::vector<std::string> paths_;
};
