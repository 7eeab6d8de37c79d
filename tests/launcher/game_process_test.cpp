// Starting the main program: as which user, where, with what environment
// and open files; and the rule that raised rights mean the launcher can
// write its own folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"
#include "launcher/GameProcess.h"
#include "launcher/GameUser.h"
#include "launcher/LinuxLauncherSystem.h"

namespace {

// Starts small shell scripts through GameProcess and checks what they see of their user, folder,
// environment and open files. The fixture's script writes these facts to a record file, and the
// tests compare the record as a whole once the process has ended. Further tests cover how
// resolveGameUser() turns text into an account and how canWriteFolder() answers for different
// users, asked from a forked child. Those that change user need root and are skipped without it.
const uid_t kNobody = 65534;

bool waitUntilEnded(GameProcess& process) {
  // 500 turns of 10 ms, about five seconds, before the process counts as hung.
  for (int i = 0; i < 500; ++i) {
    if (!process.isRunning()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Runs fn in a child process as `uid`; its result is the child's exit code.
int asUser(uid_t uid, const std::function<bool()>& fn) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The group has to change first: after setuid() the process no longer has the right to do it.
    // Exit code 2 keeps a failed switch apart from both results of fn.
    if (setgid(uid) != 0 || setuid(uid) != 0) _exit(2);
    // _exit() skips the exit handlers and buffered output copied from the test program, which
    // would otherwise run or appear twice.
    _exit(fn() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GameProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Readable by everyone, with a folder everyone may write the record to.
    chmod(folder.path().c_str(), 0755);
    std::filesystem::create_directories(folder.file("out"));
    // Set by chmod(), as the mode given when a folder is made is cut down by the umask.
    chmod(folder.file("out").c_str(), 0777);
    // Writes five lines in a fixed order: user id, working folder, GAME_NOTE, HOME, and whether
    // descriptor 57 is open.
    game = folder.write("game",
                        "#!/bin/sh\n"
                        "{ id -u; pwd; echo \"$GAME_NOTE\"; echo \"$HOME\";\n"
                        "  if [ -e /proc/self/fd/57 ]; then echo open; else echo closed; fi; } > \"$GAME_RECORD\"\n");
    chmod(game.c_str(), 0755);
  }
  std::string record() const { return readWholeFile(folder.file("out/record")); }

  TempFolder folder;
  std::string game;
};

}  // namespace

TEST_F(GameProcessTest, RunsInItsFolderWithTheGivenEnvironmentAndNoneOfOurFiles) {
  // A file of ours left open without close-on-exec.
  const int fd = open(game.c_str(), O_RDONLY);
  // dup2() gives the copy the fixed number the script looks for and leaves close-on-exec off, so
  // it would survive exec unless GameProcess closes it.
  ASSERT_GE(dup2(fd, 57), 0);
  GameUser user;
  std::string error;
  // No user id given means the user of this process.
  ASSERT_TRUE(resolveGameUser(nullptr, user, error)) << error;
  GameProcess process;
  ASSERT_TRUE(process.start(game, folder.path(), &user,
                            {"GAME_RECORD=" + folder.file("out/record"), "GAME_NOTE=from the launcher"}))
      << process.error();
  ASSERT_TRUE(waitUntilEnded(process));
  EXPECT_EQ(process.exitCode(), 0);
  // HOME is not among the variables passed to start(), so it must be inherited from this process.
  EXPECT_EQ(record(), std::to_string(getuid()) + "\n" + folder.path() + "\nfrom the launcher\n" + std::getenv("HOME") +
                          "\nclosed\n");
  close(57);
  close(fd);
}

TEST_F(GameProcessTest, AnotherUserGetsTheirOwnIdentityAndCannotGetRootBack) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to change users";
  GameUser user;
  std::string error;
  ASSERT_TRUE(resolveGameUser(std::to_string(kNobody).c_str(), user, error)) << error;
  EXPECT_EQ(user.uid, kNobody);
  EXPECT_TRUE(user.differsFromProcess());
  GameProcess process;
  ASSERT_TRUE(
      process.start(game, folder.path(), &user, {"GAME_RECORD=" + folder.file("out/record"), "HOME=" + user.home}))
      << process.error();
  ASSERT_TRUE(waitUntilEnded(process));
  // The empty third line is GAME_NOTE, which is not set here.
  EXPECT_EQ(record(), std::to_string(kNobody) + "\n" + folder.path() + "\n\n" + user.home + "\nclosed\n");
}

TEST_F(GameProcessTest, AProgramThatCannotStartOrEndsIsNotRunning) {
  GameProcess missing;
  // start() itself reports the failed exec, so the caller need not wait for a child to end.
  EXPECT_FALSE(missing.start(folder.file("no-such-game"), folder.path(), nullptr, {}));
  EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
  EXPECT_FALSE(missing.isRunning());

  GameProcess badFolder;
  EXPECT_FALSE(badFolder.start(game, folder.file("no-such-folder"), nullptr, {}));
  EXPECT_NE(badFolder.error().find("working folder"), std::string::npos) << badFolder.error();

  const std::string failing = folder.write("failing", "#!/bin/sh\nexit 7\n");
  chmod(failing.c_str(), 0755);
  GameProcess ending;
  ASSERT_TRUE(ending.start(failing, folder.path(), nullptr, {}));
  ASSERT_TRUE(waitUntilEnded(ending));
  EXPECT_EQ(ending.exitCode(), 7);
  EXPECT_FALSE(ending.isRunning());
  // Holds even though the first run is over; another run needs a new GameProcess.
  EXPECT_FALSE(ending.start(failing, folder.path(), nullptr, {}));  // started once only
}

TEST(GameUserTest, PkexecUidNamesTheUser) {
  GameUser user;
  std::string error;
  ASSERT_TRUE(resolveGameUser("", user, error));
  EXPECT_EQ(user.uid, getuid());
  ASSERT_TRUE(resolveGameUser("65534", user, error));
  // Needs an account with this id on the test machine, since getpwuid() returns null without one.
  EXPECT_EQ(user.name, getpwuid(kNobody)->pw_name);
  EXPECT_FALSE(user.groups.empty());
  // Not a number, negative, trailing letter, too large for 32 bits, and last an id that fits (the
  // limit is 4294967295) but belongs to no account. As an unsigned id, -1 would wrap to that
  // limit.
  for (const char* bad : {"abc", "-1", "12a", "99999999999", "4000000000"}) {
    EXPECT_FALSE(resolveGameUser(bad, user, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ElevationTest, RaisedRightsMeanTheLauncherCanWriteItsFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempFolder folder;
  // Other users must be able to pass through the parent, or the shared folder would look
  // unwritable to them too.
  chmod(folder.path().c_str(), 0755);
  const std::string own = folder.file("installation");
  const std::string open = folder.file("shared");
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(open);
  chmod(own.c_str(), 0755);
  chmod(open.c_str(), 0777);
  EXPECT_TRUE(LinuxLauncherSystem::canWriteFolder(own));  // root
  // 0 means that the check ran and said no; a failed change of user would give 2.
  EXPECT_EQ(asUser(kNobody, [&] { return LinuxLauncherSystem::canWriteFolder(own); }), 0);
  EXPECT_EQ(asUser(kNobody, [&] { return LinuxLauncherSystem::canWriteFolder(open); }), 1);
}
