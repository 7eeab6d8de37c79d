/*
 * Turns a restart request into a program and its argument list, with the same launcher arguments
 * whether or not pkexec stands in front.
 */
#include "launcher/ElevatedRestart.h"

#include "launcher/HandOver.h"

RestartCommand buildRestartCommand(const RestartRequest& request) {
  RestartCommand command;
  std::vector<std::string> launcherArguments = {formatHandOverArgument(request.ownPid)};
  // An empty value leaves out its option as well, so no option is passed without a value.
  if (!request.programDataBase.empty()) {
    launcherArguments.push_back("--programdata");
    launcherArguments.push_back(request.programDataBase);
  }
  if (!request.settingsPath.empty()) {
    launcherArguments.push_back("--settings");
    launcherArguments.push_back(request.settingsPath);
  }
  if (request.alreadyElevated) {
    command.program = request.launcherExePath;
    command.arguments = launcherArguments;
  } else {
    command.program = kPkexecPath;
    // pkexec takes the program to run as its first argument and passes the rest on to it.
    command.arguments.push_back(request.launcherExePath);
    command.arguments.insert(command.arguments.end(), launcherArguments.begin(), launcherArguments.end());
  }
  return command;
}
