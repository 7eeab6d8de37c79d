/*
 * Puts staged files in their final places, one entry at a time. For each entry it makes the
 * folder, checks the staged file, works out the permissions and tries a direct replacement; only
 * when that fails is the installed file renamed and the move tried again. The names moved aside
 * are gathered in a RenameList, written once after the loop.
 */
#include "launcher/UpdateInstaller.h"

#include <cstdio>

#include "launcher/FileOps.h"
#include "launcher/LogFile.h"
#include "launcher/RenameList.h"

namespace {

std::string fileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

UpdateInstaller::UpdateInstaller(InstallContext context, LogFile& log) : context_(std::move(context)), log_(log) {}

bool UpdateInstaller::isExecutableName(const std::string& localPath) const {
  const std::string name = fileNameOf(localPath);
  // The slash in front belongs to the test: "/opt/x/lab/lab" matches, "/opt/x/mylab/lab" does not.
  return name == context_.gameExeName || name == fileNameOf(context_.launcherExePath) ||
         endsWith(localPath, "/lab/lab");
}

int UpdateInstaller::permissionsFor(const std::string& localPath, const std::string& stagingPath) const {
  // An installed file decides its own permissions, even when its name is that of an executable.
  if (fileops::kindOf(localPath) == fileops::EntryKind::File) return fileops::permissionsOf(localPath);
  if (!isExecutableName(localPath)) return -1;
  const int staged = fileops::permissionsOf(stagingPath);
  if (staged < 0) return -1;
  // Shifting the read bits right by two gives the execute bits: 0644 becomes 0755, and 0640
  // becomes 0750.
  return staged | ((staged & 0444) >> 2);  // execute wherever read is allowed
}

bool UpdateInstaller::removeStagingFolder() { return fileops::removeTree(context_.folders.stagingFolder()); }

bool UpdateInstaller::installDownloadedFiles(const std::vector<UpdateFileEntry>& installList, bool& needRestart) {
  needRestart = false;
  RenameList movedAside;
  for (const UpdateFileEntry& entry : installList) {
    const std::string folder = parentOf(entry.localPath);
    if (!fileops::isFolder(folder) && !fileops::createFolders(folder)) {
      log_.addLogMessage("Unable to create dir: " + folder + "/");
      return false;
    }
    // Without a staged file there is nothing to put in place: never move the
    // installed file aside for it.
    if (fileops::kindOf(entry.stagingPath) != fileops::EntryKind::File) {
      log_.addLogMessage("failed to move file: " + entry.localPath);
      return false;
    }
    // Has to be worked out before the installed file is renamed below; afterwards its permissions
    // could no longer be read at localPath.
    const int mode = permissionsFor(entry.localPath, entry.stagingPath);
    if (fileops::moveReplacing(entry.stagingPath, entry.localPath, mode)) continue;

    log_.addLogMessage("unable to replace file, will rename it: " + entry.localPath);
    needRestart = true;
    const std::string asidePath = entry.localPath + "_old";
    movedAside.add(asidePath);
    // The result is kept because only a file that was really renamed can be put back if the second
    // move fails.
    const bool movedOldAside = std::rename(entry.localPath.c_str(), asidePath.c_str()) == 0;
    if (!fileops::moveReplacing(entry.stagingPath, entry.localPath, mode)) {
      log_.addLogMessage("failed to move file: " + entry.localPath);
      // Put the installed file back rather than leave its place empty.
      if (movedOldAside && fileops::kindOf(entry.localPath) == fileops::EntryKind::Missing) {
        std::rename(asidePath.c_str(), entry.localPath.c_str());
      }
      return false;
    }
  }
  if (needRestart) {
    const std::string listPath = context_.folders.workFile("rename.xml");
    if (!movedAside.save(listPath)) {
      log_.addLogMessage("Unable to write " + listPath);
      return false;
    }
    return true;
  }
  // Reached only when each file was replaced directly, so nothing is left in the staging folder
  // that a restart would need.
  removeStagingFolder();
  return true;
}
