/*
 * Keeps one temporary folder per process for the files the fuzz targets hand to readers, cuts
 * input into lines and ends the process on a failed check. The folder's path sits in scratchPath,
 * empty until scratchFolder first runs, and writeScratchFile goes through scratchFolder, so no
 * setup call is needed.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz_support {

namespace {

std::string& scratchPath() {
  static std::string path;
  return path;
}

void removeScratchFolder() {
  std::error_code ignored;
  if (!scratchPath().empty()) std::filesystem::remove_all(scratchPath(), ignored);
}

}  // namespace

void fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

const std::string& scratchFolder() {
  std::string& path = scratchPath();
  if (path.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tesmira-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail("mkdtemp", __FILE__, __LINE__);
    path = pattern;
    // Registered after scratchPath's string was built, so at exit the handler runs before that
    // string is destroyed. An abort, as in fail, skips the handler.
    std::atexit(removeScratchFolder);
  }
  return path;
}

std::string writeScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = scratchFolder() + "/" + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // Steps past the line break: "a\r\n\nb\n" gives "a", "" and "b", with no empty line after the
    // last break.
    start = end + 1;
  }
  return lines;
}

void silenceStandardOutput() {
  std::fflush(stdout);
  if (!std::freopen("/dev/null", "w", stdout)) fail("freopen /dev/null", __FILE__, __LINE__);
}

}  // namespace fuzz_support
