#pragma once
// One file or folder on disk, named by a data-relative or absolute path.
//
// Paths go through ofToDataPath when bRelativeToData is true (the default),
// else through the case-insensitive resolver only; see ofDataPath.h and
// ofPathResolve.h. The object keeps the path as given (path()) and the
// resolved one (getAbsolutePath() makes it absolute).

#include "ofBuffer.h"

#include <cstdint>
#include <filesystem>
#include <string>

class ofFile {
 public:
  // What open() prepares. Reference only names the file.
  enum Mode { Reference, ReadOnly, WriteOnly, ReadWrite, Append };

  ofFile();
  explicit ofFile(const std::string& path, Mode mode = Reference, bool binary = true);

  // Names the file; WriteOnly creates or empties it, Append creates it when
  // missing. Returns whether the file can be used in that mode.
  bool open(const std::string& path, Mode mode = Reference, bool binary = true);
  // A path taken as it stands (resolver only, no data root).
  bool openFromCWD(const std::string& path, Mode mode = Reference, bool binary = true);

  const std::string& path() const { return originalPath_; }
  const std::string& getResolvedPath() const { return resolvedPath_; }
  std::string getAbsolutePath() const;
  std::string getFileName() const;
  std::string getBaseName() const;
  std::string getExtension() const;
  std::string getEnclosingDirectory() const;

  bool exists() const;
  bool isFile() const;
  bool isDirectory() const;
  // Bytes; 0 for a missing file.
  std::uint64_t getSize() const;
  // The time of the last write (file_time_type's epoch; compare, don't
  // print); the smallest value for a missing file.
  std::filesystem::file_time_type getLastWriteTime() const;

  // The whole file (empty when unreadable).
  ofBuffer readToBuffer() const;
  // Replaces the file's contents (Append mode adds at the end).
  bool writeFromBuffer(const ofBuffer& buffer);

  bool remove(bool recursive = false);
  bool copyTo(const std::string& path, bool bRelativeToData = true, bool overwrite = false) const;
  bool moveTo(const std::string& path, bool bRelativeToData = true, bool overwrite = false);

  // Whether anything (file or folder) exists at the path.
  static bool doesFileExist(const std::string& path, bool bRelativeToData = true);
  static bool removeFile(const std::string& path, bool bRelativeToData = true);
  // A destination that is an existing folder receives the file under its own
  // name. Without `overwrite` an existing destination file makes it fail.
  static bool copyFromTo(const std::string& from, const std::string& to, bool bRelativeToData = true,
                         bool overwrite = false);
  static bool moveFromTo(const std::string& from, const std::string& to, bool bRelativeToData = true,
                         bool overwrite = false);

 private:
  friend class ofDirectory;
  bool openResolved(const std::string& original, const std::string& resolved, Mode mode);

  std::string originalPath_;
  std::string resolvedPath_;
  Mode mode_ = Reference;
};

// ofToDataPath when bRelativeToData, else the resolver alone.
std::string ofResolveFilePath(const std::string& path, bool bRelativeToData);
