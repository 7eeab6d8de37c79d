/*
 * Turns the bytes of a BMP into pixels in two stages. readLayout parses the headers into a Layout
 * and tells foreign data from damaged; both public functions go through it, and ofBmpReadHeader
 * stops there. decode goes on to expand run-length data to one palette index per pixel, so that a
 * single lambda can fetch a stored pixel of any depth as RGBA. It then picks 1, 3 or 4 output
 * channels from what the file holds and writes the rows top-down.
 */
#include "ofBmpReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kFileHeader = 14;
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// One channel's bits in a 16- or 32-bit pixel. Fewer than 8 bits are
// widened by repeating them (5 bits abcde give abcdeabc), so that the
// lowest value stays 0 and the highest becomes 255.
struct Mask {
  std::uint32_t bits = 0;
  int shift = 0;
  int width = 0;
  std::uint32_t max = 0;  // the value of all its bits, shifted down

  // Counts the zero bits below the mask, then the bits up to its highest: 0x03e0 gives shift 5,
  // max 31, width 5. An empty mask must return first, since the shift loop would find no set bit
  // to stop at; its width stays 0.
  explicit Mask(std::uint32_t m = 0) : bits(m) {
    if (m == 0) return;
    while (((m >> shift) & 1u) == 0) ++shift;
    max = m >> shift;
    while (width < 32 && (max >> width) != 0) ++width;
  }
  unsigned char of(std::uint32_t pixel) const {
    if (width == 0) return 0;
    const std::uint32_t v = (pixel & bits) >> shift;
    // Wide channels keep their top eight bits: with 10 bits, 1023 >> 2 is 255.
    if (width >= 8) return static_cast<unsigned char>(v >> (width - 8));
    std::uint32_t repeated = 0;
    int filled = 0;
    // Five bits 10001 (17) need two rounds, giving the ten bits 1000110001; dropping the lowest
    // two leaves 10001100, or 140.
    for (; filled < 8; filled += width) repeated = (repeated << width) | v;
    return static_cast<unsigned char>(repeated >> (filled - 8));
  }
};

struct Layout {
  int width = 0, height = 0;
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = kRgb;
  Mask red, green, blue, alpha;
  std::size_t paletteAt = 0, paletteCount = 0;
  std::size_t pixelsAt = 0;
};

ofBmpHeader broken(std::string& error, const char* why) {
  error = why;
  return ofBmpHeader::Broken;
}

// Foreign leaves `error` untouched so that a caller can try another reader; Broken comes with a
// reason. The fields of `l` are complete only when the result is Readable.
ofBmpHeader readLayout(const unsigned char* d, std::size_t size, Layout& l, std::string& error) {
  if (d == nullptr || size < kFileHeader + 4 || d[0] != 'B' || d[1] != 'M') return ofBmpHeader::Foreign;
  const std::uint32_t infoSize = u32(d + kFileHeader);
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) {
    return ofBmpHeader::Foreign;
  }
  if (size < kFileHeader + infoSize) return broken(error, "the BMP header is cut short");
  const unsigned char* info = d + kFileHeader;
  const std::int32_t width = static_cast<std::int32_t>(u32(info + 4));
  const std::int32_t height = static_cast<std::int32_t>(u32(info + 8));
  // The smallest 32-bit height is refused because negating it below would overflow.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) {
    return broken(error, "the BMP has no pixels");
  }
  l.width = width;
  l.topDown = height < 0;
  l.height = height < 0 ? -height : height;
  l.bpp = u16(info + 14);
  l.compression = u32(info + 16);
  const std::uint32_t coloursUsed = u32(info + 32);
  const int bpp = l.bpp;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    return broken(error, "the BMP has an unknown pixel depth");
  }

  std::size_t after = kFileHeader + infoSize;  // where a palette (or masks after a short header) starts
  switch (l.compression) {
    case kRgb:
      if (bpp == 16) {
        l.red = Mask(0x7c00), l.green = Mask(0x03e0), l.blue = Mask(0x001f);
      } else if (bpp == 32) {
        // The fourth byte is taken as alpha for now; decode ignores it if it is zero in every
        // pixel.
        l.red = Mask(0xff0000), l.green = Mask(0xff00), l.blue = Mask(0xff), l.alpha = Mask(0xff000000u);
      }
      break;
    case kRle8:
      if (bpp != 8) return broken(error, "the BMP's run-length coding does not fit its pixel depth");
      break;
    case kRle4:
      if (bpp != 4) return broken(error, "the BMP's run-length coding does not fit its pixel depth");
      break;
    case kBitFields:
    case kAlphaBitFields: {
      if (bpp != 16 && bpp != 32) return broken(error, "the BMP's bit fields do not fit its pixel depth");
      const std::size_t count = l.compression == kAlphaBitFields ? 4 : 3;
      // The masks start at byte 54 either way: right behind a 40-byte header, or inside a longer
      // one. Only in the first case do they push back what follows.
      std::size_t masksAt = kFileHeader + 40;
      if (infoSize == 40) {
        // A short header is followed by its masks.
        if (size < after + 4 * count) return broken(error, "the BMP's masks are cut short");
        after += 4 * count;
      }
      l.red = Mask(u32(d + masksAt));
      l.green = Mask(u32(d + masksAt + 4));
      l.blue = Mask(u32(d + masksAt + 8));
      if (count == 4 || infoSize >= 56) l.alpha = Mask(u32(d + masksAt + 12));
      break;
    }
    default:
      return broken(error, "the BMP's compression is not one image editors write");
  }

  if (bpp <= 8) {
    const std::size_t most = std::size_t(1) << bpp;
    // A count of 0 means a full palette, 256 entries at 8 bits; larger counts are cut to what an
    // index can reach.
    l.paletteCount = coloursUsed == 0 ? most : std::min<std::size_t>(coloursUsed, most);
    l.paletteAt = after;
    // Testing size < after first keeps the unsigned subtraction from wrapping.
    if (size < after || (size - after) / 4 < l.paletteCount) return broken(error, "the BMP's palette is cut short");
  }
  l.pixelsAt = u32(d + 10);
  // This leaves at least one byte at pixelsAt, so size - pixelsAt cannot wrap later.
  if (l.pixelsAt >= size) return broken(error, "the BMP's pixels lie past its end");
  return ofBmpHeader::Readable;
}

struct Colour {
  unsigned char r = 0, g = 0, b = 0;
};

// Entries are four bytes in the order blue, green, red, unused. The table has a slot for every
// index of this depth, so lookups need no range check.
std::vector<Colour> paletteOf(const unsigned char* d, const Layout& l) {
  std::vector<Colour> palette(std::size_t(1) << l.bpp);  // indices past the file's palette are black
  for (std::size_t i = 0; i < l.paletteCount; ++i) {
    const unsigned char* e = d + l.paletteAt + 4 * i;
    palette[i] = Colour{e[2], e[1], e[0]};
  }
  return palette;
}

// The depth test comes first because decode passes an empty palette for depths above 8 bits.
bool greyRamp(const std::vector<Colour>& palette, const Layout& l) {
  if (l.bpp != 8 || l.paletteCount != 256) return false;
  for (std::size_t i = 0; i < 256; ++i) {
    if (palette[i].r != i || palette[i].g != i || palette[i].b != i) return false;
  }
  return true;
}

// The palette indices of a run-length file, row 0 the file's first (bottom
// unless top-down). Pixels beyond a row's end are dropped; a file that ends
// without its end mark keeps what it gave.
std::vector<unsigned char> runLengthIndices(const unsigned char* d, std::size_t size, const Layout& l) {
  const std::int64_t width = l.width, height = l.height;
  std::vector<unsigned char> indices(static_cast<std::size_t>(width * height), 0);
  const bool four = l.compression == kRle4;
  std::int64_t x = 0, y = 0;
  // Writes one index at the current position and steps right. Past the row's end it writes
  // nothing, and x stops growing just beyond the width, so an overlong row never spills into the
  // next.
  auto put = [&](unsigned char index) {
    if (x < width && y < height) indices[static_cast<std::size_t>(y * width + x)] = index;
    if (x <= width) ++x;
  };
  std::size_t at = l.pixelsAt;
  while (at + 2 <= size && y < height) {
    const unsigned count = d[at], value = d[at + 1];
    at += 2;
    if (count > 0) {
      // At 4 bits the byte holds two indices used in turn, high half first: count 5 with 0x3A
      // gives 3, 10, 3, 10, 3.
      for (unsigned k = 0; k < count; ++k) put(four ? ((k & 1) ? (value & 0x0f) : (value >> 4)) : value);
      continue;
    }
    if (value == 0) {  // end of the row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      break;
    } else if (value == 2) {  // move right and up
      // The jump has two bytes of its own, right and up. Pixels passed over keep index 0, and a y
      // beyond the height ends the loop.
      if (at + 2 > size) break;
      x = std::min<std::int64_t>(x + d[at], width);
      y += d[at + 1];
      at += 2;
    } else {  // `value` pixels as they stand, padded to whole 16-bit words
      // Five 4-bit pixels take 3 bytes, and the odd count adds one byte of padding, so `at` moves
      // on by 4.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (size - at < bytes) break;
      for (unsigned k = 0; k < value; ++k) {
        const unsigned char b = d[at + (four ? k / 2 : k)];
        put(four ? ((k & 1) ? (b & 0x0f) : (b >> 4)) : b);
      }
      at += bytes + (bytes & 1);
    }
  }
  return indices;
}

}  // namespace

// Both sizes stay 0 unless the result is Readable.
ofBmpHeader ofBmpReadHeader(const unsigned char* data, std::size_t size, int& width, int& height,
                            std::string& error) {
  width = height = 0;
  Layout l;
  const ofBmpHeader kind = readLayout(data, size, l, error);
  if (kind == ofBmpHeader::Readable) {
    width = l.width;
    height = l.height;
  }
  return kind;
}

namespace {

bool decode(const unsigned char* d, std::size_t size, ofPixels& out, std::string& error) {
  Layout l;
  const ofBmpHeader kind = readLayout(d, size, l, error);
  if (kind == ofBmpHeader::Foreign) error = "not a Windows BMP";
  if (kind != ofBmpHeader::Readable) return false;

  const std::size_t width = static_cast<std::size_t>(l.width), height = static_cast<std::size_t>(l.height);
  const bool runLength = l.compression == kRle8 || l.compression == kRle4;
  // Stored rows are padded to 32 bits; the last one may lack its padding.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * l.bpp + 31) / 32 * 4;
  // Three pixels at 24 bits are 72 bits: the stride is 12 bytes, but the last row needs only 9.
  const std::uint64_t lastRow = (static_cast<std::uint64_t>(width) * l.bpp + 7) / 8;
  const std::uint64_t available = size - l.pixelsAt;
  // Run-length rows have no fixed size, so they are not measured here. Dividing by the stride,
  // rather than multiplying it by the height, avoids overflow.
  if (!runLength && (available < lastRow || (available - lastRow) / stride < height - 1)) {
    error = "the BMP's pixels are cut short";
    return false;
  }
  // Ensures that width * height * 4, the largest output, fits in size_t.
  if (width > std::numeric_limits<std::size_t>::max() / 4 / height) {
    error = "the BMP is too large";
    return false;
  }
  const std::vector<Colour> palette = l.bpp <= 8 ? paletteOf(d, l) : std::vector<Colour>();
  std::vector<unsigned char> indices;
  if (runLength) indices = runLengthIndices(d, size, l);

  // A stored pixel as RGBA (alpha 255 where the file has none).
  auto pixel = [&](std::size_t row, std::size_t x, unsigned char* q) {
    if (l.bpp <= 8) {
      unsigned index = 0;
      if (runLength) {
        index = indices[row * width + x];
      } else {
        const unsigned char* line = d + l.pixelsAt + row * stride;
        const std::size_t bit = x * static_cast<std::size_t>(l.bpp);
        // The leftmost pixel sits in the highest bits. At 1 bit, x = 10 is bit 2 of byte 1, so the
        // shift is 5.
        index = (line[bit / 8] >> (8 - l.bpp - bit % 8)) & ((1u << l.bpp) - 1);
      }
      const Colour& c = palette[index];
      q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = 255;
      return;
    }
    const unsigned char* p = d + l.pixelsAt + row * stride + x * static_cast<std::size_t>(l.bpp / 8);
    if (l.bpp == 24) {
      q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
      return;
    }
    const std::uint32_t v = l.bpp == 16 ? u16(p) : u32(p);
    q[0] = l.red.of(v), q[1] = l.green.of(v), q[2] = l.blue.of(v);
    q[3] = l.alpha.max != 0 ? l.alpha.of(v) : 255;
  };

  // Whether the alpha says anything: a file whose alpha is zero throughout
  // was written without one.
  bool alpha = false;
  // Stops at the first non-zero alpha; only a file without one is scanned to its end.
  if (l.alpha.max != 0) {
    unsigned char q[4];
    for (std::size_t row = 0; row < height && !alpha; ++row) {
      for (std::size_t x = 0; x < width && !alpha; ++x) {
        pixel(row, x, q);
        alpha = q[3] != 0;
      }
    }
  }
  const bool grey = greyRamp(palette, l);
  const int channels = alpha ? 4 : grey ? 1 : 3;
  out.allocateToOverwrite(l.width, l.height, channels);  // every pixel is written below
  unsigned char* dst = out.getPixels();
  for (std::size_t y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with height 3, output row 0 reads stored row 2.
    const std::size_t row = l.topDown ? y : height - 1 - y;
    unsigned char* line = dst + y * width * static_cast<std::size_t>(channels);
    for (std::size_t x = 0; x < width; ++x) {
      unsigned char q[4];
      pixel(row, x, q);
      unsigned char* o = line + x * static_cast<std::size_t>(channels);
      if (channels == 1) {
        o[0] = q[0];
        continue;
      }
      o[0] = q[0], o[1] = q[1], o[2] = q[2];
      if (channels == 4) o[3] = q[3];
    }
  }
  return true;
}

}  // namespace

// The second clear matters when decoding fails after `out` was allocated: the caller never sees
// half-written pixels.
bool ofBmpDecode(const unsigned char* data, std::size_t size, ofPixels& out, std::string& error) {
  out.clear();
  try {
    if (decode(data, size, out, error)) return true;
  } catch (const std::bad_alloc&) {
    error = "out of memory";
  }
  out.clear();
  return false;
}
