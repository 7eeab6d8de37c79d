/*
 * Reads the map description and pictures out of a zip file through one descriptor that stays open
 * between reads. open() builds the chain of descriptor, buffer, stream and archive, and keeps it
 * only if every stage succeeds; the read methods then share that stream. Pictures pass through
 * successive gates, from byte limit to header size to pixel budget, before any decoding. Failures
 * come back as return values, with the object still usable for the next entry.
 */
#include "robot_game/map/MapArchive.h"

#include <Poco/Zip/ZipArchive.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <limits>

#include "ofFreeImage.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofPixels.h"
#include "ofxXmlSettings.h"
#include "scene/ZipEntry.h"
#include "scene/ZipSniff.h"

namespace robot_game {

using scene::readZipEntry;
using scene::ZipEntryStatus;

const char* const MapArchive::kMapEntry = "map.xml";
const char* const MapArchive::kIconEntry = "icon.jpg";

namespace {

const char* statusText(ZipEntryStatus status) {
  switch (status) {
    case ZipEntryStatus::Missing:
      return "missing";
    case ZipEntryStatus::TooLarge:
      return "too large";
    case ZipEntryStatus::Damaged:
      return "damaged";
    default:
      return "read";
  }
}

}  // namespace

// Each layer works on the one before it: the archive reads from the stream, the stream from the
// buffer, and the buffer owns the descriptor.
struct MapArchive::Impl {
  int fd = -1;
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer;
  std::unique_ptr<std::istream> stream;
  std::unique_ptr<Poco::Zip::ZipArchive> archive;

  // Torn down from user to used, so neither the archive nor the stream outlives what it points to.
  ~Impl() {
    archive.reset();
    stream.reset();
    buffer.reset();  // closes fd
  }
};

MapArchive::MapArchive() = default;
MapArchive::~MapArchive() = default;

void MapArchive::close() {
  impl.reset();
  path.clear();
}

bool MapArchive::isOpen() const { return impl && impl->archive; }

bool MapArchive::open(const std::string& filePath) {
  // The previous archive goes first, so a failed open leaves the object closed with an empty path.
  close();
  // O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOCTTY keeps a terminal
  // device from becoming the controlling terminal.
  int fd = ::open(filePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    ofLogWarning("MapArchive") << "map archive cannot be opened: " << filePath;
    return false;
  }
  struct stat info {};
  // No buffer owns the descriptor yet, so this branch closes it by hand; on later failures
  // destroying `opened` does it.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    ofLogWarning("MapArchive") << "map archive is not a regular file: " << filePath;
    return false;
  }
  // A regular file never blocks; plain reads from here on.
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

  auto opened = std::make_unique<Impl>();
  opened->fd = fd;
  opened->buffer = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in | std::ios::binary);
  opened->stream = std::make_unique<std::istream>(opened->buffer.get());
  if (!scene::looksLikeZip(*opened->stream)) {
    ofLogWarning("MapArchive") << "map archive is not a zip archive: " << filePath;
    return false;
  }
  // Poco throws from the constructor when the zip headers are broken; catching it here turns that
  // into an ordinary false.
  try {
    opened->archive = std::make_unique<Poco::Zip::ZipArchive>(*opened->stream);
  } catch (const std::exception& e) {
    ofLogWarning("MapArchive") << "map archive is not readable: " << filePath << " (" << e.what() << ")";
    return false;
  }
  // Assigned last, so isOpen() cannot be true for a half-built chain.
  impl = std::move(opened);
  path = filePath;
  return true;
}

bool MapArchive::hasEntry(const std::string& name) const {
  return isOpen() && impl->archive->findHeader(name) != impl->archive->headerEnd();
}

ofBuffer MapArchive::readEntry(const std::string& name, std::size_t limit) {
  if (!isOpen()) return ofBuffer();
  ZipEntryStatus status = ZipEntryStatus::Read;
  ofBuffer bytes = readZipEntry(*impl->archive, *impl->stream, name, limit, &status);
  // A missing entry is not logged here; the caller just gets an empty buffer.
  if (status != ZipEntryStatus::Read && status != ZipEntryStatus::Missing) {
    ofLogWarning("MapArchive") << "entry \"" << name << "\" of " << path << " is " << statusText(status);
  }
  return bytes;
}

bool MapArchive::readMapXml(ofxXmlSettings& xml) {
  if (!isOpen()) return false;
  ZipEntryStatus status = ZipEntryStatus::Read;
  ofBuffer bytes = readZipEntry(*impl->archive, *impl->stream, kMapEntry, kMaxXmlBytes, &status);
  // Here a missing entry is logged too, as there is no map without it.
  if (status != ZipEntryStatus::Read) {
    ofLogWarning("MapArchive") << "\"map.xml\" of " << path << " is " << statusText(status);
    return false;
  }
  if (!xml.loadFromBuffer(bytes.getText())) {
    ofLogWarning("MapArchive") << "\"map.xml\" of " << path << " is not well-formed";
    return false;
  }
  return true;
}

bool MapArchive::readPicture(const std::string& name, ofPixels& pixels) {
  // No pixel count exceeds the largest size_t, so OverBudget cannot occur here and false means
  // unreadable.
  return readPicture(name, pixels, std::numeric_limits<std::size_t>::max()) == Picture::Read;
}

MapArchive::Picture MapArchive::readPicture(const std::string& name, ofPixels& pixels, std::size_t pixelBudget) {
  // Cleared before the checks, so each early return leaves `pixels` empty.
  pixels.clear();
  if (name.empty()) return Picture::Unreadable;
  ofBuffer bytes = readEntry(name, kMaxPictureBytes);
  if (bytes.empty()) return Picture::Unreadable;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.getData());
  int width = 0, height = 0;
  if (!ofFreeImageProbeSize(data, bytes.size(), name, width, height)) {
    ofLogWarning("MapArchive") << "picture \"" << name << "\" of " << path << " cannot be read";
    return Picture::Unreadable;
  }
  // Checking the sides before multiplying keeps the product below at 4096 * 4096 = 16,777,216 at
  // most, which cannot overflow.
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    ofLogWarning("MapArchive") << "picture \"" << name << "\" of " << path << " is " << width << "x" << height
                               << ", over " << kMaxPictureSide << " pixels a side";
    return Picture::Unreadable;
  }
  // A picture that exactly fills the budget passes: with 8,388,608 pixels left, 4096x2048 is
  // decoded and 4096x2049 is not.
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > pixelBudget) return Picture::OverBudget;
  std::string error;
  if (!ofFreeImageDecode(data, bytes.size(), name, pixels, error)) {
    ofLogWarning("MapArchive") << "picture \"" << name << "\" of " << path << " cannot be decoded: " << error;
    pixels.clear();
    return Picture::Unreadable;
  }
  return Picture::Read;
}

bool MapArchive::readPicture(const std::string& name, ofImage& image) {
  image.clear();
  // Decoding goes to plain pixels first, so the image is filled only after a complete success.
  ofPixels pixels;
  if (!readPicture(name, pixels)) return false;
  image.setFromPixels(pixels);
  return true;
}

}  // namespace robot_game
