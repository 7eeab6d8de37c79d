/*
 * Resolves data-relative paths under one root and detects conflicting rewrites. writeText and
 * copyFirstExisting go through prepare, which records each path and, from its second use on,
 * compares the file with a snapshot of its bytes. The last write to a path has no later prepare,
 * so checkRewrites has to run at the end.
 */
#include "tools/content/ContentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// The root is kept absolute: some writers save through the toolkit, which
// takes a relative path for one inside its own data folder.
ContentFolder::ContentFolder(std::string root) {
  const fs::path absolute = fs::absolute(root).lexically_normal();
  // A trailing "/" leaves an empty filename; parent_path then drops the separator.
  root_ = absolute.has_filename() ? absolute.string() : absolute.parent_path().string();
  std::error_code error;
  fs::create_directories(root_, error);
  // create_directories also succeeds on an existing read-only folder, so write permission is asked
  // separately.
  if (!error && ::access(root_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::runtime_error("cannot write into \"" + root + "\": " + error.message());
}

namespace {

// A file's bytes; none for a path that holds no file.
std::optional<std::string> bytesOf(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::string ContentFolder::prepare(const std::string& relative) const {
  // Normalising makes "a/../b.txt" and "b.txt" one key.
  const fs::path path = (fs::path(root_) / relative).lexically_normal();
  const std::string key = path.string();
  // The second prepare takes the snapshot, before the caller overwrites the file; later ones
  // compare against it.
  if (!prepared_.insert(key).second) {
    auto earlier = rewritten_.find(key);
    if (earlier != rewritten_.end()) {
      checkSame(earlier->second.first, key, earlier->second.second);
    } else {
      rewritten_.emplace(key, std::make_pair(relative, bytesOf(key)));
    }
  }
  fs::create_directories(path.parent_path());
  return key;
}

void ContentFolder::checkSame(const std::string& relative, const std::string& path,
                              const std::optional<std::string>& before) const {
  // A missing file (nullopt) differs from an empty one.
  if (bytesOf(path) != before) {
    throw std::runtime_error(relative + " is written twice with different bytes: one writer's file would replace "
                             "another's");
  }
}

void ContentFolder::checkRewrites() const {
  for (const auto& [path, earlier] : rewritten_) checkSame(earlier.first, path, earlier.second);
}

void ContentFolder::writeText(const std::string& relative, const std::string& text) const {
  // prepare runs before the stream opens and truncates the file, so a snapshot still sees the
  // earlier bytes.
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
