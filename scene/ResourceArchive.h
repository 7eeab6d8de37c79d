#pragma once
// The zip cache of one scene (or one folder of sprite frames).
//
// The first load of a scene finds no archive: it creates an empty one
// (createArchive), every file the scene reads from disk is queued for it
// (addFile) and, once the scene has loaded, the archive is written
// (finalizeArchive). Later loads open it (openArchive) and read every file
// from it (readFile), falling back to the disk file when an entry is missing
// or damaged. Entry names are data-folder-relative paths with "/" as the
// separator; a "\" in a name counts as "/".
//
// One archive object serves one load and is used by one thread at a time:
// reads share one file stream.

#include <cstddef>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "ofFileUtils.h"

namespace Poco {
namespace Zip {
class ZipArchive;
class ZipManipulator;
}  // namespace Zip
}  // namespace Poco

class ResourceArchive {
 public:
  ResourceArchive();
  ~ResourceArchive();
  ResourceArchive(const ResourceArchive&) = delete;
  ResourceArchive& operator=(const ResourceArchive&) = delete;

  // Opens an existing archive for reading. With the same path already open and
  // reopen false it does nothing and returns true. False when the file cannot
  // be opened or is not a readable zip archive.
  bool openArchive(const std::string& path, bool reopen);
  // The inflated bytes of the entry; empty when nothing is open, there is no
  // such entry, the entry keeps failing its CRC check, or it holds (or
  // inflates to) more than kMaxEntryBytes, which is logged once per read and
  // stops inflating there. A cache sits in the shared working folder, where a
  // few megabytes can be made to inflate to gigabytes.
  ofBuffer readFile(const std::string& name);

  // Makes sure an archive exists at the path (writes an empty one when there
  // is none) and opens a writer on it. False when the file cannot be created.
  bool createArchive(const std::string& path);
  // Queues a disk file under the entry name: already compressed files (see
  // isAlreadyCompressed) are stored as they are, others deflated at the
  // fastest level.
  // Nothing without a writer; a second file for a queued name is ignored.
  void addFile(const std::string& file, const std::string& entryName);
  // Writes the archive with its old entries and everything queued. A failure
  // prints "error finalizeArchive: " and the reason; the file then keeps its
  // old content.
  void finalizeArchive();

  void setCreating(bool value) { creating = value; }
  bool isCreating() const { return creating; }

  // The open archive's entries, or null.
  const Poco::Zip::ZipArchive* getZipDirectory() const { return zipDirectory.get(); }
  const std::string& getOpenPath() const { return openPath; }

  // An entry name as stored: every "\" turned into "/".
  static std::string entryName(const std::string& name);
  // Whether a file of this name is compressed in its own format (PNG, JPEG,
  // GIF, Ogg, MP3), so deflating it again gains nothing.
  static bool isAlreadyCompressed(const std::string& name);
  // How often a damaged entry is read again before it counts as missing.
  static constexpr int kCrcRetries = 3;
  // The most one entry may inflate to: well above the largest sprite sheet
  // or sound a scene reads.
  static constexpr std::size_t kMaxEntryBytes = std::size_t(64) << 20;

 private:
  std::ifstream stream;
  std::unique_ptr<Poco::Zip::ZipArchive> zipDirectory;
  std::string openPath;
  std::unique_ptr<Poco::Zip::ZipManipulator> writer;
  std::set<std::string> queued;
  bool creating = false;
};
