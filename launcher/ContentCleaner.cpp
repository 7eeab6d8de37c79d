/*
 * Walks the content folders on disk and compares them with a map from folder path to listed files,
 * deleting what the map does not name. Cleaning a folder and removing its unlisted files call each
 * other, so the walk goes down one level at a time for as long as the map reaches the folder.
 * Folder paths carry a trailing "/" throughout, since matching against the map's keys depends on
 * it.
 */
#include "launcher/ContentCleaner.h"

#include "launcher/FileOps.h"
#include "launcher/LogFile.h"

// The folders are kept as the cleaner's own copy, but the log is held by reference and must
// outlive it.
ContentCleaner::ContentCleaner(LauncherFolders folders, LogFile& log) : folders_(std::move(folders)), log_(log) {}

void ContentCleaner::cleanupContentFolders(const FolderMap& map) {
  if (map.empty()) return;
  cleanupTopFolder(folders_.exeFolder + "/data/", map);
  cleanupTopFolder(folders_.exeFolder + "/lab/", map);
}

void ContentCleaner::cleanupTopFolder(const std::string& top, const FolderMap& map) {
  std::vector<fileops::ListedItem> items;
  if (!fileops::listFolder(top, items)) return;
  for (const fileops::ListedItem& item : items) {
    // Passing false is what protects first-level folders from being removed whole.
    if (item.kind == fileops::EntryKind::Folder) cleanupFolder(top + item.name + "/", map, false);
  }
}

void ContentCleaner::cleanupFolder(const std::string& folder, const FolderMap& map, bool mayRemove) {
  // Keys end with "/", so a key below or equal to the folder starts with the
  // folder's path: the first key not below the folder in sort order tells.
  const auto reached = map.lower_bound(folder);
  // For "/g/data/a/" the key "/g/data/a/b/" counts as reached, but "/g/data/ab/" does not, because
  // of the trailing slash.
  if (reached != map.end() && reached->first.compare(0, folder.size(), folder) == 0) {
    const auto exact = map.find(folder);
    // A null entry means that only deeper folders are listed, so the files lying directly in this
    // one are all unlisted.
    removeUnlistedFiles(folder, map, exact == map.end() ? nullptr : &exact->second);
    return;
  }
  log_.addLogMessage("folder not found in update list: " + folder);
  if (mayRemove && !fileops::removeTree(folder)) log_.addLogMessage("error removeDirectory: " + folder);
}

void ContentCleaner::removeUnlistedFiles(const std::string& folder, const FolderMap& map,
                                         const std::vector<UpdateFileEntry>* entry) {
  std::vector<fileops::ListedItem> items;
  if (!fileops::listFolder(folder, items)) return;
  for (const fileops::ListedItem& item : items) {
    const std::string path = folder + item.name;
    if (item.kind == fileops::EntryKind::Folder) {
      // Below the first level a folder may be removed whole.
      cleanupFolder(path + "/", map, true);
      continue;
    }
    if (entry == nullptr) {
      log_.addLogMessage("2 no file in update list, WILL REMOVE: " + path);
      fileops::removeFile(path);
      continue;
    }
    bool listed = false;
    for (const UpdateFileEntry& file : *entry) {
      // Compares full path strings, so the listed path must be spelled exactly as the folder path
      // plus the item's name.
      if (file.localPath == path) {
        listed = true;
        break;
      }
    }
    if (!listed) {
      log_.addLogMessage("1 no file in update list, WILL REMOVE: " + path);
      fileops::removeFile(path);
    }
  }
}
