/*
 * Runs a program as a child process, under another user if asked, and tracks whether it is still
 * running. start() prepares everything, forks, and then waits on a pipe: a successful exec closes
 * the child's end and the parent reads nothing, while a failed step sends its stage number and
 * errno. isRunning() later polls without blocking and collects the exit code, so it has to be
 * called for an ended child to be noticed.
 */
#include "launcher/GameProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// An entry without "=" is its own name, since substr then takes the whole text.
std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// In the child between fork and exec only async-signal-safe calls are made.
[[noreturn]] void failChild(int reportFd, int stage) {
  // errno is stored before write() can change it.
  const int codes[2] = {stage, errno};
  ssize_t ignored = ::write(reportFd, codes, sizeof codes);
  (void)ignored;
  ::_exit(127);
}

void markOpenFilesCloseOnExec() {
#ifdef CLOSE_RANGE_CLOEXEC
  // Descriptors are marked rather than closed, so the report pipe still works if execve fails.
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  long highest = ::sysconf(_SC_OPEN_MAX);
  // An unknown or very large limit is cut to 65536, which bounds the loop below.
  if (highest < 0 || highest > 65536) highest = 65536;
  for (int fd = 3; fd < highest; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

const char* stageText(int stage) {
  switch (stage) {
    case 1:
      return "cannot change to the user's groups";
    case 2:
      return "cannot change to the user";
    case 3:
      return "cannot enter the working folder";
    default:
      return "cannot run the program";
  }
}

}  // namespace

// Collects a child that has already ended, so it does not stay a zombie; one still running is left
// alone.
GameProcess::~GameProcess() { isRunning(); }

std::vector<std::string> GameProcess::mergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    // A change of "LANG=C" drops an inherited "LANG=de", so the name does not appear twice with
    // different values.
    for (const std::string& change : changes) replaced = replaced || nameOf(change) == nameOf(text);
    if (!replaced) merged.push_back(text);
  }
  merged.insert(merged.end(), changes.begin(), changes.end());
  return merged;
}

bool GameProcess::start(const std::string& program, const std::string& workingFolder, const GameUser* user,
                        const std::vector<std::string>& environment) {
  if (started()) {
    error_ = "already started";
    return false;
  }
  // Everything the child needs is prepared here: after fork only
  // async-signal-safe calls may be made.
  std::vector<std::string> environmentCopy = mergedEnvironment(environment);
  std::vector<char*> envp;
  // These pointers lead into environmentCopy, which must not be altered from here until the exec.
  for (std::string& entry : environmentCopy) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string programCopy = program;
  char* argv[] = {programCopy.data(), nullptr};
  const bool switchUser = user != nullptr && user->differsFromProcess();
  const std::vector<gid_t> groups = user != nullptr ? user->groups : std::vector<gid_t>();

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    error_ = std::string("fork: ") + std::strerror(errno);
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (pid == 0) {
    ::close(report[0]);
    sigset_t none;
    // The blocked-signal mask and ignored signals outlive an exec, so both are reset for the new
    // program.
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int number = 1; number < NSIG; ++number) ::signal(number, SIG_DFL);
    if (switchUser) {
      // The order matters: once setuid has given up root, changing the groups would be refused.
      if (::setgroups(groups.size(), groups.data()) != 0) failChild(report[1], 1);
      if (::setgid(user->gid) != 0) failChild(report[1], 1);
      if (::setuid(user->uid) != 0) failChild(report[1], 2);
      // The change must be for good: getting root back has to fail.
      if (user->uid != 0 && ::setuid(0) == 0) failChild(report[1], 2);
    }
    if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) failChild(report[1], 3);
    markOpenFilesCloseOnExec();
    ::execve(argv[0], argv, envp.data());
    failChild(report[1], 4);
  }
  ::close(report[1]);
  // The parent's write end is closed by now; if it stayed open, the read would not see end-of-file
  // after a successful exec.
  int codes[2] = {0, 0};
  ssize_t got;
  do {
    got = ::read(report[0], codes, sizeof codes);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  pid_ = pid;
  if (got > 0) {
    error_ = std::string(stageText(codes[0])) + ": " + std::strerror(codes[1]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    ended_ = true;  // the child ends right after its report
    // A child ended by a signal gets 128 plus its number, so signal 9 gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

bool GameProcess::isRunning() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == 0) return true;
  // A waitpid error also counts as ended, but leaves exitCode_ as it was.
  ended_ = true;
  if (done == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}
