// The BMP reader over any file. A file it refuses leaves no pixels and says
// why; a file it reads gives exactly the width and height its header names,
// in grey, RGB or RGBA. Pictures the loader's size limit would refuse are
// left out: a few bytes of runs may name a picture of gigabytes.

#include "tests/fuzz/FuzzSupport.h"

#include "ofBmpReader.h"
#include "ofLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int width = -1, height = -1;
  std::string error;
  const ofBmpHeader header = ofBmpReadHeader(data, size, width, height, error);
  if (header != ofBmpHeader::Readable) {
    FUZZ_CHECK(width == 0 && height == 0);
    FUZZ_CHECK(header == ofBmpHeader::Foreign || !error.empty());
  } else {
    FUZZ_CHECK(width > 0 && height > 0);
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > (1u << 22)) return 0;
  }
  ofPixels pixels;
  pixels.allocate(2, 2, 3);  // what a refusal must clear
  std::string why;
  if (!ofBmpDecode(data, size, pixels, why)) {
    FUZZ_CHECK(!pixels.isAllocated());
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  FUZZ_CHECK(header == ofBmpHeader::Readable);
  FUZZ_CHECK(pixels.getWidth() == width && pixels.getHeight() == height);
  const int channels = pixels.getNumChannels();
  FUZZ_CHECK(channels == 1 || channels == 3 || channels == 4);
  return 0;
}
