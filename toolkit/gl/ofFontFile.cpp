/*
 * Hands out font file bytes through a table keyed by path that holds weak pointers, so callers
 * share one block and the table never keeps it alive. A lookup takes the file's size and write
 * time first, then under one lock returns the held block if both still match, or reads the file
 * again.
 */
#include "ofFontFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace {

struct KnownFile {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::weak_ptr<const ofFontFileBytes> bytes;
};

std::mutex filesMutex;
std::map<std::string, KnownFile>& knownFiles() {
  static std::map<std::string, KnownFile> files;
  return files;
}

}  // namespace

std::shared_ptr<const ofFontFileBytes> ofReadFontFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kOfFontFileMaxBytes) return nullptr;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
  if (error) return nullptr;
  // Held through the read as well, so two threads asking for one new file read it once.
  std::lock_guard<std::mutex> lock(filesMutex);
  std::map<std::string, KnownFile>& files = knownFiles();
  // Entries whose bytes nobody holds any more go as others are looked up.
  for (auto it = files.begin(); it != files.end();) {
    it = it->second.bytes.expired() && it->first != path ? files.erase(it) : std::next(it);
  }
  KnownFile& known = files[path];
  if (std::shared_ptr<const ofFontFileBytes> shared = known.bytes.lock()) {
    if (known.size == size && known.written == written) return shared;
  }
  // One block of the file's size: a font is read whole and kept.
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_shared<ofFontFileBytes>(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size));
  // The entry is filled in only after a complete read, so a failed one is not remembered and the
  // next call tries again.
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) return nullptr;
  known.size = size;
  known.written = written;
  known.bytes = bytes;
  return bytes;
}
