#pragma once
// The main program as the launcher starts it: from an argument vector (never
// through a shell), in a given folder, as a given user, with none of the
// launcher's open files. Polling reaps it, so an ended program never counts
// as running. The program outlives the launcher.

#include <sys/types.h>

#include <string>
#include <vector>

#include "launcher/GameUser.h"

class GameProcess {
 public:
  GameProcess() = default;
  ~GameProcess();  // leaves a running program running
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Starts `program` without arguments in `workingFolder`, as `user` (the
  // process's own user when null). `environment` holds "NAME=value" entries
  // that replace or join the launcher's environment. False, with the reason
  // in error(), when the program could not be started (a second start
  // while one was started also fails).
  bool start(const std::string& program, const std::string& workingFolder, const GameUser* user,
             const std::vector<std::string>& environment);

  bool isRunning();
  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Exit code once ended: the code it returned, or 128 + signal number.
  int exitCode() const { return exitCode_; }
  const std::string& error() const { return error_; }

  // The launcher's environment with `changes` applied ("NAME=value" replaces NAME).
  static std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes);

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string error_;
};
