/*
 * Carries out the update workflow's requests on Linux, using the paths and names fixed in the
 * configuration at construction. Restarting and starting the game both launch a child process
 * through a member object, and a failure is written to the log. Being elevated simply means being
 * able to write the launcher's folder. The log is held by reference and must outlive this object.
 */
#include "launcher/LinuxLauncherSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "launcher/ElevatedRestart.h"
#include "launcher/InternetProbe.h"
#include "launcher/LogFile.h"
#include "ofAppRunner.h"
#include "platform/process/ProcessList.h"
#include "platform/x11/ProcessWindow.h"

namespace {

// The user's session folder (sound and session bus live there); pkexec clears
// the variable that names it, so it is found again by its usual place.
std::string sessionFolderOf(const GameUser& user) {
  const std::string folder = "/run/user/" + std::to_string(user.uid);
  struct stat info;
  // lstat does not follow a symbolic link, so only a real folder owned by the user is accepted,
  // such as /run/user/1000 for uid 1000. Otherwise the result is empty and the variable is left
  // out.
  if (::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == user.uid) return folder;
  return std::string();
}

}  // namespace

LinuxLauncherSystem::LinuxLauncherSystem(LinuxLauncherSystemConfig config, LogFile& log)
    : config_(std::move(config)), log_(log) {}

bool LinuxLauncherSystem::canWriteFolder(const std::string& folder) {
  // AT_EACCESS checks with the effective user id; the default would use the real one, which can
  // differ when rights were raised. Any error, a missing folder included, reads as not writable.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

bool LinuxLauncherSystem::isProcessElevated() { return canWriteFolder(config_.exeFolder); }

// The leading :: selects the free function; the unqualified name would find this member, which
// takes no argument.
bool LinuxLauncherSystem::hasInternetConnection() { return ::hasInternetConnection(config_.probeAddress); }

void LinuxLauncherSystem::restartElevated() {
  RestartRequest request;
  request.launcherExePath = config_.launcherExePath;
  request.ownPid = static_cast<std::uint32_t>(::getpid());
  request.alreadyElevated = isProcessElevated();
  request.programDataBase = config_.programDataBase;
  request.settingsPath = config_.settingsPath;
  const RestartCommand command = buildRestartCommand(request);
  // Clears an earlier attempt so that the restart can be requested again.
  if (restart_.started()) restart_.reset();
  if (!restart_.start(command.program, command.arguments, config_.exeFolder)) {
    log_.addLogMessage("Unable to restart the launcher: " + restart_.error());
  }
}

bool LinuxLauncherSystem::startGame() {
  GameUser user;
  std::string error;
  if (!resolveGameUser(std::getenv("PKEXEC_UID"), user, error)) {
    log_.addLogMessage("Unable to start the game: " + error);
    return false;
  }
  std::vector<std::string> environment;
  // The identity variables are set only when the game runs as a user other than this process's
  // own, as after pkexec.
  if (user.differsFromProcess()) {
    environment = {"HOME=" + user.home, "USER=" + user.name, "LOGNAME=" + user.name, "SHELL=" + user.shell};
    const std::string sessionFolder = sessionFolderOf(user);
    if (!sessionFolder.empty()) environment.push_back("XDG_RUNTIME_DIR=" + sessionFolder);
  }
  if (!config_.programDataBase.empty()) environment.push_back("TESMIRA_PROGRAMDATA=" + config_.programDataBase);
  const std::string program = config_.exeFolder + "/" + config_.gameExeName;
  if (!game_.start(program, config_.exeFolder, &user, environment)) {
    log_.addLogMessage("Unable to start the game: " + game_.error());
    return false;
  }
  return true;
}

bool LinuxLauncherSystem::isGameRunning() { return game_.isRunning(); }

// Searches by executable name, so it can also find a game that this launcher did not start,
// whereas isGameRunning() asks only about its own child.
std::vector<std::uint32_t> LinuxLauncherSystem::findGameProcessIds() { return findProcessIds(config_.gameExeName); }

bool LinuxLauncherSystem::processHasWindow(std::uint32_t pid) { return findProcessWindow(pid) != 0; }

void LinuxLauncherSystem::endProcess(int exitCode) { ofEndProcess(exitCode); }
