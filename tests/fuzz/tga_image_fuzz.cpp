// The board texture reader over any file. A file it refuses leaves an empty
// image; a file it reads gives exactly width x height pixels of the depth
// its header names, and every pixel is the file's own bytes after the header
// and the image ID, with blue and red swapped back for true colour.

#include "tests/fuzz/FuzzSupport.h"

#include "boardgames/scene3d/TgaImage.h"
#include "ofLog.h"

using namespace boardgames;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz_support::asText(data, size);
  const std::string path = fuzz_support::writeScratchFile("texture.tga", bytes);
  TgaImage image;
  image.pixels.assign(7, 1);  // what a refusal must clear
  std::string why;
  const TgaReadStatus status = readTgaImage(path, image, &why);
  if (status != TgaReadStatus::Ok) {
    FUZZ_CHECK(status == TgaReadStatus::WrongFormat);
    FUZZ_CHECK(image.pixels.empty() && image.width == 0 && image.height == 0 && image.bitsPerPixel == 0);
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  // The header, read here on its own.
  FUZZ_CHECK(size >= 18);
  const int idLength = data[0];
  const int type = data[2];
  const int width = int16_t(data[12] | (data[13] << 8));
  const int height = int16_t(data[14] | (data[15] << 8));
  const int bits = data[16];
  FUZZ_CHECK((type == 2 && (bits == 24 || bits == 32)) || (type == 3 && bits == 8));
  FUZZ_CHECK(width > 0 && height > 0);
  FUZZ_CHECK(image.imageType == type && image.width == width && image.height == height && image.bitsPerPixel == bits);
  const size_t step = size_t(bits / 8);
  const size_t count = size_t(width) * size_t(height) * step;
  FUZZ_CHECK(image.pixels.size() == count);
  const size_t start = 18 + size_t(idLength);
  FUZZ_CHECK(start + count <= size);
  for (size_t i = 0; i < count; i += step) {
    const uint8_t* stored = data + start + i;
    if (step == 1) {
      FUZZ_CHECK(image.pixels[i] == stored[0]);
      continue;
    }
    FUZZ_CHECK(image.pixels[i] == stored[2] && image.pixels[i + 1] == stored[1] && image.pixels[i + 2] == stored[0]);
    if (step == 4) FUZZ_CHECK(image.pixels[i + 3] == stored[3]);
  }
  return 0;
}
