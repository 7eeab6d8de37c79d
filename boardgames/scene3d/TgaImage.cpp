/*
 * Turns an uncompressed TGA file into a block of pixels ready for use as a texture. readTgaImage()
 * checks the header and then the file length before it allocates, reads the pixels and reorders
 * their channels, and reports trouble through a status and a reason. loadTgaImage() wraps it and
 * turns any failure into a log line and the end of the program.
 */
#include "boardgames/scene3d/TgaImage.h"

#include "ofLog.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace boardgames {

namespace {

constexpr int kHeaderSize = 18;

// Low byte first whatever the machine's own byte order: the bytes 0x00 0x02 give 512.
uint16_t little16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool knownTypeAndDepth(int type, int bits) {
  return (type == 2 && (bits == 24 || bits == 32)) || (type == 3 && bits == 8);
}

}  // namespace

TgaReadStatus readTgaImage(const std::string& path, TgaImage& image, std::string* why) {
  image = TgaImage();
  // Empties the image on the way out, so a caller never sees a half-filled one, even when the
  // pixel read itself fails.
  auto fail = [&](TgaReadStatus status, const std::string& reason) {
    image = TgaImage();
    if (why) *why = reason;
    return status;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(TgaReadStatus::CannotOpen, "cannot open the file");

  unsigned char header[kHeaderSize];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderSize)) {
    return fail(TgaReadStatus::WrongFormat, "shorter than the 18-byte header");
  }
  const int idLength = header[0];
  const int type = header[2];
  // The cast to int16_t makes stored sizes above 32767 negative, so the size check below refuses
  // them: 40000 reads as -25536.
  const int width = int16_t(little16(header + 12));
  const int height = int16_t(little16(header + 14));
  const int bits = header[16];
  if (!knownTypeAndDepth(type, bits)) {
    return fail(TgaReadStatus::WrongFormat,
                "image type " + std::to_string(type) + " with " + std::to_string(bits) + " bits per pixel");
  }
  if (width <= 0 || height <= 0) {
    return fail(TgaReadStatus::WrongFormat, "size " + std::to_string(width) + "x" + std::to_string(height));
  }
  // Cannot overflow: 32767 x 32767 x 4 is 4294705156, which fits even 32 unsigned bits.
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * std::size_t(bits / 8);

  // The file must hold the pixels after the header and the ID: checked
  // against its length before the pixel block is allocated.
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  const std::streamoff pixelStart = kHeaderSize + idLength;
  // tellg() gives -1 on failure, so the sign is tested before the cast to unsigned. A 2x2 image of
  // 24 bits without an ID needs 18 + 12 = 30 bytes.
  if (length < 0 || std::size_t(length) < std::size_t(pixelStart) + bytes) {
    return fail(TgaReadStatus::WrongFormat, "the file ends before its " + std::to_string(bytes) + " pixel bytes");
  }
  in.seekg(pixelStart, std::ios::beg);

  image.imageType = uint8_t(type);
  image.width = int16_t(width);
  image.height = int16_t(height);
  image.bitsPerPixel = uint8_t(bits);
  image.pixels.resize(bytes);
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()), std::streamsize(bytes))) {
    return fail(TgaReadStatus::WrongFormat, "short read");
  }
  const int step = image.bytesPerPixel();
  if (step >= 3) {
    // Swaps the first and third byte of each pixel; a fourth byte, the alpha, stays in place.
    for (std::size_t i = 0; i + 2 < bytes; i += step) std::swap(image.pixels[i], image.pixels[i + 2]);
  }
  return TgaReadStatus::Ok;
}

TgaImage loadTgaImage(const std::string& path) {
  TgaImage image;
  std::string why;
  const TgaReadStatus status = readTgaImage(path, image, &why);
  if (status == TgaReadStatus::Ok) return image;
  if (status == TgaReadStatus::CannotOpen) {
    ofLogError("loadTgaImage") << "can't open tga:" << path;
  } else {
    ofLogError("loadTgaImage") << "wrong tga format:" << path << " (" << why << ")";
  }
  std::fflush(nullptr);
  std::exit(1);
}

}  // namespace boardgames
