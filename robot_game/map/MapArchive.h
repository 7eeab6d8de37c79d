#pragma once
// One robot map archive opened for reading: the zip file with "map.xml",
// "icon.jpg", the background and the "tiles/..." pictures.
//
// Map archives lie in the shared working folder, so everything read here is
// outside input and every failure is an ordinary result:
//   - only a regular file is opened (opened once without blocking and checked
//     on that descriptor, so a FIFO, device or folder planted under a map's
//     name cannot hang the game);
//   - a file that is not a readable zip archive fails open() with one log line;
//   - entries are read with a size bound counted while inflating: "map.xml"
//     up to kMaxXmlBytes, pictures up to kMaxPictureBytes; a larger entry
//     counts as missing;
//   - a picture's size is read from its header before any pixel is decoded,
//     and one wider or taller than kMaxPictureSide counts as not decodable;
//   - names given by "map.xml" are looked up as entry names only; nothing is
//     ever read from or written to disk by them.
// Used by the map itself, the map carousel and the map-information menu.

#include <cstddef>
#include <memory>
#include <string>

#include "ofBuffer.h"

class ofImage;
class ofPixels;
class ofxXmlSettings;

namespace robot_game {

class MapArchive {
 public:
  static constexpr std::size_t kMaxXmlBytes = std::size_t(1) << 20;
  static constexpr std::size_t kMaxPictureBytes = std::size_t(16) << 20;
  static constexpr int kMaxPictureSide = 4096;
  static const char* const kMapEntry;   // "map.xml"
  static const char* const kIconEntry;  // "icon.jpg"

  MapArchive();
  ~MapArchive();
  MapArchive(const MapArchive&) = delete;
  MapArchive& operator=(const MapArchive&) = delete;

  // Opens the archive at a UTF-8 path (absolute, or relative to the current
  // folder). False, with one log line naming the path, when it is no regular
  // file or no readable zip archive.
  bool open(const std::string& path);
  bool isOpen() const;
  void close();
  const std::string& getPath() const { return path; }

  // The entry's bytes; empty when it is missing, damaged or over `limit`
  // (those cases are logged once per read).
  ofBuffer readEntry(const std::string& name, std::size_t limit);
  bool hasEntry(const std::string& name) const;

  // Parses "map.xml" into `xml`. False (logged) when the entry is missing,
  // damaged, too large or not well-formed XML.
  bool readMapXml(ofxXmlSettings& xml);

  // Decodes a picture entry within the bounds above. False (and `pixels`
  // or `image` left empty) when it is missing or cannot be decoded.
  bool readPicture(const std::string& name, ofPixels& pixels);
  bool readPicture(const std::string& name, ofImage& image);
  // The same, but a picture of more than `pixelBudget` pixels is not decoded
  // and not logged (its reader decides what that means): OverBudget.
  enum class Picture { Read, Unreadable, OverBudget };
  Picture readPicture(const std::string& name, ofPixels& pixels, std::size_t pixelBudget);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  std::string path;
};

}  // namespace robot_game
