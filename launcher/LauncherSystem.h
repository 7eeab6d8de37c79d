#pragma once
// What the update workflow asks of the operating system: its rights, the
// internet, restarting itself with raised rights, starting and watching the
// main program, and ending the process. The program uses the real system
// (LinuxLauncherSystem); tests put a scripted one in its place.

#include <cstdint>
#include <vector>

class LauncherSystem {
 public:
  virtual ~LauncherSystem() = default;

  // The launcher may change its own installation (it can write its folder).
  virtual bool isProcessElevated() = 0;
  // The launcher was started by hand, not by its own restart.
  virtual bool startedWithoutArguments() = 0;
  // The fixed probe address can be reached.
  virtual bool hasInternetConnection() = 0;

  // Starts the launcher again with raised rights; the new instance ends this
  // one. Nothing further happens here when the user refuses.
  virtual void restartElevated() = 0;

  // Starts the main program; false when it could not be started.
  virtual bool startGame() = 0;
  // The main program this launcher started is still running (an ended one
  // is reaped, so it never counts as running).
  virtual bool isGameRunning() = 0;
  // Ids of the running processes whose executable is the main program's.
  virtual std::vector<std::uint32_t> findGameProcessIds() = 0;
  // The process has a top-level window, shown or not.
  virtual bool processHasWindow(std::uint32_t pid) = 0;

  // Ends the process at once (the real system never returns).
  virtual void endProcess(int exitCode) = 0;
};
