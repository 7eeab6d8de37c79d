#pragma once
// Listing and managing folders.
//
// listDir(path) lists a data-relative (or absolute) folder. Every entry
// counts, sub-folders included, except hidden ones (names starting with "."),
// unless allowExt narrowed the listing to some extensions. Entries come
// sorted by name in plain byte order, so the listing is the same on every
// file system.
//
// getPath(i) is the folder as it was given, with a trailing "/", followed by
// the entry's name ("pics/cat.png" for listDir("pics")); being data-relative
// it can be handed straight to any other loader. getAbsolutePath(i) is the
// entry's absolute path on disk.

#include "ofFile.h"

#include <string>
#include <vector>

class ofDirectory {
 public:
  ofDirectory();
  explicit ofDirectory(const std::string& path);

  // Names the folder without listing it.
  void open(const std::string& path);
  const std::string& path() const { return originalDirectory_; }
  std::string getAbsolutePath() const;
  bool exists() const;
  bool isDirectory() const;

  // Only entries with one of these extensions (case-insensitive, without
  // the dot) are listed; folders without such an extension are left out too.
  void allowExt(const std::string& extension);
  void setShowHidden(bool showHidden);

  // Lists the folder; returns the number of entries (0 for a missing folder).
  std::size_t listDir(const std::string& path);
  std::size_t listDir();

  std::size_t size() const { return files_.size(); }
  std::size_t numFiles() const { return files_.size(); }
  std::string getName(std::size_t i) const;
  std::string getPath(std::size_t i) const;
  std::string getAbsolutePath(std::size_t i) const;
  bool isEntryDirectory(std::size_t i) const;
  ofFile getFile(std::size_t i) const;
  const std::vector<ofFile>& getFiles() const { return files_; }

  // By name in byte order (listDir already sorts; kept for callers that
  // reorder).
  void sort();
  void reset();

  // bRelativeToData: the path is data-relative (through ofToDataPath).
  // Returns whether the folder exists afterwards; without `recursive` a
  // missing parent makes it fail.
  static bool createDirectory(const std::string& path, bool bRelativeToData = true, bool recursive = false);
  static bool doesDirectoryExist(const std::string& path, bool bRelativeToData = true);
  static bool isDirectoryEmpty(const std::string& path, bool bRelativeToData = true);
  // A non-empty folder is removed only with deleteIfNotEmpty.
  static bool removeDirectory(const std::string& path, bool deleteIfNotEmpty, bool bRelativeToData = true);

 private:
  std::string originalDirectory_;  // as given, normalised, trailing "/"
  std::string resolvedDirectory_;
  std::vector<std::string> extensions_;
  bool showHidden_ = false;
  std::vector<ofFile> files_;
  std::vector<std::string> names_;
};
