/*
 * Turns relative paths into paths under a process-wide root. The root is shared between threads,
 * so it is read and replaced under one mutex, and each lookup works on its own copy.
 */
#include "ofDataPath.h"

#include "ofPathResolve.h"

#include <unistd.h>

#include <mutex>

namespace {

std::mutex& rootMutex() {
  static std::mutex mutex;
  return mutex;
}

// A static inside a function exists from its first use, even during the start-up of other globals.
std::string& rootStorage() {
  static std::string root = "data/";
  return root;
}

std::string currentWorkingFolder() {
  std::string buffer(4096, '\0');
  if (::getcwd(&buffer[0], buffer.size()) == nullptr) return std::string();
  buffer.resize(buffer.find('\0'));
  return buffer;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void ofSetDataPathRoot(const std::string& root) {
  std::string normalized = ofNormalizePath(root);
  // ofToDataPath relies on this closing slash when it cuts off the last character.
  if (!normalized.empty() && normalized.back() != '/') normalized += '/';
  std::lock_guard<std::mutex> lock(rootMutex());
  rootStorage() = normalized;
}

std::string ofGetDataPathRoot() {
  std::lock_guard<std::mutex> lock(rootMutex());
  return rootStorage();
}

std::string ofToDataPath(const std::string& path, bool absolute) {
  std::string result = ofNormalizePath(path);
  if (!ofPathIsAbsolute(result)) {
    const std::string root = ofGetDataPathRoot();
    // "data/" written without its slash ("data") also counts as the root.
    const std::string rootNoSlash = root.empty() ? root : root.substr(0, root.size() - 1);
    // Avoids doubling the root: "a.png" becomes "data/a.png", which itself stays as it is.
    if (!startsWith(result, root) && result != rootNoSlash) result = root + result;
    if (absolute && !ofPathIsAbsolute(result)) {
      const std::string cwd = currentWorkingFolder();
      if (!cwd.empty()) result = ofNormalizePath(cwd + "/" + result);
    }
  }
  return ofResolvePath(result);
}
