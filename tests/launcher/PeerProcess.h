#pragma once
// Runs a loopback test peer (a Python script under tests/launcher/peers/) as
// a child process. The peer binds port 0, writes "PORT <n>" as its first line
// and serves until it is stopped; the test reads the port from that line.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/BuildFolders.h"

extern char** environ;

class PeerProcess {
 public:
  // Starts /usr/bin/python3 with the script (relative to the peers folder) and
  // the arguments; waits for the port line.
  PeerProcess(const std::string& script, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> words = {"/usr/bin/python3", std::string(TESMIRA_SOURCE_DIR) + "/tests/launcher/peers/" + script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    output_ = fdopen(pipeEnds[0], "r");
    char line[256];
    if (pid_ > 0 && output_ && std::fgets(line, sizeof line, output_)) {
      std::sscanf(line, "PORT %d", &port_);
    }
  }
  ~PeerProcess() { stop(); }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  int port() const { return port_; }
  bool running() const { return pid_ > 0 && port_ > 0; }

  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (output_) {
      std::fclose(output_);
      output_ = nullptr;
    }
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* output_ = nullptr;
};
