/*
 * Starts a program with fork and exec and follows it until it has ended. Both polling and waiting
 * go through one reaping step, which records the end and the exit code once and afterwards answers
 * from the stored state. Signals are sent only after a fresh check that the child still runs,
 * because a reaped process id may be reused by the system.
 */
#include "platform/process/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) reap(false);
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder) {
  error_.clear();
  // isRunning() reaps a child that ended unnoticed, so the object can be started again without
  // reset().
  if (pid_ > 0 && !ended_ && isRunning()) {
    error_ = "already running";
    return false;
  }
  pid_ = -1;
  ended_ = false;
  exitCode_ = -1;

  // The pointers borrow from `program` and `arguments`; the list is built before fork so that the
  // child need not allocate memory.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The exec error travels back through a close-on-exec pipe: it stays
  // silent when exec succeeds and carries errno when it fails.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    error_ = std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) {
      int e = errno;
      ssize_t ignored = write(report[1], &e, sizeof e);
      (void)ignored;
      // _exit skips the exit handlers and stdio buffers copied from the parent.
      _exit(127);
    }
    execv(program.c_str(), argv.data());
    int e = errno;
    ssize_t ignored = write(report[1], &e, sizeof e);
    (void)ignored;
    _exit(127);
  }
  // While the parent held this write end open, the read below would never see the end of the pipe.
  close(report[1]);
  int childErrno = 0;
  ssize_t n;
  do {
    n = read(report[0], &childErrno, sizeof childErrno);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  pid_ = child;
  // A whole int means chdir or exec failed; a successful exec closes the pipe and gives 0 bytes.
  // The failed child is reaped at once, leaving no zombie.
  if (n == static_cast<ssize_t>(sizeof childErrno)) {
    reap(true);
    error_ = std::strerror(childErrno);
    pid_ = -1;
    return false;
  }
  return true;
}

bool ChildProcess::reap(bool block) {
  if (pid_ <= 0 || ended_) return ended_;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == pid_) {
    ended_ = true;
    if (WIFEXITED(status))
      exitCode_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
      exitCode_ = 128 + WTERMSIG(status);
  } else if (r < 0 && errno == ECHILD) {
    // The exit code is unknown in this case and stays -1.
    ended_ = true;  // reaped elsewhere: it is gone either way
  }
  return ended_;
}

bool ChildProcess::isRunning() {
  if (pid_ <= 0) return false;
  return !reap(false);
}

bool ChildProcess::wait(int timeoutMs) {
  if (pid_ <= 0) return true;
  if (timeoutMs < 0) return reap(true);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!reap(false)) {
    // Checked after a poll, so a time-out of 0 still polls once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void ChildProcess::reset() {
  if (pid_ > 0 && !ended_) reap(false);
  pid_ = -1;
  ended_ = false;
  exitCode_ = -1;
  error_.clear();
}

void ChildProcess::end(int graceMs) {
  if (!isRunning()) return;
  kill(pid_, SIGTERM);
  if (!wait(graceMs)) {
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, hence the wait without a limit.
    wait(-1);
  }
}
