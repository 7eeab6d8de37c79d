/*
 * Derives the launcher's folders by plain text handling, without touching the disk. Trailing
 * slashes are removed once, in make(), so the other methods can append "/name" directly.
 */
#include "launcher/LauncherFolders.h"

namespace {

// Stops at one character, so "/" stays the root instead of becoming empty.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

LauncherFolders LauncherFolders::make(const std::string& exeFolder, const std::string& workFolder) {
  LauncherFolders folders;
  folders.exeFolder = withoutTrailingSlash(exeFolder);
  folders.workFolder = withoutTrailingSlash(workFolder);
  return folders;
}

std::string LauncherFolders::parentFolder() const { return parentOf(exeFolder); }

std::string LauncherFolders::stagingFolder() const { return exeFolder + "/data/update"; }

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string parentOf(const std::string& path) {
  // "/opt/launcher" gives "/opt", "/launcher" gives "/", and a bare "launcher" gives ".".
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
