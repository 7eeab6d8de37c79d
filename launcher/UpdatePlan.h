#pragma once
// What the last update list asks for: the files still to download (worked
// from the back), the files to install in list order, every listed file
// grouped by folder (the clean-up keeps exactly these), and the byte counts
// of the progress bar.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "launcher/UpdateFileEntry.h"

class LogFile;

struct UpdatePlan {
  std::vector<UpdateFileEntry> downloadList;
  std::vector<UpdateFileEntry> installList;
  // Folder of each listed file ("<folder>/", with the trailing "/") to the
  // listed files in it.
  std::map<std::string, std::vector<UpdateFileEntry>> folderMap;
  bool launcherUpdate = false;  // the list names a new launcher executable
  std::int64_t totalBytes = 0;  // listed sizes of all queued downloads
  std::int64_t bytesDone = 0;   // listed sizes of the downloads finished in this pass
  int installCount = 0;         // entries of installList after the last list

  // Appends to downloadList, logs "File <localPath> needs to be updated" and
  // adds the listed size to totalBytes.
  void queueFileForDownload(const UpdateFileEntry& entry, LogFile& log);

  // Forgets everything: no download, no installation, no clean-up.
  void clear();
};
