#include "platform/process/SingleInstance.h"

#include "platform/process/ProcessList.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

SingleInstance::SingleInstance(const std::string& executableName) {
  const char* dir = std::getenv("TESMIRA_LOCK_DIR");
  std::string path = std::string((dir && *dir) ? dir : "/tmp") + "/tesmira-" + executableName + ".lock";
  // O_NOFOLLOW: a link planted under the lock's name must not redirect us.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ >= 0) {
    struct stat st;
    if (fstat(fd_, &st) == 0 && st.st_uid == geteuid()) fchmod(fd_, 0666);  // other users lock it too
    int r;
    do {
      r = flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    another_ = (r != 0);
    return;
  }
  // No lock file to be had: the process count decides, as it would without one.
  another_ = findProcessIds(executableName).size() > 1;
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);
}
