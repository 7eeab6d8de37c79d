#pragma once
// Deletes what the update list no longer names below the launcher's "data/"
// and "lab/" folders, so that an installation holds what the server lists.
//
//   - Each first-level sub-folder of "data/" and "lab/" is looked at; files
//     lying directly in "data/" or "lab/" and the first-level folders
//     themselves always stay, and a first-level folder the list does not
//     reach at all keeps its content (only a log line).
//   - In a folder the list reaches, every file the list does not name is
//     deleted, and every sub-folder the list does not reach is removed whole.
//   - Folders match by whole path components; hidden items (names beginning
//     with ".") always stay; symbolic links are never followed (an unlisted
//     link is deleted as a link); nothing outside "data/" and "lab/" is touched.

#include <map>
#include <string>
#include <vector>

#include "launcher/LauncherFolders.h"
#include "launcher/UpdateFileEntry.h"

class LogFile;

using FolderMap = std::map<std::string, std::vector<UpdateFileEntry>>;

class ContentCleaner {
 public:
  ContentCleaner(LauncherFolders folders, LogFile& log);

  // Does nothing when the map is empty (no list was read, or the update was refused).
  void cleanupContentFolders(const FolderMap& map);

  // One folder ("<path>/"): cleaned when the list reaches it, otherwise logged
  // and, when `mayRemove` is set, removed with its content.
  void cleanupFolder(const std::string& folder, const FolderMap& map, bool mayRemove);

  // The content of a folder the list reaches; `entry` holds the files listed
  // directly in it (none when only deeper folders are listed).
  void removeUnlistedFiles(const std::string& folder, const FolderMap& map, const std::vector<UpdateFileEntry>* entry);

 private:
  void cleanupTopFolder(const std::string& top, const FolderMap& map);

  LauncherFolders folders_;
  LogFile& log_;
};
