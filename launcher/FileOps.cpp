/*
 * Wraps POSIX file calls into operations that report failure by their return value. Replacing
 * content goes through a temporary file in the target's folder, which gets its permissions and is
 * flushed before a rename puts it in place. Removal and listing work relative to an open folder
 * descriptor, so a path changed meanwhile cannot lead them elsewhere. The helpers in the unnamed
 * namespace do the copying and the recursion, while the public functions check the kind of the
 * path first where it matters.
 */
#include "launcher/FileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "launcher/LauncherFolders.h"

namespace fileops {

namespace {

// "a/b/" names the same folder as "a/b", but the system resolves a link at
// "b" for the first form; every call here takes the second.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // The loop stops at one character, so "/" stays "/", while "a//" becomes "a".
  return path;
}

EntryKind kindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISLNK(mode)) return EntryKind::Link;
  return EntryKind::Other;
}

// write() may take fewer bytes than asked, so the loop goes on from `done` until the whole block
// is out.
bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A new, empty file under a unique temporary name beside `target`.
int openTemporaryBeside(const std::string& target, std::string& temporary) {
  // mkstemp replaces the six X in place, so the caller's string holds the real name afterwards.
  // The file starts with mode 0600, which is why callers set the final mode themselves.
  temporary = target + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

bool copyFileThenRename(const std::string& from, const std::string& to, int mode) {
  const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return false;
  struct stat info;
  // The check is made on the open descriptor, so it concerns the very file that is read below.
  if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(in);
    return false;
  }
  std::string temporary;
  const int out = openTemporaryBeside(to, temporary);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!writeAll(out, buffer, static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  // A negative mode means the copy keeps the source's own permission bits.
  const mode_t finalMode = mode >= 0 ? static_cast<mode_t>(mode) : (info.st_mode & 07777);
  // The data is flushed before the rename, so that after a crash the target's name does not stand
  // for content that was not yet stored.
  ok = ok && ::fchmod(out, finalMode) == 0 && ::fsync(out) == 0;
  // close() stands first so that it runs even when an earlier step failed; its own error also
  // counts as a failed copy.
  ok = (::close(out) == 0) && ok;
  ::close(in);
  // The source is unlinked after the copy has taken its place, so a failure before that leaves its
  // content available.
  if (ok && ::rename(temporary.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

// Removes everything inside the open folder `dirFd`, then closes it.
bool removeContents(int dirFd) {
  // On success the stream owns the descriptor and closedir() closes it; on failure it is still
  // ours to close.
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return false;
  }
  bool ok = true;
  // The names are collected before anything is deleted, because removing entries during readdir()
  // leaves open which ones it still returns.
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.push_back(name);
  }
  for (const std::string& name : names) {
    struct stat info;
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      // A failed entry does not end the loop: the others are still removed, and the result tells
      // that the folder is not empty.
      ok = false;
      continue;
    }
    if (S_ISDIR(info.st_mode)) {
      // If the folder is swapped for a link after the fstatat above, O_NOFOLLOW makes this open
      // fail instead of leading outside the tree.
      const int child = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child < 0 || !removeContents(child) || ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
    } else if (::unlinkat(dirFd, name.c_str(), 0) != 0) {
      ok = false;
    }
  }
  ::closedir(dir);  // closes dirFd
  return ok;
}

}  // namespace

EntryKind kindOf(const std::string& givenPath) {
  const std::string path = withoutTrailingSlash(givenPath);
  struct stat info;
  // Any lstat failure counts as Missing, including a parent folder that may not be searched.
  if (::lstat(path.c_str(), &info) != 0) return EntryKind::Missing;
  return kindOfMode(info.st_mode);
}

bool isFolder(const std::string& path) { return kindOf(path) == EntryKind::Folder; }

bool createFolders(const std::string& givenPath) {
  const std::string path = withoutTrailingSlash(givenPath);
  if (path.empty()) return false;
  struct stat info;
  // stat() follows links here, so an existing link to a folder is accepted as the folder, unlike
  // in isFolder.
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = parentOf(path);
  // Parents are made first, by recursion that ends at an existing folder or when parentOf gives
  // back the path itself or ".".
  if (parent != path && parent != "." && !createFolders(parent)) return false;
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  // Another process may have made the folder since the check above; that counts as success if it
  // is a folder.
  return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int permissionsOf(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

bool moveReplacing(const std::string& from, const std::string& to, int mode) {
  struct stat info;
  if (::lstat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // The mode is set before the rename, so the file does not appear at its new place with the old
  // permissions.
  if (mode >= 0 && static_cast<mode_t>(mode) != (info.st_mode & 07777)) {
    if (::chmod(from.c_str(), static_cast<mode_t>(mode)) != 0) return false;
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  // Copying helps only across file systems; any other rename error would not be cured by it.
  if (errno != EXDEV) return false;
  return copyFileThenRename(from, to, mode);
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool removeTree(const std::string& givenPath) {
  const std::string path = withoutTrailingSlash(givenPath);
  struct stat info;
  // A folder that is already missing counts as removed.
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool emptied = removeContents(fd);
  return emptied && ::rmdir(path.c_str()) == 0;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, mode_t mode) {
  std::string temporary;
  const int fd = openTemporaryBeside(path, temporary);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // The rename is the moment the new content becomes visible; until then readers of `path` see the
  // old file.
  if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool listFolder(const std::string& givenPath, std::vector<ListedItem>& items) {
  const std::string path = withoutTrailingSlash(givenPath);
  items.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;  // ".", ".." and hidden items
    struct stat info;
    // An item that vanishes between readdir() and this call is left out, without failing the
    // listing.
    if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    items.push_back({name, kindOfMode(info.st_mode)});
  }
  ::closedir(dir);
  return true;
}

int openSharedLog(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0664);
  if (fd < 0) return -1;
  struct stat info;
  // The umask may have reduced the 0664 given to open(), so the bits are set again, but just by
  // the owner. A failure is ignored, since the log can be written all the same.
  if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 0777) != 0664) ::fchmod(fd, 0664);
  return fd;
}

}  // namespace fileops
