/*
 * Keeps the list of files renamed out of the way with the ending "_old" and deletes such files
 * later. toXml() and save() write the list as plain file_to_rename elements, the same form that
 * removeMovedAsideFiles() reads back from rename.xml in the work folder. Each listed path must
 * pass isMovedAsideName() before it is deleted. The launcher's own old executable is handled
 * separately, without the list.
 */
#include "launcher/RenameList.h"

#include "launcher/ClientPath.h"
#include "launcher/FileOps.h"
#include "launcher/LogFile.h"
#include "ofxXmlSettings.h"

namespace {

const std::string kSuffix = "_old";
const std::string kElement = "file_to_rename";

}  // namespace

std::string RenameList::toXml() const {
  ofxXmlSettings xml;
  for (const std::string& path : paths_) xml.addValue(kElement, path);
  return xml.toString();
}

bool RenameList::save(const std::string& path) const { return fileops::writeFileAtomically(path, toXml(), 0644); }

bool RenameList::isMovedAsideName(const std::string& path, const LauncherFolders& folders) {
  if (path.size() <= kSuffix.size() || path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return false;
  }
  const std::string original = path.substr(0, path.size() - kSuffix.size());
  // Refuses a file named just "_old": "/a/b/_old" leaves "/a/b/", which names no original file.
  if (original.empty() || original.back() == '/') return false;
  // The folder above the launcher's folder holds the launcher's folder too.
  return isConfinedBelow(path, folders.parentFolder()) || isConfinedBelow(path, folders.workFolder);
}

void RenameList::removeMovedAsideFiles(const LauncherFolders& folders, LogFile& log) {
  const std::string listPath = folders.workFile("rename.xml");
  if (fileops::kindOf(listPath) == fileops::EntryKind::Missing) return;
  ofxXmlSettings xml;
  if (fileops::kindOf(listPath) == fileops::EntryKind::File && xml.loadFile(listPath)) {
    const int count = xml.getNumTags(kElement);
    for (int i = 0; i < count; ++i) {
      const std::string path = xml.getValue(kElement, std::string(), i);
      log.addLogMessage("Found old file, will remove it: " + path);
      if (isMovedAsideName(path, folders)) {
        fileops::removeFile(path);  // a failure is ignored: nothing else to do about it
      } else {
        log.addLogMessage("Not a moved-aside file of this installation, kept: " + path);
      }
    }
  }
  // The list goes even if it could not be read or some files stayed, so entries are not tried
  // again on the next run.
  fileops::removeFile(listPath);
}

void RenameList::removeOldLauncherExecutable(const std::string& launcherExePath, LogFile& log) {
  // The name is derived from the launcher's own path, so no list entry or folder check is needed.
  const std::string oldExe = launcherExePath + kSuffix;
  if (fileops::kindOf(oldExe) == fileops::EntryKind::Missing) return;
  log.addLogMessage("Found old exe, will remove it");
  fileops::removeFile(oldExe);
}
