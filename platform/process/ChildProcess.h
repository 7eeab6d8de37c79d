#pragma once
// A program this process started: spawned from an argument vector (never
// through a shell), polled without blocking and reaped, so a child that ended
// never counts as running.

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // leaves a running child running; reaps an ended one
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `program` with `arguments` (argv[1..]) in `workingFolder` (the
  // current one when empty). Returns false, with the reason in error(),
  // when the program cannot be started.
  bool start(const std::string& program, const std::vector<std::string>& arguments = {},
             const std::string& workingFolder = {});

  // True while the child runs; reaps it once it has ended.
  bool isRunning();
  // Waits for the end for at most `timeoutMs` (negative: no limit); true once ended.
  bool wait(int timeoutMs = -1);
  // Asks the child to end (SIGTERM), then ends it (SIGKILL) after `graceMs`.
  void end(int graceMs = 1000);

  // Forgets an ended child (reaping it first), so started() is false again.
  void reset();

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // Exit code once ended: the code it returned, or 128 + signal number.
  int exitCode() const { return exitCode_; }
  const std::string& error() const { return error_; }

 private:
  bool reap(bool block);

  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string error_;
};
