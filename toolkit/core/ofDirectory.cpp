/*
 * Lists folders into memory and creates, tests and deletes them through std::filesystem, passing
 * error codes so that failures of those calls come back as false or an empty listing. An object
 * keeps two spellings of its folder: the caller's, used to build entry paths for other loaders,
 * and the resolved one, used for disk access. open sets both and drops the old listing; listDir
 * then fills files_ and names_, which match index by index and serve the per-entry getters.
 * Filters act only during that scan, so they must be set before it.
 */
#include "ofDirectory.h"

#include "ofFilePath.h"
#include "ofPathResolve.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace fs = std::filesystem;

namespace {

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    // Only A to Z change, so the result does not depend on the locale and the bytes of a
    // multi-byte UTF-8 character stay intact.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

ofDirectory::ofDirectory() = default;

ofDirectory::ofDirectory(const std::string& path) { open(path); }

void ofDirectory::open(const std::string& path) {
  reset();
  originalDirectory_ = ofFilePath::getPathForDirectory(path);
  // With "pics" and the root "data/", originalDirectory_ is "pics/" and this is "data/pics/"; the
  // trailing slash lets listDir append names directly.
  resolvedDirectory_ = ofFilePath::addTrailingSlash(ofResolveFilePath(path, true));
}

std::string ofDirectory::getAbsolutePath() const {
  return ofFilePath::addTrailingSlash(ofFilePath::getAbsolutePath(resolvedDirectory_, false));
}

bool ofDirectory::exists() const {
  std::error_code ec;
  return !resolvedDirectory_.empty() && fs::exists(resolvedDirectory_, ec);
}

bool ofDirectory::isDirectory() const {
  std::error_code ec;
  return !resolvedDirectory_.empty() && fs::is_directory(resolvedDirectory_, ec);
}

void ofDirectory::allowExt(const std::string& extension) {
  std::string ext = extension;
  // One leading dot is dropped, so ".PNG" and "png" both store "png".
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  extensions_.push_back(lowerAscii(ext));
}

void ofDirectory::setShowHidden(bool showHidden) { showHidden_ = showHidden; }

std::size_t ofDirectory::listDir(const std::string& path) {
  open(path);
  return listDir();
}

std::size_t ofDirectory::listDir() {
  files_.clear();
  names_.clear();
  std::error_code ec;
  if (!fs::is_directory(resolvedDirectory_, ec)) return 0;

  std::vector<std::string> names;
  // Incrementing with an error code avoids an exception; a failure midway ends the loop, and the
  // names read so far are still listed.
  for (fs::directory_iterator it(resolvedDirectory_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!showHidden_ && !name.empty() && name[0] == '.') continue;
    if (!extensions_.empty()) {
      const std::string ext = lowerAscii(ofFilePath::getFileExt(name));
      if (std::find(extensions_.begin(), extensions_.end(), ext) == extensions_.end()) continue;
    }
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    ofFile file;
    // Reference mode only records the two paths, so listing neither opens nor creates an entry.
    file.openResolved(originalDirectory_ + name, resolvedDirectory_ + name, ofFile::Reference);
    files_.push_back(file);
  }
  names_ = std::move(names);
  return files_.size();
}

std::string ofDirectory::getName(std::size_t i) const { return i < names_.size() ? names_[i] : std::string(); }

std::string ofDirectory::getPath(std::size_t i) const { return i < files_.size() ? files_[i].path() : std::string(); }

std::string ofDirectory::getAbsolutePath(std::size_t i) const {
  return i < files_.size() ? files_[i].getAbsolutePath() : std::string();
}

bool ofDirectory::isEntryDirectory(std::size_t i) const { return i < files_.size() && files_[i].isDirectory(); }

ofFile ofDirectory::getFile(std::size_t i) const { return i < files_.size() ? files_[i] : ofFile(); }

void ofDirectory::sort() {
  std::vector<std::size_t> order(files_.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are sorted rather than names, so that the same permutation can be applied to files_
  // and names_ and keep them matched.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return names_[a] < names_[b]; });
  std::vector<ofFile> files;
  std::vector<std::string> names;
  for (std::size_t i : order) {
    files.push_back(files_[i]);
    names.push_back(names_[i]);
  }
  files_ = std::move(files);
  names_ = std::move(names);
}

// Extensions and the hidden setting survive, so filters chosen before open or listDir(path) still
// apply.
void ofDirectory::reset() {
  files_.clear();
  names_.clear();
}

bool ofDirectory::createDirectory(const std::string& path, bool bRelativeToData, bool recursive) {
  const fs::path target = ofResolveFilePath(path, bRelativeToData);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return true;
  if (recursive) {
    fs::create_directories(target, ec);
  } else {
    fs::create_directory(target, ec);
  }
  // The disk is asked again because the create calls also return false when the folder already
  // exists, for instance when another process made it meanwhile.
  return fs::is_directory(target, ec);
}

bool ofDirectory::doesDirectoryExist(const std::string& path, bool bRelativeToData) {
  std::error_code ec;
  return fs::is_directory(ofResolveFilePath(path, bRelativeToData), ec);
}

bool ofDirectory::isDirectoryEmpty(const std::string& path, bool bRelativeToData) {
  std::error_code ec;
  const fs::path target = ofResolveFilePath(path, bRelativeToData);
  // A missing folder gives false too, so false does not prove that there are entries.
  return fs::is_directory(target, ec) && fs::is_empty(target, ec);
}

bool ofDirectory::removeDirectory(const std::string& path, bool deleteIfNotEmpty, bool bRelativeToData) {
  const fs::path target = ofResolveFilePath(path, bRelativeToData);
  std::error_code ec;
  if (!fs::is_directory(target, ec)) return false;
  if (deleteIfNotEmpty) {
    fs::remove_all(target, ec);
  } else {
    fs::remove(target, ec);  // fails on a non-empty folder
  }
  return !ec && !fs::exists(target, ec);
}
