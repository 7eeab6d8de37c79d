// A robot map archive from the working folder. The input is either a whole
// archive (it starts with "PK") or the text of "map.xml", packed here with a
// few tile pictures: small ones, 2048 x 1024, 2048 x 2048, and the header of
// one of 4096 x 4096 without its pixels.
//
// Whatever the archive: a map that did not load has no cells, stars or
// background; one that loaded has cols x rows cells for a grid of 1..64 a
// side (none otherwise), column by column inside the board, one star per
// star cell, every cell naming one file sharing one picture, and all its
// distinct pictures together within the map's pixel budget. Loading the
// same archive again gives the same map.

#include "tests/fuzz/FuzzSupport.h"

#include "ofImage.h"
#include "ofLog.h"
#include "ofPixels.h"
#include "ofxXmlSettings.h"
#include "robot_game/map/RobbyMap.h"

#include <Poco/DateTime.h>
#include <Poco/Zip/Compress.h>

#include <zlib.h>

#include <map>
#include <set>
#include <sstream>

using namespace robot_game;

namespace {

std::string pngBytes(int width, int height, unsigned char shade) {
  ofPixels pixels;
  pixels.allocate(width, height, 4);
  pixels.setColor(ofColor(shade, 255 - shade, shade / 2, 255));
  ofBuffer buffer;
  FUZZ_CHECK(ofSaveImage(pixels, buffer, OF_IMAGE_FORMAT_PNG));
  return std::string(buffer.getData(), buffer.size());
}

// A PNG whose header claims width x height and whose pixels are missing:
// the map must refuse it by its header, before anything is decoded.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
  std::string chunk = "IHDR";
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) chunk += char((v >> shift) & 0xff);
  chunk += std::string("\x08\x06\x00\x00\x00", 5);
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()));
  std::string bytes = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0d", 4) + chunk;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += char((crc >> shift) & 0xff);
  return bytes;
}

const std::map<std::string, std::string>& tilePictures() {
  static const std::map<std::string, std::string> pictures = {
      {"tiles/a.png", pngBytes(8, 8, 10)},          {"tiles/b.png", pngBytes(16, 12, 90)},
      {"tiles/big.png", pngBytes(2048, 1024, 30)},  {"tiles/big2.png", pngBytes(2048, 2048, 60)},
      {"tiles/huge.png", pngHeaderOnly(4096, 4096)}, {"bg.png", pngBytes(40, 30, 200)},
      {"tiles/bad.png", "\x89PNG\r\n\x1a\n not really"}};
  return pictures;
}

std::string archiveWith(const std::string& mapXml) {
  std::ostringstream out(std::ios::binary);
  Poco::Zip::Compress zip(out, true);
  const Poco::DateTime when(2021, 5, 4);
  auto add = [&](const std::string& name, const std::string& bytes, Poco::Zip::ZipCommon::CompressionMethod method) {
    std::istringstream in(bytes, std::ios::binary);
    zip.addFile(in, when, Poco::Path(name, Poco::Path::PATH_UNIX), method);
  };
  add("map.xml", mapXml, Poco::Zip::ZipCommon::CM_DEFLATE);
  for (const auto& picture : tilePictures()) add(picture.first, picture.second, Poco::Zip::ZipCommon::CM_DEFLATE);
  zip.close();
  return out.str();
}

struct Shape {
  int cols, rows;
  std::vector<int> types;
  size_t stars;
  bool background;
};

Shape shapeOf(const RobbyMap& map) {
  Shape shape{map.cols, map.rows, {}, map.stars.size(), map.background.isAllocated()};
  for (const RobbyCell& cell : map.cells) shape.types.push_back(cell.type);
  return shape;
}

void checkLoaded(RobbyMap& map) {
  FUZZ_CHECK(map.document != nullptr);
  const bool gridOk = map.cols >= 1 && map.cols <= RobbyMap::kMaxSide && map.rows >= 1 && map.rows <= RobbyMap::kMaxSide;
  FUZZ_CHECK(map.cells.size() == (gridOk ? size_t(map.cols) * size_t(map.rows) : 0));
  const ofRectangle& board = map.getBoardRect();
  size_t starCells = 0;
  size_t pixels = 0;
  std::set<const ofImage*> pictures;
  std::map<std::string, const ofImage*> byFile;
  ofxXmlSettings& xml = *map.document;
  xml.pushTag("map");
  for (size_t i = 0; i < map.cells.size(); ++i) {
    const RobbyCell& cell = map.cells[i];
    FUZZ_CHECK(cell.column == int(i) / map.rows && cell.row == int(i) % map.rows);
    FUZZ_CHECK(map.cellAt(cell.column, cell.row) == &map.cells[i]);
    FUZZ_CHECK(cell.rect.x >= board.x - 0.5f && cell.rect.getRight() <= board.getRight() + 0.5f);
    FUZZ_CHECK(cell.rect.y >= board.y - 0.5f && cell.rect.getBottom() <= board.getBottom() + 0.5f);
    starCells += cell.type == CELL_STAR;
    const std::string tag = "tile_" + std::to_string(cell.column) + "_" + std::to_string(cell.row);
    const std::string file = xml.getAttribute(tag, "file", std::string());
    if (file.empty()) FUZZ_CHECK(!cell.image);
    if (!cell.image) continue;
    FUZZ_CHECK(cell.image->isAllocated());
    auto known = byFile.emplace(file, cell.image.get());
    FUZZ_CHECK(known.first->second == cell.image.get());  // one picture per file
    if (pictures.insert(cell.image.get()).second)
      pixels += size_t(cell.image->getWidth()) * size_t(cell.image->getHeight());
  }
  xml.popTag();
  FUZZ_CHECK(map.stars.size() == starCells);
  if (map.background.isAllocated())
    pixels += size_t(map.background.getWidth()) * size_t(map.background.getHeight());
  FUZZ_CHECK(pixels <= RobbyMap::kMaxPixels);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  tilePictures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz_support::asText(data, size);
  const bool whole = input.compare(0, 2, "PK") == 0;
  const std::string path = fuzz_support::writeScratchFile("map.zip", whole ? input : archiveWith(input));
  RobbyMap map;
  if (!map.load(path, nullptr)) {
    FUZZ_CHECK(map.cells.empty() && map.stars.empty() && !map.background.isAllocated());
    RobbyMap again;
    FUZZ_CHECK(!again.load(path, nullptr));
    return 0;
  }
  checkLoaded(map);
  const Shape first = shapeOf(map);
  FUZZ_CHECK(map.load(path, nullptr));
  const Shape second = shapeOf(map);
  FUZZ_CHECK(second.cols == first.cols && second.rows == first.rows && second.types == first.types);
  FUZZ_CHECK(second.stars == first.stars && second.background == first.background);
  return 0;
}
