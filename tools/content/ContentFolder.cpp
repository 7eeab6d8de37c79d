#include "tools/content/ContentFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

ContentFolder::ContentFolder(std::string root) : root_(std::move(root)) {
  if (!root_.empty() && root_.back() == '/') root_.pop_back();
  fs::create_directories(root_);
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
