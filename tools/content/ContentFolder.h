#pragma once
// The data folder the generator fills. Paths given to it are data-relative
// and use "/".

#include <string>

class ContentFolder {
 public:
  // Makes the folder (a relative one is taken against the working folder);
  // throws, naming it, when it cannot be made or written into.
  explicit ContentFolder(std::string root);

  // Absolute, without a trailing "/".
  const std::string& root() const { return root_; }
  // Absolute path of a data-relative one; creates its parent folders.
  std::string prepare(const std::string& relative) const;
  void writeText(const std::string& relative, const std::string& text) const;
  // Copies the first existing file of `candidates` (absolute paths) to `relative`.
  // Throws when none exists.
  void copyFirstExisting(const std::string& relative, std::initializer_list<const char*> candidates) const;

 private:
  std::string root_;
};
