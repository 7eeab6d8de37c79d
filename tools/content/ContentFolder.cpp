#include "tools/content/ContentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

// The root is kept absolute: some writers save through the toolkit, which
// takes a relative path for one inside its own data folder.
ContentFolder::ContentFolder(std::string root) {
  const fs::path absolute = fs::absolute(root).lexically_normal();
  root_ = absolute.has_filename() ? absolute.string() : absolute.parent_path().string();
  std::error_code error;
  fs::create_directories(root_, error);
  if (!error && ::access(root_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::runtime_error("cannot write into \"" + root + "\": " + error.message());
}

std::string ContentFolder::prepare(const std::string& relative) const {
  fs::path path = fs::path(root_) / relative;
  fs::create_directories(path.parent_path());
  return path.string();
}

void ContentFolder::writeText(const std::string& relative, const std::string& text) const {
  std::ofstream out(prepare(relative), std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + relative);
}

void ContentFolder::copyFirstExisting(const std::string& relative,
                                      std::initializer_list<const char*> candidates) const {
  for (const char* candidate : candidates) {
    if (fs::exists(candidate)) {
      fs::copy_file(candidate, prepare(relative), fs::copy_options::overwrite_existing);
      return;
    }
  }
  throw std::runtime_error("no source file for " + relative);
}
