#pragma once
// One file of a carousel's folder and the order both carousels show files in.
//
// The robot maps' carousel and the picture puzzles' image carousel list a
// folder of the shared working folder and show one tile per file, the oldest
// file first. lastWriteTime is the file's 64-bit modification time in
// nanoseconds since the epoch; a file whose time cannot be read gets
// kUnreadableTime and sorts oldest. listCarouselFolder() lists the regular
// files of a folder in name order and sorts them stably by time, so equal
// times keep the name order and the carousel is the same on every run.

#include <cstdint>
#include <string>
#include <vector>

namespace carousel_core {

struct CarouselFileEntry {
  static constexpr int64_t kUnreadableTime = INT64_MIN;

  std::wstring path;  // full path
  std::wstring name;  // file name
  int64_t lastWriteTime = kUnreadableTime;
};

// True when a was written earlier than b.
bool compareByFileTime(const CarouselFileEntry& a, const CarouselFileEntry& b);

// The folder's entries that are not folders (names beginning with "." are
// left out, and so are names that are not UTF-8, which a wide path cannot
// name), oldest first. A folder that cannot be listed gives none.
// `folder` is a UTF-8 path with or without a trailing "/".
std::vector<CarouselFileEntry> listCarouselFolder(const std::string& folder);

// The entries of listCarouselFolder that are pictures the image loader reads
// (ofIsPictureFile: PNG, JPEG or BMP by their first bytes), in the same
// order. Other files are passed over without a word: a carousel of pictures
// shows no empty tile for a note someone left in its folder.
std::vector<CarouselFileEntry> listCarouselPictures(const std::string& folder);

}  // namespace carousel_core
