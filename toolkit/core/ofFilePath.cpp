/*
 * Splits, joins and completes path strings. The text helpers normalise their input with
 * ofNormalizePath first, so the two private finders can look for "/" alone. Absolute and
 * data-relative forms are handed to ofResolvePath and ofToDataPath, while the executable and
 * working folder come from the system and are empty when it gives no answer.
 */
#include "ofFilePath.h"

#include "ofDataPath.h"
#include "ofPathResolve.h"

#include <unistd.h>

#include <vector>

namespace {

// Index just past the last "/" of a normalised path (0 when none).
std::size_t nameStart(const std::string& normalized) {
  const std::size_t slash = normalized.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the extension's dot in a normalised path, npos when none.
std::size_t extensionDot(const std::string& normalized) {
  const std::size_t start = nameStart(normalized);
  const std::size_t dot = normalized.rfind('.');
  // The dot must lie past the first character of the name: in "a.b/c" it is at 1 with the name at
  // 4, and in "pics/.hidden" both are at 5, so neither has an extension.
  if (dot == std::string::npos || dot <= start) return std::string::npos;
  return dot;
}

}  // namespace

std::string ofFilePath::getFileExt(const std::string& path) {
  const std::string n = ofNormalizePath(path);
  const std::size_t dot = extensionDot(n);
  return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

std::string ofFilePath::removeExt(const std::string& path) {
  const std::string n = ofNormalizePath(path);
  const std::size_t dot = extensionDot(n);
  return dot == std::string::npos ? n : n.substr(0, dot);
}

std::string ofFilePath::getFileName(const std::string& path) {
  const std::string n = ofNormalizePath(path);
  return n.substr(nameStart(n));
}

std::string ofFilePath::getBaseName(const std::string& path) { return removeExt(getFileName(path)); }

std::string ofFilePath::getEnclosingDirectory(const std::string& path, bool bRelativeToData) {
  std::string n = bRelativeToData ? ofToDataPath(path) : ofNormalizePath(path);
  // Dropping the trailing slash makes "pics/sub/" count as the entry "sub" inside "pics/";
  // otherwise the folder would be returned as its own parent. The root has no parent and is
  // returned unchanged.
  if (n.size() > 1 && n.back() == '/') n.pop_back();
  if (n == "/") return n;
  return n.substr(0, nameStart(n));
}

std::string ofFilePath::join(const std::string& a, const std::string& b) {
  if (a.empty()) return ofNormalizePath(b);
  if (b.empty()) return ofNormalizePath(a);
  return ofNormalizePath(a + "/" + b);
}

std::string ofFilePath::addTrailingSlash(const std::string& path) {
  std::string n = ofNormalizePath(path);
  if (!n.empty() && n.back() != '/') n += '/';
  return n;
}

std::string ofFilePath::removeTrailingSlash(const std::string& path) {
  std::string n = ofNormalizePath(path);
  if (n.size() > 1 && n.back() == '/') n.pop_back();
  return n;
}

std::string ofFilePath::addLeadingSlash(const std::string& path) {
  const std::string n = ofNormalizePath(path);
  // An empty path becomes "/", unlike addTrailingSlash, which leaves it empty.
  return (!n.empty() && n[0] == '/') ? n : "/" + n;
}

std::string ofFilePath::getPathForDirectory(const std::string& path) { return addTrailingSlash(path); }

bool ofFilePath::isAbsolute(const std::string& path) { return ofPathIsAbsolute(path); }

std::string ofFilePath::getAbsolutePath(const std::string& path, bool bRelativeToData) {
  if (bRelativeToData) return ofToDataPath(path, true);
  const std::string n = ofNormalizePath(path);
  if (ofPathIsAbsolute(n)) return ofResolvePath(n);
  return ofResolvePath(join(getCurrentWorkingDirectory(), n));
}

std::string ofFilePath::getCurrentExePath() {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return std::string();
  // readlink writes no terminating zero, so the string is built from the returned length.
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string ofFilePath::getCurrentExeDir() {
  const std::string exe = getCurrentExePath();
  // Without an executable path the working folder stands in for it.
  if (exe.empty()) return addTrailingSlash(getCurrentWorkingDirectory());
  return exe.substr(0, nameStart(exe));
}

std::string ofFilePath::getCurrentWorkingDirectory() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return std::string();
  return std::string(buffer.data());
}
