#pragma once
// A launcher installation in a temporary folder: "<root>/inst/launcher" with
// its executable, "<root>/work" as the working folder, and the launcher's log
// there. Tests read the log back as a list of messages.

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "launcher/LauncherFolders.h"
#include "launcher/LogFile.h"

class LauncherTestTree {
 public:
  LauncherTestTree() {
    folders = LauncherFolders::make(root.path() + "/inst/launcher", root.path() + "/work");
    root.write("inst/launcher/launcher", "old launcher");
    root.write("work/.keep", "");
    log.init(folders.workFile("logLauncher.log"));
    log.setEchoToConsole(false);
  }

  std::string exe(const std::string& name) const { return folders.exeFolder + "/" + name; }
  std::string launcherExePath() const { return exe("launcher"); }
  std::string write(const std::string& relative, const std::string& bytes) const { return root.write(relative, bytes); }

  // The messages of the launcher's log, in order.
  std::vector<std::string> messages() const {
    std::vector<std::string> found;
    const std::string text = readWholeFile(folders.workFile("logLauncher.log"));
    size_t at = 0;
    while ((at = text.find("_[[", at)) != std::string::npos) {
      const size_t end = text.find("]]\r\n\r\n", at);
      if (end == std::string::npos) break;
      found.push_back(text.substr(at + 3, end - at - 3));
      at = end;
    }
    return found;
  }
  bool logged(const std::string& message) const {
    for (const std::string& m : messages()) {
      if (m == message) return true;
    }
    return false;
  }

  TempFolder root;
  LauncherFolders folders;
  LogFile log;
};
