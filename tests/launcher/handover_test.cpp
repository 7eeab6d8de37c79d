// The hand-over between launcher instances: the argument's form, and ending
// the previous instance only when it really is this launcher executable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"
#include "launcher/HandOver.h"

namespace {

// Runs a copy of `sleep` named `path` for a minute; SIGTERM may be ignored.
pid_t startSleeper(const std::string& path, bool ignoreTerm) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ignoreTerm) signal(SIGTERM, SIG_IGN);  // stays ignored across exec
    execl(path.c_str(), path.c_str(), "60", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Until the exec is done the child still runs this test program.
  for (int i = 0; i < 500 && !isLauncherProcess(static_cast<std::uint32_t>(pid), path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return pid;
}

// The exit status once the process has ended, or -1 while it runs.
int endedWith(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launcher = folder.file("launcher");
    std::filesystem::copy_file("/bin/sleep", launcher);
  }
  TempFolder folder;
  std::string launcher;
  std::ostringstream out;
  const HandOverTimings quick{300, 1000};
};

}  // namespace

TEST(HandOverArgument, IsTheProcessIdInEightHexDigits) {
  EXPECT_EQ(formatHandOverArgument(43981), "0000ABCD");
  EXPECT_EQ(formatHandOverArgument(4194304), "00400000");
  struct Case {
    const char* text;
    std::uint32_t pid;
  };
  for (const Case c : {Case{"0000ABCD", 43981}, Case{"abcd", 43981}, Case{"00400000", 4194304},
                       Case{"FFFFFFFF", 0xFFFFFFFFu}, Case{"0", 0}, Case{"00000000", 0}, Case{"", 0}, Case{"12G4", 0},
                       Case{"0x1234", 0}, Case{"123456789", 0}, Case{" 1234", 0}, Case{"--settings", 0}}) {
    EXPECT_EQ(parseHandOverArgument(c.text), c.pid) << '"' << c.text << '"';
  }
}

TEST_F(HandOverTest, ThePreviousLauncherIsAskedToEnd) {
  const pid_t old = startSleeper(launcher, false);
  EXPECT_TRUE(endPreviousLauncher(static_cast<std::uint32_t>(old), launcher, out, quick));
  EXPECT_EQ(endedWith(old), SIGTERM);
  EXPECT_EQ(out.str(), "");
}

TEST_F(HandOverTest, OneThatIgnoresTheRequestIsEndedByForce) {
  const pid_t old = startSleeper(launcher, true);
  EXPECT_TRUE(endPreviousLauncher(static_cast<std::uint32_t>(old), launcher, out, quick));
  EXPECT_EQ(endedWith(old), SIGKILL);
  EXPECT_EQ(out.str(), "Still alive, will kill!!!\n");
}

TEST_F(HandOverTest, AReplacedOrMovedAsideLauncherIsStillRecognised) {
  for (const bool movedAside : {false, true}) {
    const pid_t old = startSleeper(launcher, false);
    if (movedAside) {
      ASSERT_EQ(rename(launcher.c_str(), (launcher + "_old").c_str()), 0);
    } else {
      std::filesystem::copy_file("/bin/sleep", launcher + ".new");
      ASSERT_EQ(rename((launcher + ".new").c_str(), launcher.c_str()), 0);  // as an update replaces it
    }
    EXPECT_TRUE(isLauncherProcess(static_cast<std::uint32_t>(old), launcher)) << movedAside;
    EXPECT_TRUE(endPreviousLauncher(static_cast<std::uint32_t>(old), launcher, out, quick));
    EXPECT_EQ(endedWith(old), SIGTERM);
    if (movedAside) std::filesystem::copy_file(launcher + "_old", launcher);
  }
}

TEST_F(HandOverTest, AnyOtherProcessIsLeftAlone) {
  const std::string other = folder.file("other");
  std::filesystem::copy_file("/bin/sleep", other);
  const pid_t stranger = startSleeper(other, false);
  EXPECT_FALSE(isLauncherProcess(static_cast<std::uint32_t>(stranger), launcher));
  EXPECT_FALSE(endPreviousLauncher(static_cast<std::uint32_t>(stranger), launcher, out, quick));
  EXPECT_EQ(out.str(), "Unable to find process!!!\n");
  EXPECT_EQ(endedWith(stranger), -1);  // still running
  kill(stranger, SIGKILL);
  waitpid(stranger, nullptr, 0);

  // A process id nobody has, and this process itself.
  out.str("");
  EXPECT_FALSE(endPreviousLauncher(0x7FFFFFF0u, launcher, out, quick));
  EXPECT_EQ(out.str(), "Unable to find process!!!\n");
  EXPECT_FALSE(endPreviousLauncher(static_cast<std::uint32_t>(getpid()), launcher, out, quick));
}
