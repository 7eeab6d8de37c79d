// An animated sprite's folder of frames and the zip cache it leaves. The
// input is cut at every "\0F\0R" into the files of a frame folder (at least
// two, so the folder is read as frames).
//
// The first load reads the folder and writes the cache; the second reads
// only the cache. Both give the same frames in the same order with the same
// sizes, every frame within the toolkit's picture size limit, the frame
// count equal to the frames kept, and the frame size that of the last one.
// A folder without a readable frame loads nothing and leaves no cache.

#include "tests/fuzz/FuzzSupport.h"

#include "effects/boids/ifxAnimatedPng.h"
#include "ofDataPath.h"
#include "ofFile.h"
#include "ofFreeImage.h"
#include "ofImage.h"
#include "ofLog.h"

#include <filesystem>
#include <utility>

using namespace effects;

namespace {

const std::string kSeparator("\0F\0R", 4);

std::vector<std::pair<int, int>> frameSizes(const ifxAnimatedPng& sprite) {
  std::vector<std::pair<int, int>> sizes;
  for (const auto& frame : sprite.getFrames())
    sizes.emplace_back(int(frame->getWidth()), int(frame->getHeight()));
  return sizes;
}

void checkLoaded(const ifxAnimatedPng& sprite) {
  int maxWidth = 0, maxHeight = 0;
  ofFreeImageGetSizeLimit(maxWidth, maxHeight);
  FUZZ_CHECK(sprite.frameCount == int(sprite.getFrames().size()) && sprite.frameCount > 0);
  for (const auto& size : frameSizes(sprite))
    FUZZ_CHECK(size.first > 0 && size.second > 0 && size.first <= maxWidth && size.second <= maxHeight);
  FUZZ_CHECK(sprite.frameWidth == int(sprite.getFrames().back()->getWidth()));
  FUZZ_CHECK(sprite.frameHeight == int(sprite.getFrames().back()->getHeight()));
  FUZZ_CHECK(sprite.getChannels() == 3 || sprite.getChannels() == 4);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  ofSetDataPathRoot(fuzz_support::scratchFolder() + "/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz_support::asText(data, size);
  namespace fs = std::filesystem;
  const fs::path root = fuzz_support::scratchFolder();
  fs::remove_all(root / "seq");
  fs::remove(root / "seq.zip");
  std::vector<std::string> files;
  for (size_t start = 0;;) {
    const size_t end = input.find(kSeparator, start);
    files.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos || files.size() == 16) break;
    start = end + kSeparator.size();
  }
  if (files.size() < 2) files.emplace_back();
  for (size_t i = 0; i < files.size(); ++i)
    fuzz_support::writeScratchFile("seq/frame" + std::to_string(100 + i) + ".png", files[i]);

  ifxAnimatedPng fromFolder;
  if (!fromFolder.load("seq", 25)) {
    FUZZ_CHECK(fromFolder.frameCount == 0);
    FUZZ_CHECK(!fs::exists(root / "seq.zip"));
    return 0;
  }
  checkLoaded(fromFolder);
  FUZZ_CHECK(fs::exists(root / "seq.zip"));

  // The folder is gone: only the cache can give the frames now.
  fs::remove_all(root / "seq");
  ifxAnimatedPng fromCache;
  FUZZ_CHECK(fromCache.load("seq", 25));
  checkLoaded(fromCache);
  FUZZ_CHECK(frameSizes(fromCache) == frameSizes(fromFolder));
  FUZZ_CHECK(fromCache.getChannels() == fromFolder.getChannels());
  return 0;
}
