/*
 * Moves pictures between encoded bytes, FreeImage bitmaps and ofPixels. Decoding checks the
 * signature, wraps the bytes in a memory stream, compares the size with the limit, loads a bitmap
 * and copies it out through fromBitmap; encoding and rescaling start with toBitmap instead.
 * Bitmaps and streams are held by owning pointers, so early returns release them. The size limit
 * is the state shared between calls, kept in two atomics.
 */
#include "ofFreeImage.h"

#include "ofLog.h"

#include "ofBmpReader.h"
#include "ofFreeImageLibrary.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// Every entry point below opens the library (`opened`) before anything calls
// through `lib()`.
bool opened(std::string& error) {
  if (ofFreeImageFunctions(error) != nullptr) return true;
  error = "cannot open the image library: " + error;
  return false;
}

// Dereferences without a null check, so it relies on an earlier successful opened().
const ofFreeImageLibrary& lib() {
  std::string unused;
  return *ofFreeImageFunctions(unused);
}

bool opened() {
  std::string error;
  return opened(error);
}

// FreeImage allocated the bitmap, so FreeImage has to release it; plain delete would not match.
struct BitmapDeleter {
  void operator()(FIBITMAP* bitmap) const {
    if (bitmap != nullptr) lib().FreeImage_Unload(bitmap);
  }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct MemoryDeleter {
  void operator()(FIMEMORY* memory) const {
    if (memory != nullptr) lib().FreeImage_CloseMemory(memory);
  }
};
using Memory = std::unique_ptr<FIMEMORY, MemoryDeleter>;

// Brings any bitmap to 8-bit grey (MINISBLACK), 24-bit or 32-bit. A bitmap
// already in one of those layouts is returned as it is (`converted` stays
// empty): a copy would cost a zeroed allocation and a pass over every pixel of
// each picture a scene loads. Otherwise the converted copy is returned and
// `converted` owns it; nullptr when the conversion fails.
FIBITMAP* standardLayout(FIBITMAP* source, Bitmap& converted) {
  // A failed conversion passes nullptr through here, which leaves `converted` empty and tells the
  // caller of the failure.
  const auto convert = [&converted](FIBITMAP* copy) {
    converted.reset(copy);
    return copy;
  };
  const FREE_IMAGE_TYPE type = lib().FreeImage_GetImageType(source);
  switch (type) {
    case FIT_BITMAP:
      break;
    case FIT_UINT16:
      return convert(lib().FreeImage_ConvertTo8Bits(source));
    case FIT_RGB16:
      return convert(lib().FreeImage_ConvertTo24Bits(source));
    case FIT_RGBA16:
      return convert(lib().FreeImage_ConvertTo32Bits(source));
    default: {
      // The remaining sample types, such as float, are scaled linearly into a standard bitmap.
      // That one is a FIT_BITMAP, so the recursion goes only one level deep.
      Bitmap standard(lib().FreeImage_ConvertToStandardType(source, TRUE));
      if (!standard) return nullptr;
      FIBITMAP* result = standardLayout(standard.get(), converted);
      // When the standard bitmap already has a fitting layout, the result points at it. Ownership
      // must move to `converted`, or the bitmap would be freed at the end of this block and the
      // result would dangle.
      if (result == standard.get()) converted = std::move(standard);
      return result;
    }
  }

  const unsigned bpp = lib().FreeImage_GetBPP(source);
  const FREE_IMAGE_COLOR_TYPE colorType = lib().FreeImage_GetColorType(source);
  const bool transparent = lib().FreeImage_IsTransparent(source) != FALSE;
  // Four channels are kept only when FreeImage classes the bitmap as RGB with alpha; other 32-bit
  // bitmaps come out with three.
  if (bpp == 32) {
    if (colorType == FIC_RGBALPHA) return source;
    return convert(lib().FreeImage_ConvertTo24Bits(source));
  }
  if (bpp == 24) return source;
  if (bpp <= 8) {
    // Transparency is tested before greyness, because a grey picture with a transparent palette
    // entry would otherwise lose its alpha.
    if (transparent) return convert(lib().FreeImage_ConvertTo32Bits(source));
    if (colorType == FIC_MINISBLACK && bpp == 8) return source;
    // Covers 1-bit and 4-bit grey, and palettes running from white to black, whose indices are not
    // yet grey levels.
    if (colorType == FIC_MINISBLACK || colorType == FIC_MINISWHITE) {
      return convert(lib().FreeImage_ConvertToGreyscale(source));
    }
    return convert(lib().FreeImage_ConvertTo24Bits(source));
  }
  return convert(lib().FreeImage_ConvertTo24Bits(source));  // 16-bit 555/565
}

// Bitmap (bottom-up rows, BGR order on this machine) -> top-down RGB(A)/grey.
bool fromBitmap(FIBITMAP* source, ofPixels& out) {
  // Must live until the copy below is done, as `bitmap` may point into it.
  Bitmap converted;
  FIBITMAP* bitmap = standardLayout(source, converted);
  if (bitmap == nullptr) return false;
  const int width = static_cast<int>(lib().FreeImage_GetWidth(bitmap));
  const int height = static_cast<int>(lib().FreeImage_GetHeight(bitmap));
  // The layouts above have 8, 24 or 32 bits, giving 1, 3 or 4 channels.
  const int channels = static_cast<int>(lib().FreeImage_GetBPP(bitmap) / 8);
  if (width <= 0 || height <= 0) return false;
  out.allocateToOverwrite(width, height, channels);  // every row is written below
  if (!out.isAllocated()) return false;
  unsigned char* dst = out.getPixels();
  for (int y = 0; y < height; ++y) {
    // Scanline 0 is the bottom row: with a height of 3, y = 0 reads scanline 2. Asking for each
    // row also steps over FreeImage's padding to 4 bytes, for example 16 stored bytes for 5 RGB
    // pixels (15 bytes).
    const BYTE* row = lib().FreeImage_GetScanLine(bitmap, height - 1 - y);
    unsigned char* line = dst + static_cast<std::size_t>(y) * width * channels;
    if (channels == 1) {
      std::memcpy(line, row, width);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const BYTE* p = row + x * channels;
      unsigned char* q = line + x * channels;
      q[0] = p[FI_RGBA_RED];
      q[1] = p[FI_RGBA_GREEN];
      q[2] = p[FI_RGBA_BLUE];
      if (channels == 4) q[3] = p[FI_RGBA_ALPHA];
    }
  }
  return true;
}

// The reverse of fromBitmap: top-down ofPixels rows go into a new bottom-up bitmap that the caller
// owns. Null means unallocated pixels or a failed allocation.
Bitmap toBitmap(const ofPixels& pixels) {
  const int width = pixels.getWidth(), height = pixels.getHeight(), channels = pixels.getNumChannels();
  if (!pixels.isAllocated()) return nullptr;
  Bitmap bitmap(
      lib().FreeImage_Allocate(width, height, channels * 8, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
  if (!bitmap) return nullptr;
  if (channels == 1) {
    RGBQUAD* palette = lib().FreeImage_GetPalette(bitmap.get());
    // An 8-bit bitmap stores palette indices. This ramp makes each index its own grey level, so
    // 200 reads as (200, 200, 200) and the pixel bytes can be copied unchanged.
    for (int i = 0; i < 256; ++i) {
      palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = static_cast<BYTE>(i);
      palette[i].rgbReserved = 0;
    }
  }
  const unsigned char* src = pixels.getPixels();
  for (int y = 0; y < height; ++y) {
    BYTE* row = lib().FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
    const unsigned char* line = src + static_cast<std::size_t>(y) * width * channels;
    if (channels == 1) {
      std::memcpy(row, line, width);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = line + x * channels;
      BYTE* q = row + x * channels;
      q[FI_RGBA_RED] = p[0];
      q[FI_RGBA_GREEN] = p[1];
      q[FI_RGBA_BLUE] = p[2];
      if (channels == 4) q[FI_RGBA_ALPHA] = p[3];
    }
  }
  return bitmap;
}

}  // namespace

namespace {

// Atomic, since the limit may be set on one thread while another decodes.
std::atomic<int> maxWidthLimit{8192};
std::atomic<int> maxHeightLimit{8192};

bool overLimit(int width, int height) {
  const int maxWidth = maxWidthLimit.load(), maxHeight = maxHeightLimit.load();
  // A side equal to its limit passes: with 8192, a width of 8192 is accepted and 8193 is not. One
  // side over is enough to refuse.
  return (maxWidth > 0 && width > maxWidth) || (maxHeight > 0 && height > maxHeight);
}

std::string limitError(int width, int height) {
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than the limit of " +
         std::to_string(maxWidthLimit.load()) + "x" + std::to_string(maxHeightLimit.load());
}

// Opens the bytes as a FreeImage memory stream and finds their format.
bool openEncoded(const unsigned char* data, std::size_t size, const std::string& nameHint, Memory& memory,
                 FREE_IMAGE_FORMAT& format, std::string& error) {
  if (!opened(error)) return false;
  if (data == nullptr || size == 0) {
    error = "no data";
    return false;
  }
  // FreeImage takes the length as a 32-bit DWORD. Without this test the cast below would wrap, and
  // 4 GiB plus 10 bytes would be read as 10 bytes.
  if (size > 0xffffffffu) {
    error = "the data is too large";
    return false;
  }
  // The stream reads the caller's bytes in place, so `data` has to stay valid for as long as
  // `memory` is used. The cast only satisfies the signature.
  memory.reset(lib().FreeImage_OpenMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size)));
  if (!memory) {
    error = "out of memory";
    return false;
  }
  (void)nameHint;
  // The format is settled from the bytes before any FreeImage reader runs.
  const int sniffed = ofFreeImageFormatFromBytes(data, size);
  if (sniffed < 0) {
    error = "not a PNG, JPEG or BMP picture";
    return false;
  }
  format = static_cast<FREE_IMAGE_FORMAT>(sniffed);
  return true;
}

int loadFlagsFor(FREE_IMAGE_FORMAT format) {
  // Asks for the slower, more exact JPEG decoding.
  if (format == FIF_JPEG) return JPEG_ACCURATE;
  if (format == FIF_PNG) return PNG_IGNOREGAMMA;  // the stored values, exactly
  return 0;
}

// The header's size when the format's reader can stop after the header.
bool headerSize(FIMEMORY* memory, FREE_IMAGE_FORMAT format, int& width, int& height) {
  // False means only that the header gave no size, not that the picture is bad; callers go on to a
  // full decode.
  if (!lib().FreeImage_FIFSupportsNoPixels(format)) return false;
  // Reading moves the stream position, so start from the beginning here. Callers must rewind again
  // before loading the pixels.
  lib().FreeImage_SeekMemory(memory, 0, SEEK_SET);
  Bitmap header(lib().FreeImage_LoadFromMemory(format, memory, FIF_LOAD_NOPIXELS));
  if (!header) return false;
  width = static_cast<int>(lib().FreeImage_GetWidth(header.get()));
  height = static_cast<int>(lib().FreeImage_GetHeight(header.get()));
  return width > 0 && height > 0;
}

}  // namespace

// Uses FreeImage's constants but none of its functions, so it works without the library being
// open.
int ofFreeImageFormatFromBytes(const unsigned char* data, std::size_t size) {
  static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static const unsigned char jpeg[] = {0xff, 0xd8, 0xff};
  static const unsigned char bmp[] = {'B', 'M'};
  auto startsWith = [&](const unsigned char* magic, std::size_t length) {
    // The length is tested before memcmp, so input shorter than a signature simply fails to match.
    return data != nullptr && size >= length && std::memcmp(data, magic, length) == 0;
  };
  if (startsWith(png, sizeof png)) return FIF_PNG;
  if (startsWith(jpeg, sizeof jpeg)) return FIF_JPEG;
  if (startsWith(bmp, sizeof bmp)) return FIF_BMP;
  return -1;
}

// Applies to size checks made from now on. ofFreeImageProbeSize reports sizes without applying the
// limit.
void ofFreeImageSetSizeLimit(int maxWidth, int maxHeight) {
  maxWidthLimit.store(maxWidth);
  maxHeightLimit.store(maxHeight);
}

void ofFreeImageGetSizeLimit(int& maxWidth, int& maxHeight) {
  maxWidth = maxWidthLimit.load();
  maxHeight = maxHeightLimit.load();
}

bool ofFreeImageProbeSize(const unsigned char* data, std::size_t size, const std::string& nameHint, int& width,
                          int& height) {
  width = height = 0;
  Memory memory;
  FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
  std::string error;
  if (!openEncoded(data, size, nameHint, memory, format, error)) return false;
  if (format == FIF_BMP) {
    const ofBmpHeader bmp = ofBmpReadHeader(data, size, width, height, error);
    // Our own reader has the last word on every BMP it does not call Foreign; foreign ones
    // continue to FreeImage below.
    if (bmp != ofBmpHeader::Foreign) return bmp == ofBmpHeader::Readable;
  }
  if (headerSize(memory.get(), format, width, height)) return true;
  // No header-only reader for this format: decode to answer.
  lib().FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
  Bitmap bitmap(lib().FreeImage_LoadFromMemory(format, memory.get(), loadFlagsFor(format)));
  if (!bitmap) return false;
  width = static_cast<int>(lib().FreeImage_GetWidth(bitmap.get()));
  height = static_cast<int>(lib().FreeImage_GetHeight(bitmap.get()));
  if (width > 0 && height > 0) return true;
  width = height = 0;
  return false;
}

bool ofFreeImageDecode(const unsigned char* data, std::size_t size, const std::string& nameHint, ofPixels& out,
                       std::string& error) {
  // Emptied first, so a failure at any later step does not leave the previous picture in `out`.
  out.clear();
  Memory memory;
  FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
  if (!openEncoded(data, size, nameHint, memory, format, error)) return false;
  int width = 0, height = 0;
  // Windows BMPs are read by our own reader (the library refuses the newer
  // headers and the runs writers pad to the stored row); it leaves OS/2 ones.
  if (format == FIF_BMP) {
    // Kept apart from `error`, because a Foreign result is no failure and its text should not
    // reach the caller.
    std::string why;
    const ofBmpHeader bmp = ofBmpReadHeader(data, size, width, height, why);
    if (bmp == ofBmpHeader::Readable && overLimit(width, height)) {
      error = limitError(width, height);
      return false;
    }
    if (bmp == ofBmpHeader::Readable && ofBmpDecode(data, size, out, why)) return true;
    // Reached by a BMP with an unusable header and by one whose header was fine but whose pixels
    // failed to decode. Neither is retried with FreeImage.
    if (bmp != ofBmpHeader::Foreign) {
      error = "cannot decode the BMP data: " + why;
      return false;
    }
  }
  // Refuses before memory is spent on pixels. When the header yields no size, the check after
  // decoding takes over.
  if (headerSize(memory.get(), format, width, height) && overLimit(width, height)) {
    error = limitError(width, height);
    return false;
  }
  // headerSize may have left the stream past the header.
  lib().FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
  Bitmap bitmap(lib().FreeImage_LoadFromMemory(format, memory.get(), loadFlagsFor(format)));
  if (!bitmap) {
    error = std::string("cannot decode the ") + lib().FreeImage_GetFormatFromFIF(format) + " data";
    return false;
  }
  // Formats without a header-only reader are checked once decoded.
  width = static_cast<int>(lib().FreeImage_GetWidth(bitmap.get()));
  height = static_cast<int>(lib().FreeImage_GetHeight(bitmap.get()));
  if (overLimit(width, height)) {
    error = limitError(width, height);
    return false;
  }
  if (!fromBitmap(bitmap.get(), out)) {
    error = "unsupported pixel layout";
    // fromBitmap may fail after it has begun on `out`.
    out.clear();
    return false;
  }
  return true;
}

// Judges by the name alone. FreeImage knows more extensions than the decoder here accepts, so an
// id does not mean ofFreeImageDecode can read the file.
int ofFreeImageFormatFromFileName(const std::string& fileName) {
  if (!opened()) return -1;
  const FREE_IMAGE_FORMAT format = lib().FreeImage_GetFIFFromFilename(fileName.c_str());
  return format == FIF_UNKNOWN ? -1 : static_cast<int>(format);
}

bool ofFreeImageEncode(const ofPixels& pixels, int formatId, int jpegQuality, std::vector<unsigned char>& out,
                       std::string& error) {
  out.clear();
  if (!opened(error)) return false;
  const FREE_IMAGE_FORMAT format = static_cast<FREE_IMAGE_FORMAT>(formatId);
  // The sign is tested first, so the -1 of the lookup functions never reaches FreeImage as a
  // format.
  if (formatId < 0 || !lib().FreeImage_FIFSupportsWriting(format)) {
    error = "the format cannot be written";
    return false;
  }
  Bitmap bitmap = toBitmap(pixels);
  if (!bitmap) {
    error = "no pixels";
    return false;
  }
  // 32 bits would pass for JPEG, but as CMYK: JPEG gets RGB without alpha.
  const bool dropAlpha = format == FIF_JPEG && pixels.getNumChannels() == 4;
  // A depth the format cannot store is retried as 24-bit RGB, and encoding fails if that does not
  // fit either.
  if (dropAlpha || !lib().FreeImage_FIFSupportsExportBPP(format, lib().FreeImage_GetBPP(bitmap.get()))) {
    Bitmap converted(lib().FreeImage_ConvertTo24Bits(bitmap.get()));
    if (!converted || !lib().FreeImage_FIFSupportsExportBPP(format, 24)) {
      error = "the format cannot hold these pixels";
      return false;
    }
    bitmap = std::move(converted);
  }
  // No buffer is given, so FreeImage allocates the stream and grows it while saving.
  Memory memory(lib().FreeImage_OpenMemory(nullptr, 0));
  const int flags = format == FIF_JPEG ? jpegQuality : 0;
  if (!memory || !lib().FreeImage_SaveToMemory(format, bitmap.get(), memory.get(), flags)) {
    error = "encoding failed";
    return false;
  }
  BYTE* bytes = nullptr;
  DWORD length = 0;
  if (!lib().FreeImage_AcquireMemory(memory.get(), &bytes, &length) || bytes == nullptr) {
    error = "encoding failed";
    return false;
  }
  // `bytes` points into the stream's own buffer, which goes away with `memory`, so the data is
  // copied out here.
  out.assign(bytes, bytes + length);
  return true;
}

bool ofFreeImageRescale(const ofPixels& in, int width, int height, bool bicubic, ofPixels& out) {
  if (!opened()) return false;
  Bitmap bitmap = toBitmap(in);
  if (!bitmap) return false;
  Bitmap scaled(lib().FreeImage_Rescale(bitmap.get(), width, height, bicubic ? FILTER_BICUBIC : FILTER_BILINEAR));
  if (!scaled) return false;
  // The result is built separately, so `out` stays untouched on failure and may be the same object
  // as `in`.
  ofPixels result;
  if (!fromBitmap(scaled.get(), result)) return false;
  // The trip through a bitmap can change the channel count: fully opaque RGBA comes back from
  // fromBitmap as RGB, and this restores the 4 channels of the input.
  if (result.getNumChannels() != in.getNumChannels()) result.setNumChannels(in.getNumChannels());
  out = std::move(result);
  return true;
}
