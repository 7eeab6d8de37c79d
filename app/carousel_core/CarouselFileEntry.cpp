/*
 * Turns a folder into the ordered entries a carousel shows. Names are gathered and sorted first,
 * then converted to wide text and given their times, and a stable sort by time sets the final
 * order. The picture listing filters that result.
 */
#include "app/carousel_core/CarouselFileEntry.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ofImage.h"
#include "ofLog.h"
#include "ofTextConversions.h"

namespace carousel_core {

// Strictly earlier: equal times must compare false both ways, as the sort requires.
bool compareByFileTime(const CarouselFileEntry& a, const CarouselFileEntry& b) {
  return a.lastWriteTime < b.lastWriteTime;
}

namespace {

int64_t modificationTime(const std::string& path) {
  struct stat info;
  // lstat: a link's own time; a link to a FIFO must not be touched here.
  if (::lstat(path.c_str(), &info) != 0) return CarouselFileEntry::kUnreadableTime;
  // Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005.
  return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

}  // namespace

std::vector<CarouselFileEntry> listCarouselFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> files;  // name, full path
  std::error_code error;
  fs::directory_iterator it(fs::path(folder), error);
  if (error) return {};
  for (; it != fs::directory_iterator(); it.increment(error)) {
    // An error midway ends the walk but keeps the names already read.
    if (error) break;
    std::error_code typeError;
    // Follows links, so a link to a folder is passed over too.
    if (it->is_directory(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    files.emplace_back(name, it->path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<CarouselFileEntry> entries;
  entries.reserve(files.size());
  for (const auto& [name, path] : files) {
    CarouselFileEntry entry;
    entry.path = utf8ToWide(path);
    if (wideToUtf8(entry.path) != path) {
      // Not UTF-8: the wide path would name another file.
      ofLogWarning("Carousel") << "skipping a file whose name is not UTF-8 in " << folder;
      continue;
    }
    entry.name = utf8ToWide(name);
    entry.lastWriteTime = modificationTime(path);
    entries.push_back(std::move(entry));
  }
  // Stability keeps the name order for ties: b and a at time 5 and c at time 3 come out as c, a,
  // b.
  std::stable_sort(entries.begin(), entries.end(), compareByFileTime);
  return entries;
}

std::vector<CarouselFileEntry> listCarouselPictures(const std::string& folder) {
  std::vector<CarouselFileEntry> entries = listCarouselFolder(folder);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const CarouselFileEntry& e) { return !ofIsPictureFile(wideToUtf8(e.path)); }),
                entries.end());
  return entries;
}

}  // namespace carousel_core
