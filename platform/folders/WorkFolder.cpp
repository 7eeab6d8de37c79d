#include "platform/folders/WorkFolder.h"

#include "ofProcessEnd.h"
#include "platform/dialogs.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kSuffix = "Quarn Games/Tesmira/";

bool isDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: true when the whole path exists as a folder afterwards.
bool makeFolders(const std::string& path) {
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    partial = path.substr(0, pos);
    if (partial.empty() || isDirectory(partial)) continue;
    if (mkdir(partial.c_str(), 0775) != 0 && errno != EEXIST) return false;
  }
  return isDirectory(path);
}

}  // namespace

std::string getWorkFolderPath() {
  const char* base = std::getenv("TESMIRA_PROGRAMDATA");
  std::string root = (base && *base) ? base : "/var/lib";
  if (root.back() != '/') root += '/';
  return root + kSuffix;
}

bool setFullAccess(const std::string& path) {
  const char* groupName = std::getenv("TESMIRA_GROUP");
  if (!groupName || !*groupName) groupName = "users";
  if (struct group* g = getgrnam(groupName)) {
    // Not being a member of that group is not an error: the folder then
    // keeps the creator's group, which still shares it with that group.
    if (chown(path.c_str(), static_cast<uid_t>(-1), g->gr_gid) != 0) {
      std::fprintf(stderr, "working folder: group '%s' not set on %s\n", groupName, path.c_str());
    }
  }
  return chmod(path.c_str(), 02775) == 0;
}

void createWorkFolder() {
  std::string path = getWorkFolderPath();
  if (isDirectory(path)) return;
  if (!makeFolders(path.substr(0, path.size() - 1))) {
    platform::showMessageBox("Не удалось создать рабочую папку!", "Ошибка", platform::DialogIcon::Error);
    ofEndProcess(1);
  }
  if (!setFullAccess(path)) {
    platform::showMessageBox("Не удалось задать разрешения для рабочей папки!", "Предупреждение",
                             platform::DialogIcon::Warning);
  }
}
