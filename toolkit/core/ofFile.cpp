/*
 * Resolves paths and carries out file operations on them: opening, reading, writing, copying,
 * moving and deleting. An ofFile holds no open stream; it stores the original path, the resolved
 * path and a mode, and each read or write opens the file afresh. The open variants differ only in
 * how they resolve the path before openResolved stores it and prepares the file for the mode.
 * Copies and moves, static or per object, all end in transfer. Failures of the filesystem calls
 * are reported through return values, since these use error codes.
 */
#include "ofFile.h"

#include "ofDataPath.h"
#include "ofFilePath.h"
#include "ofPathResolve.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string ofResolveFilePath(const std::string& path, bool bRelativeToData) {
  return bRelativeToData ? ofToDataPath(path) : ofResolvePath(path);
}

namespace {

// Where a copy or move of `from` lands for the destination `to`.
fs::path destinationFor(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // An existing folder as destination receives the source under its own name: "a/x.png" copied to
  // the folder "b" lands at "b/x.png".
  if (fs::is_directory(to, ec)) return to / from.filename();
  return to;
}

// Shared by copy and move. Missing parent folders of the destination are not created, so the
// operation then fails.
bool transfer(const std::string& from, const std::string& to, bool bRelativeToData, bool overwrite, bool move) {
  const fs::path source = ofResolveFilePath(from, bRelativeToData);
  std::error_code ec;
  if (!fs::exists(source, ec)) return false;
  const fs::path target = destinationFor(source, ofResolveFilePath(to, bRelativeToData));
  // Source and target being the same file counts as success. This test must come before the
  // overwrite step, which would otherwise delete the source.
  if (fs::equivalent(source, target, ec)) return true;
  if (fs::exists(target, ec)) {
    if (!overwrite) return false;
    // Clears the way for rename and copy. A folder in the target's place goes with all its
    // contents, so folders are replaced, not merged.
    fs::remove_all(target, ec);
    if (ec) return false;
  }
  if (move) {
    fs::rename(source, target, ec);
    if (!ec) return true;
    // Another file system: copy, then remove the source.
    ec.clear();
  }
  fs::copy(source, target, fs::copy_options::recursive, ec);
  if (ec) return false;
  // Reached only after a complete copy. If the removal fails, the result is false although the
  // copy is in place.
  if (move) fs::remove_all(source, ec);
  return !ec;
}

}  // namespace

ofFile::ofFile() = default;

ofFile::ofFile(const std::string& path, Mode mode, bool binary) { open(path, mode, binary); }

bool ofFile::open(const std::string& path, Mode mode, bool /*binary*/) {
  return openResolved(path, ofToDataPath(path), mode);
}

bool ofFile::openFromCWD(const std::string& path, Mode mode, bool /*binary*/) {
  return openResolved(path, ofResolvePath(path), mode);
}

bool ofFile::openResolved(const std::string& original, const std::string& resolved, Mode mode) {
  // The paths and mode are stored before any check, so they stay set even when opening returns
  // false.
  originalPath_ = original;
  resolvedPath_ = resolved;
  mode_ = mode;
  switch (mode) {
    case Reference:
      return true;
    case ReadOnly:
      return isFile();
    case ReadWrite:
      if (!isFile()) {
        // Append mode creates a missing file without truncating; the stream closes again at the
        // end of this block.
        std::ofstream create(resolvedPath_, std::ios::binary | std::ios::app);
        return static_cast<bool>(create);
      }
      return true;
    case WriteOnly: {
      // An existing file is emptied here, at opening, before writeFromBuffer is ever called.
      std::ofstream create(resolvedPath_, std::ios::binary | std::ios::trunc);
      return static_cast<bool>(create);
    }
    case Append: {
      std::ofstream create(resolvedPath_, std::ios::binary | std::ios::app);
      return static_cast<bool>(create);
    }
  }
  return false;
}

std::string ofFile::getAbsolutePath() const {
  if (resolvedPath_.empty()) return std::string();
  return ofFilePath::getAbsolutePath(resolvedPath_, false);
}

std::string ofFile::getFileName() const { return ofFilePath::getFileName(resolvedPath_); }

std::string ofFile::getBaseName() const { return ofFilePath::getBaseName(resolvedPath_); }

std::string ofFile::getExtension() const { return ofFilePath::getFileExt(resolvedPath_); }

std::string ofFile::getEnclosingDirectory() const { return ofFilePath::getEnclosingDirectory(resolvedPath_, false); }

bool ofFile::exists() const {
  std::error_code ec;
  return !resolvedPath_.empty() && fs::exists(resolvedPath_, ec);
}

bool ofFile::isFile() const {
  std::error_code ec;
  return !resolvedPath_.empty() && fs::is_regular_file(resolvedPath_, ec);
}

bool ofFile::isDirectory() const {
  std::error_code ec;
  return !resolvedPath_.empty() && fs::is_directory(resolvedPath_, ec);
}

std::uint64_t ofFile::getSize() const {
  std::error_code ec;
  const auto size = fs::file_size(resolvedPath_, ec);
  // A missing file also reports 0, so use exists to tell it from an empty one.
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

fs::file_time_type ofFile::getLastWriteTime() const {
  std::error_code ec;
  const fs::file_time_type time = fs::last_write_time(resolvedPath_, ec);
  // The earliest representable time stands for failure, so an unreadable file never compares as
  // newer than another.
  return ec ? fs::file_time_type::min() : time;
}

ofBuffer ofFile::readToBuffer() const {
  std::ifstream in(resolvedPath_, std::ios::binary);
  ofBuffer buffer;
  // If the file cannot be opened, the default-constructed buffer is returned with no other sign of
  // failure.
  if (in) buffer.set(in);
  return buffer;
}

bool ofFile::writeFromBuffer(const ofBuffer& buffer) {
  if (resolvedPath_.empty()) return false;
  // Outside Append mode each call replaces the whole content: writing "ab" and then "c" leaves
  // "c".
  const auto flags = std::ios::binary | (mode_ == Append ? std::ios::app : std::ios::trunc);
  std::ofstream out(resolvedPath_, flags);
  if (!out) return false;
  out.write(buffer.getData(), static_cast<std::streamsize>(buffer.size()));
  // Closing before the check flushes buffered data, so a write error that only shows at that point
  // still gives false.
  out.close();
  return !out.fail();
}

bool ofFile::remove(bool recursive) {
  std::error_code ec;
  if (resolvedPath_.empty() || !fs::exists(resolvedPath_, ec)) return false;
  // On error remove_all returns the largest uintmax_t value, which passes the "> 0" test, so the
  // error code has to be checked as well.
  if (recursive) return fs::remove_all(resolvedPath_, ec) > 0 && !ec;
  return fs::remove(resolvedPath_, ec) && !ec;
}

bool ofFile::copyTo(const std::string& path, bool bRelativeToData, bool overwrite) const {
  // Both paths are already resolved here; passing false keeps the data root from being applied a
  // second time.
  return copyFromTo(resolvedPath_, ofResolveFilePath(path, bRelativeToData), false, overwrite);
}

bool ofFile::moveTo(const std::string& path, bool bRelativeToData, bool overwrite) {
  const std::string target = ofResolveFilePath(path, bRelativeToData);
  if (!moveFromTo(resolvedPath_, target, false, overwrite)) return false;
  const std::string landed = destinationFor(resolvedPath_, target).string();
  originalPath_ = landed;
  resolvedPath_ = landed;
  return true;
}

bool ofFile::doesFileExist(const std::string& path, bool bRelativeToData) {
  if (path.empty()) return false;
  std::error_code ec;
  // Folders count as existing too; isFile is the test for regular files.
  return fs::exists(ofResolveFilePath(path, bRelativeToData), ec);
}

bool ofFile::removeFile(const std::string& path, bool bRelativeToData) {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string resolved = ofResolveFilePath(path, bRelativeToData);
  // fs::remove would delete an empty folder, so folders are refused first. A path that does not
  // exist also gives false, from the call below.
  if (fs::is_directory(resolved, ec)) return false;
  return fs::remove(resolved, ec) && !ec;
}

bool ofFile::copyFromTo(const std::string& from, const std::string& to, bool bRelativeToData, bool overwrite) {
  return transfer(from, to, bRelativeToData, overwrite, false);
}

bool ofFile::moveFromTo(const std::string& from, const std::string& to, bool bRelativeToData, bool overwrite) {
  return transfer(from, to, bRelativeToData, overwrite, true);
}
