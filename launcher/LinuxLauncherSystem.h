#pragma once
// The launcher's system operations on Linux:
//
//   - raised rights mean the launcher can write its own folder;
//   - the internet probe is one TCP connection to the probe address;
//   - the restart goes through pkexec (see ElevatedRestart.h);
//   - the main program is "<launcher folder>/<game executable name>",
//     started in the launcher's folder as the user who started the launcher,
//     never as root on behalf of someone else;
//   - the main program counts as running under its executable's name, and as
//     having a window once a window carries its process id (_NET_WM_PID).

#include <cstdint>
#include <string>
#include <vector>

#include "launcher/GameProcess.h"
#include "launcher/LauncherSystem.h"
#include "platform/process/ChildProcess.h"

class LogFile;

struct LinuxLauncherSystemConfig {
  std::string launcherExePath;
  std::string exeFolder;
  std::string gameExeName = "Tesmira";
  std::string probeAddress;
  bool startedWithoutArguments = true;
  std::string programDataBase;  // handed to the restarted launcher and to the main program
  std::string settingsPath;     // handed to the restarted launcher
};

class LinuxLauncherSystem : public LauncherSystem {
 public:
  LinuxLauncherSystem(LinuxLauncherSystemConfig config, LogFile& log);

  bool isProcessElevated() override;
  bool startedWithoutArguments() override { return config_.startedWithoutArguments; }
  bool hasInternetConnection() override;
  void restartElevated() override;
  bool startGame() override;
  bool isGameRunning() override;
  std::vector<std::uint32_t> findGameProcessIds() override;
  bool processHasWindow(std::uint32_t pid) override;
  [[noreturn]] void endProcess(int exitCode) override;

  // Whether the process may write `folder` (with its effective rights).
  static bool canWriteFolder(const std::string& folder);

 private:
  LinuxLauncherSystemConfig config_;
  LogFile& log_;
  ChildProcess restart_;
  GameProcess game_;
};
