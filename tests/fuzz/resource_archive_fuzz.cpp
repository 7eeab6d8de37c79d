// The zip cache of a scene, read from a damaged or hostile archive. Opening
// either fails or gives a directory; every entry then reads either as nothing
// (missing or damaged) or as exactly its listed size with its listed CRC-32,
// checked here with zlib; a name the archive lacks reads as nothing.

#include "tests/fuzz/FuzzSupport.h"

#include "ofLog.h"
#include "scene/ResourceArchive.h"

#include <Poco/Zip/ZipArchive.h>
#include <zlib.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz_support::writeScratchFile("cache.zip", fuzz_support::asText(data, size));
  ResourceArchive archive;
  if (!archive.openArchive(path, true)) {
    FUZZ_CHECK(archive.getZipDirectory() == nullptr);
    FUZZ_CHECK(archive.readFile("scene.xml").size() == 0);
    return 0;
  }
  const Poco::Zip::ZipArchive* directory = archive.getZipDirectory();
  FUZZ_CHECK(directory != nullptr);
  int entries = 0;
  for (auto header = directory->headerBegin(); header != directory->headerEnd() && entries < 64; ++header, ++entries) {
    const ofBuffer bytes = archive.readFile(header->first);
    if (bytes.size() == 0) continue;
    FUZZ_CHECK(bytes.size() == header->second.getUncompressedSize());
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.getData()), static_cast<uInt>(bytes.size()));
    FUZZ_CHECK(crc == header->second.getCRC());
  }
  FUZZ_CHECK(archive.readFile("no such entry \x01").size() == 0);
  return 0;
}
