#pragma once
// Moves the downloaded files from the staging folder to their places, in
// list order. A file that cannot be replaced in place is moved aside under
// its name followed by "_old" and recorded in "rename.xml"; the launcher then
// restarts and the new instance deletes what was moved aside.
//
// A file that replaces another keeps the old file's permissions; a new file
// named like the game or launcher executable, or "lab/lab", is made
// executable.

#include <string>
#include <vector>

#include "launcher/LauncherFolders.h"
#include "launcher/UpdateFileEntry.h"

class LogFile;

struct InstallContext {
  LauncherFolders folders;
  std::string launcherExePath;
  std::string gameExeName = "Tesmira";
};

class UpdateInstaller {
 public:
  UpdateInstaller(InstallContext context, LogFile& log);

  // Installs every entry. Returns false at the first entry that fails (those
  // before it stay installed, the rest stay staged). `needRestart` tells
  // whether a file was moved aside; then "rename.xml" is written and the
  // staging folder stays, otherwise the staging folder is removed.
  bool installDownloadedFiles(const std::vector<UpdateFileEntry>& installList, bool& needRestart);

  // Removes "<launcher>/data/update" with everything in it.
  bool removeStagingFolder();

 private:
  // The permissions the file at `localPath` must end up with, or -1 to keep
  // those of the staged file.
  int permissionsFor(const std::string& localPath, const std::string& stagingPath) const;
  bool isExecutableName(const std::string& localPath) const;

  InstallContext context_;
  LogFile& log_;
};
