#pragma once
// The three places an update may write to: the launcher's own folder, the
// folder above it (for programs installed beside the launcher, such as the
// laboratory program), and the working folder shared with the main program.

#include <string>

struct LauncherFolders {
  std::string exeFolder;   // the launcher's folder, without a trailing "/"
  std::string workFolder;  // the working folder, without a trailing "/"

  // Builds the set from the launcher's folder and the working folder, either
  // written with or without a trailing "/".
  static LauncherFolders make(const std::string& exeFolder, const std::string& workFolder);

  // The folder above exeFolder ("/" for a launcher at the top).
  std::string parentFolder() const;
  // "<exeFolder>/data/update": downloads wait here until installation.
  std::string stagingFolder() const;
  // A file of the working folder.
  std::string workFile(const std::string& name) const { return workFolder + "/" + name; }
};

// Joins a folder and a relative name with exactly one "/".
std::string joinPath(const std::string& folder, const std::string& name);
// The folder part of a path, without a trailing "/" ("/" for a file at the top).
std::string parentOf(const std::string& path);
