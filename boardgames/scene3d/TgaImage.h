#pragma once
// Reader of uncompressed TGA images (the board and table texture).
//
// Accepted: image type 2 (true colour, 24 or 32 bits per pixel, stored BGR or
// BGRA and returned as RGB or RGBA) and type 3 (grey, 8 bits). Pixel rows are
// returned as stored (bottom row first for the usual origin); the image ID
// after the 18-byte header is skipped. The header is checked before anything
// is allocated: width and height above 0, a known type and depth, and a file
// long enough for width x height x bytes per pixel after the header and ID.

#include <cstdint>
#include <string>
#include <vector>

namespace boardgames {

struct TgaImage {
  uint8_t imageType = 0;        // 2 true colour, 3 grey
  int16_t width = 0;            // pixels
  int16_t height = 0;           // pixels
  uint8_t bitsPerPixel = 0;     // 24 or 32 (type 2), 8 (type 3)
  std::vector<uint8_t> pixels;  // width x height x bytesPerPixel(), RGB(A) or grey

  int bytesPerPixel() const { return bitsPerPixel / 8; }
};

enum class TgaReadStatus {
  Ok,
  CannotOpen,   // the file cannot be opened
  WrongFormat,  // a type, depth or size we do not read, or a short file
};

// Reads the image at a full path into `image`. On failure `image` is left
// empty and `why` (when given) says what was wrong.
TgaReadStatus readTgaImage(const std::string& path, TgaImage& image, std::string* why = nullptr);

// The same, for a board texture the scene cannot do without: a file that
// cannot be opened prints "can't open tga:" and the path, any other failure
// "wrong tga format:" and the path, and the program then ends with exit
// code 1.
TgaImage loadTgaImage(const std::string& path);

}  // namespace boardgames
