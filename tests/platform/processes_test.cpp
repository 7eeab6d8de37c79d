// Process listing, child processes and the single-instance lock, against real
// processes: a copy of /bin/sleep under a name of the test's own.

#include "platform/process/ChildProcess.h"
#include "platform/process/ProcessList.h"
#include "platform/process/SingleInstance.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A sleeper with a unique executable name, so the listing can be checked exactly.
fs::path makeSleeper(const fs::path& folder, const std::string& name) {
  fs::path exe = folder / name;
  fs::copy_file("/bin/sleep", exe);
  fs::permissions(exe, fs::perms::owner_all);
  return exe;
}

// Waits until the process creates the file (true) or ends without it (false),
// looking every 10 ms; a minute at most, as a bound for a hung process.
bool waitForFile(const fs::path& file, ChildProcess& process) {
  for (int i = 0; i < 6000; ++i) {
    if (fs::exists(file)) return true;
    if (!process.isRunning()) return fs::exists(file);
    usleep(10000);
  }
  return false;
}

bool contains(const std::vector<uint32_t>& ids, pid_t pid) {
  return std::find(ids.begin(), ids.end(), static_cast<uint32_t>(pid)) != ids.end();
}

}  // namespace

TEST(ProcessList, FindsAChildByItsExactExecutableName) {
  TempFolder tmp;
  std::string name = "tsm_sleeper_" + std::to_string(getpid());
  fs::path exe = makeSleeper(fs::path(tmp.path()), name);
  ChildProcess child;
  ASSERT_TRUE(child.start(exe.string(), {"30"})) << child.error();

  EXPECT_TRUE(contains(findProcessIds(name), child.pid()));
  std::wstring wide(name.begin(), name.end());
  std::vector<uint32_t> ids;
  EXPECT_TRUE(findProcessIds(wide, ids));
  EXPECT_TRUE(contains(ids, child.pid()));

  // Letter case counts, and a prefix is not a match.
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  EXPECT_TRUE(findProcessIds(upper).empty());
  EXPECT_TRUE(findProcessIds(name.substr(0, name.size() - 1)).empty());

  std::vector<ProcessInfo> list;
  list.push_back(ProcessInfo{"stale", "stale", "", 1});
  listProcesses(list);
  auto it =
      std::find_if(list.begin(), list.end(), [&](const ProcessInfo& p) { return p.pid == uint32_t(child.pid()); });
  ASSERT_NE(it, list.end());
  EXPECT_EQ(it->name, name);
  EXPECT_EQ(fs::path(it->path), exe);
  EXPECT_TRUE(it->title.empty());
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const ProcessInfo& p) { return p.name == "stale"; }));

  child.end();
  EXPECT_FALSE(child.isRunning());
  EXPECT_FALSE(contains(findProcessIds(name), child.pid()));
}

TEST(ProcessList, ModulePathIsThisTestProgram) {
  std::string path = getModuleFilePath();
  EXPECT_EQ(fs::path(path), fs::canonical("/proc/self/exe"));
}

TEST(ProcessList, UnreadableProcessIsUnknownNotAMatch) {
  ProcessInfo info;
  getProcessInfo(0x7ffffff0u, info);  // no such process
  EXPECT_EQ(info.name, "<unknown>");
  EXPECT_EQ(info.path, "<unknown>");
  EXPECT_TRUE(findProcessIds(std::string("<unknown>")).empty());
}

TEST(ChildProcess, ReportsExitCodesAndReapsEndedChildren) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  for (const Case& c : {Case{{"-c", "exit 0"}, 0}, Case{{"-c", "exit 3"}, 3}, Case{{"-c", "kill -9 $$"}, 128 + 9}}) {
    ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", c.args));
    EXPECT_TRUE(child.wait(5000));
    EXPECT_FALSE(child.isRunning());
    EXPECT_EQ(child.exitCode(), c.code);
  }
}

TEST(ChildProcess, ArgumentsAreNeverInterpretedByAShell) {
  TempFolder tmp;
  fs::path marker = fs::path(tmp.path()) / "marker";
  ChildProcess child;
  // If a shell saw this, it would create the marker file.
  ASSERT_TRUE(child.start("/bin/echo", {"; touch " + marker.string()}));
  child.wait();
  EXPECT_FALSE(fs::exists(marker));
}

TEST(ChildProcess, MissingProgramFailsToStartWithAReason) {
  ChildProcess child;
  EXPECT_FALSE(child.start("/nonexistent/lab/lab"));
  EXPECT_FALSE(child.error().empty());
  EXPECT_FALSE(child.isRunning());
}

TEST(ChildProcess, StartsInTheGivenFolderAndEndsOnRequest) {
  TempFolder tmp;
  ChildProcess pwd;
  ASSERT_TRUE(pwd.start("/bin/sh",
                        {"-c", "test \"$(pwd -P)\" = \"" + fs::canonical(fs::path(tmp.path())).string() + "\""},
                        fs::path(tmp.path()).string()));
  pwd.wait();
  EXPECT_EQ(pwd.exitCode(), 0);

  ChildProcess sleeper;
  ASSERT_TRUE(sleeper.start("/bin/sleep", {"30"}));
  EXPECT_TRUE(sleeper.isRunning());
  EXPECT_FALSE(sleeper.wait(0));
  sleeper.end(500);
  EXPECT_FALSE(sleeper.isRunning());
}

TEST(SingleInstance, SecondHolderOfTheSameNameIsRefusedUntilTheFirstEnds) {
  TempFolder tmp;
  setenv("TESMIRA_LOCK_DIR", fs::path(tmp.path()).c_str(), 1);
  {
    SingleInstance first("Tesmira");
    EXPECT_FALSE(first.anotherIsRunning());
    SingleInstance second("Tesmira");
    EXPECT_TRUE(second.anotherIsRunning());
    SingleInstance other("launcher");
    EXPECT_FALSE(other.anotherIsRunning());
  }
  SingleInstance again("Tesmira");
  EXPECT_FALSE(again.anotherIsRunning());
  unsetenv("TESMIRA_LOCK_DIR");
}

TEST(SingleInstance, LockHeldByAnotherProcessIsSeen) {
  TempFolder tmp;
  fs::path lock = fs::path(tmp.path()) / "tesmira-Tesmira.lock";
  fs::path held = fs::path(tmp.path()) / "held";
  ChildProcess holder;
  // One process that holds the lock on its own descriptor, so ending it frees
  // the lock; it writes the marker only once flock has returned with the lock.
  ASSERT_TRUE(holder.start("/bin/sh", {"-c", "exec 9>'" + lock.string() + "'; /usr/bin/flock 9 && : > '" +
                                                 held.string() + "' && exec /bin/sleep 30"}));
  ASSERT_TRUE(waitForFile(held, holder)) << "the holder never reported holding the lock";
  setenv("TESMIRA_LOCK_DIR", fs::path(tmp.path()).c_str(), 1);
  SingleInstance mine("Tesmira");
  EXPECT_TRUE(mine.anotherIsRunning());
  unsetenv("TESMIRA_LOCK_DIR");
  holder.end();
}
