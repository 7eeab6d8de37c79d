#pragma once
// Starting the launcher again with the rights to change its installation.
//
// Without those rights the new instance goes through pkexec, which asks an
// administrator's consent under the polkit action shipped with the launcher
// (it lets the new instance reach the user's display). pkexec clears the
// environment, so the working folder's base and the settings file travel
// as arguments. An instance that already has the rights (after it replaced
// itself, say) starts the new one directly with the same arguments.

#include <cstdint>
#include <string>
#include <vector>

struct RestartRequest {
  std::string launcherExePath;  // the launcher's own file
  std::uint32_t ownPid = 0;     // handed over, so the new instance ends this one
  bool alreadyElevated = false;
  std::string programDataBase;  // TESMIRA_PROGRAMDATA, or its default
  std::string settingsPath;     // the settings file in use
};

struct RestartCommand {
  std::string program;
  std::vector<std::string> arguments;  // argv[1..]
};

constexpr const char* kPkexecPath = "/usr/bin/pkexec";

RestartCommand buildRestartCommand(const RestartRequest& request);
