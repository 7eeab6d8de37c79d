// The save-dialog thread with the real zenity on the test display:
// destroying the owner while the dialog is open closes that dialog by its
// process instead of waiting for the user.

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "DialogThreadTestSupport.h"

namespace {

// The process id of a zenity this process started, or 0.
int childZenity() {
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return 0;
  int found = 0;
  while (dirent* e = readdir(proc)) {
    const int pid = std::atoi(e->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
    std::string line;
    std::getline(stat, line);
    // "pid (comm) state ppid ..."
    const size_t close = line.rfind(')');
    if (close == std::string::npos || line.find("(zenity)") == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == getpid() && state != 'Z') {
      found = pid;
    }
  }
  closedir(proc);
  return found;
}

TEST(DialogThreadOnDisplay, DestroyingTheOwnerClosesAnOpenDialog) {
  if (std::getenv("DISPLAY") == nullptr || std::system("xdpyinfo >/dev/null 2>&1") != 0) {
    GTEST_FAIL() << "needs an X display";
  }
  if (access("/usr/bin/zenity", X_OK) != 0) GTEST_FAIL() << "needs zenity";
  unsetenv("TESMIRA_FILE_DIALOG_ANSWER");
  auto fs = std::make_unique<boardgames::ChessFsUtils>();
  fs->startThread();
  fs->openDialog();
  int pid = 0;
  while ((pid = childZenity()) == 0) std::this_thread::yield();
  fs.reset();  // returns without anybody answering
  EXPECT_EQ(childZenity(), 0);
  EXPECT_NE(kill(pid, 0), 0);  // gone (reaped)
}

}  // namespace
