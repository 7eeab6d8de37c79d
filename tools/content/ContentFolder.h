#pragma once
// The data folder the generator fills. Paths given to it are data-relative
// and use "/".
//
// Every file is written once in a run, or again with the same bytes: two
// writers that give one path different bytes would leave only the last
// one's file, and the first writer's screen would show the other's. A path
// prepared again is remembered with the bytes it holds then; the next
// prepare of it and checkRewrites() throw, naming it, when they changed.

#include <map>
#include <optional>
#include <set>
#include <string>

class ContentFolder {
 public:
  // Makes the folder (a relative one is taken against the working folder);
  // throws, naming it, when it cannot be made or written into.
  explicit ContentFolder(std::string root);

  // Absolute, without a trailing "/".
  const std::string& root() const { return root_; }
  // Absolute path of a data-relative one; creates its parent folders. The
  // caller writes the file before it prepares the same path again. Throws,
  // naming the path, when the file prepared before was rewritten with other
  // bytes since.
  std::string prepare(const std::string& relative) const;
  void writeText(const std::string& relative, const std::string& text) const;
  // Copies the first existing file of `candidates` (absolute paths) to `relative`.
  // Throws when none exists.
  void copyFirstExisting(const std::string& relative, std::initializer_list<const char*> candidates) const;
  // Throws, naming the path, when a file prepared more than once holds other
  // bytes now than when it was prepared the second time. Called once every
  // writer has run.
  void checkRewrites() const;

 private:
  void checkSame(const std::string& relative, const std::string& path, const std::optional<std::string>& before) const;

  std::string root_;
  // The paths prepared so far (absolute), and of those prepared again the
  // bytes they held then (none for a path that is no file).
  mutable std::set<std::string> prepared_;
  mutable std::map<std::string, std::pair<std::string, std::optional<std::string>>> rewritten_;
};
