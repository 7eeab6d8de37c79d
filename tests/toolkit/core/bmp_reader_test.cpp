// BMP files as image editors write them, read by us and compared pixel for
// pixel with what ImageMagick reads from the same file: every header length
// (40, 108, 124 bytes), 1, 8, 16, 24 and 32 bits, with and without alpha,
// bottom-up and top-down rows, run-length coded. Files that lie about their
// sizes are refused without reading past their bytes.

#include "ofBmpReader.h"
#include "ofFreeImage.h"
#include "ofImage.h"
#include "tests/support/LogRecorder.h"
#include "tests/toolkit/core/ImageFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace image_files;
using Bytes = std::vector<unsigned char>;

std::uint32_t u32At(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
int headerLength(const Bytes& b) { return static_cast<int>(u32At(b, 14)); }
int bitsOf(const Bytes& b) { return b[28] | (b[29] << 8); }
int compressionOf(const Bytes& b) { return static_cast<int>(u32At(b, 30)); }

// What the newer headers begin with: the 108-byte header is the first 108
// bytes of the 124-byte one.
Bytes asHeader108(Bytes b) {
  EXPECT_EQ(headerLength(b), 124);
  b.erase(b.begin() + 14 + 108, b.begin() + 14 + 124);
  putU32(b, 14, 108);
  putU32(b, 10, u32At(b, 10) - 16);
  putU32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// The same pixels stored top row first (a negative height).
Bytes asTopDown(Bytes b) {
  const std::uint32_t width = u32At(b, 18), height = u32At(b, 22), at = u32At(b, 10);
  const std::size_t stride = (width * bitsOf(b) + 31) / 32 * 4;
  Bytes flipped(b);
  for (std::size_t row = 0; row < height; ++row) {
    std::memcpy(&flipped[at + row * stride], &b[at + (height - 1 - row) * stride], stride);
  }
  putU32(flipped, 22, static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)));
  return flipped;
}

// A 32-bit file of the Windows 3 kind whose fourth bytes are all zero (its
// writer kept no alpha), made from a 24-bit one.
Bytes as32WithZeroAlpha(const Bytes& b) {
  EXPECT_EQ(bitsOf(b), 24);
  const std::uint32_t width = u32At(b, 18), height = u32At(b, 22), at = u32At(b, 10);
  const std::size_t stride = (width * 24 + 31) / 32 * 4;
  Bytes out(b.begin(), b.begin() + at);
  out[28] = 32;
  for (std::size_t row = 0; row < height; ++row) {
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned char* p = &b[at + row * stride + 3 * x];
      out.insert(out.end(), {p[0], p[1], p[2], 0});
    }
  }
  putU32(out, 2, static_cast<std::uint32_t>(out.size()));
  putU32(out, 34, static_cast<std::uint32_t>(out.size() - at));
  return out;
}

// Where two RGBA strings first differ ("same" when they do not).
std::string firstDifference(const std::string& ours, const std::string& theirs) {
  if (ours.size() != theirs.size()) return std::to_string(ours.size()) + " bytes against " + std::to_string(theirs.size());
  for (std::size_t i = 0; i < ours.size(); i += 4) {
    if (ours.compare(i, 4, theirs, i, 4) == 0) continue;
    std::string text = "pixel " + std::to_string(i / 4) + ": ours";
    for (std::size_t k = 0; k < 4; ++k) text += " " + std::to_string(static_cast<unsigned char>(ours[i + k]));
    text += ", ImageMagick's";
    for (std::size_t k = 0; k < 4; ++k) text += " " + std::to_string(static_cast<unsigned char>(theirs[i + k]));
    return text;
  }
  return "same";
}

// Our pixels as RGBA, for comparison with ImageMagick's "rgba".
std::string asRgba(const ofPixels& p) {
  std::string out;
  const int channels = p.getNumChannels();
  for (std::size_t i = 0; i < p.size(); i += static_cast<std::size_t>(channels)) {
    const unsigned char* q = p.getPixels() + i;
    const unsigned char r = q[0], g = channels >= 3 ? q[1] : q[0], b = channels >= 3 ? q[2] : q[0];
    out.push_back(static_cast<char>(r));
    out.push_back(static_cast<char>(g));
    out.push_back(static_cast<char>(b));
    out.push_back(static_cast<char>(channels == 4 ? q[3] : 255));
  }
  return out;
}

class BmpTest : public ImageFolderTest {
 protected:
  // ImageMagick's file from the test picture, with `options` and `format`.
  Bytes written(bool withAlpha, const std::string& options, const std::string& format) {
    const fs::path file = root / "data/written.bmp";
    encodeWithImageMagick(pattern(37, 23, withAlpha ? 4 : 3), withAlpha ? "rgba" : "rgb", options,
                          format + file.string());
    return readBytes(file);
  }
  std::string readByImageMagick(const Bytes& bytes) {
    const fs::path file = root / "data/read.bmp";
    writeBytes(file, bytes);
    return decodedByImageMagick(file, "rgba");
  }
};

enum class Change { None, Header108, TopDown, ZeroAlpha };

TEST_F(BmpTest, EveryKindEditorsWriteReadsAsImageMagickReadsIt) {
  const struct Case {
    const char* name;
    bool alpha;
    const char* options;
    const char* format;
    Change change;
    int header, bits, compression, channels;  // channels: 3 RGB, 4 RGBA
  } cases[] = {
      {"Windows 3, 24 bits", false, "", "BMP3:", Change::None, 40, 24, 0, 3},
      {"Windows 3, 32 bits with alpha", true, "-define bmp3:alpha=true", "BMP3:", Change::None, 40, 32, 0, 4},
      {"Windows 3, 32 bits, alpha left zero", false, "", "BMP3:", Change::ZeroAlpha, 40, 32, 0, 3},
      {"Windows 3, 8-bit palette", false, "-type Palette -compress None", "BMP3:", Change::None, 40, 8, 0, 3},
      {"Windows 3, 8-bit palette, run-length", false, "-type Palette -compress RLE", "BMP3:", Change::None, 40, 8, 1,
       3},
      {"Windows 3, 1 bit", false, "-type Bilevel", "BMP3:", Change::None, 40, 1, 0, 3},
      {"Windows 3, top-down", false, "", "BMP3:", Change::TopDown, 40, 24, 0, 3},
      {"newest, 24 bits", false, "", "BMP:", Change::None, 124, 24, 0, 3},
      {"newest, bmp4 asked for", false, "-define bmp:format=bmp4", "BMP:", Change::None, 124, 24, 0, 3},
      {"newest, 32 bits with alpha", true, "", "BMP:", Change::None, 124, 32, 3, 4},
      {"newest, 32 bits, opaque alpha", false, "-type TrueColorAlpha", "BMP:", Change::None, 124, 32, 3, 4},
      {"newest, 16 bits 565", false, "-define bmp:subtype=RGB565", "BMP:", Change::None, 124, 16, 3, 3},
      {"newest, 16 bits 1555 with alpha", true, "-define bmp:subtype=ARGB1555", "BMP:", Change::None, 124, 16, 3, 4},
      {"newest, 8-bit palette", false, "-type Palette -compress None", "BMP:", Change::None, 124, 8, 0, 3},
      {"newest, 8-bit palette, run-length", false, "-type Palette", "BMP:", Change::None, 124, 8, 1, 3},
      {"newest, top-down with alpha", true, "", "BMP:", Change::TopDown, 124, 32, 3, 4},
      {"Windows 95, 24 bits", false, "", "BMP:", Change::Header108, 108, 24, 0, 3},
      {"Windows 95, 32 bits with alpha", true, "", "BMP:", Change::Header108, 108, 32, 3, 4},
      {"Windows 95, 8-bit palette, run-length", false, "-type Palette", "BMP:", Change::Header108, 108, 8, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = written(c.alpha, c.options, c.format);
    if (c.change == Change::Header108) bytes = asHeader108(bytes);
    if (c.change == Change::TopDown) bytes = asTopDown(bytes);
    if (c.change == Change::ZeroAlpha) bytes = as32WithZeroAlpha(bytes);
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(headerLength(bytes), c.header);
    EXPECT_EQ(bitsOf(bytes), c.bits);
    EXPECT_EQ(compressionOf(bytes), c.compression);

    LogRecorder log;
    ofPixels ours;
    std::string error;
    if (!ofFreeImageDecode(bytes.data(), bytes.size(), "x.bmp", ours, error)) {
      ADD_FAILURE() << "refused: " << error;
      continue;
    }
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(ours.getWidth(), 37);
    EXPECT_EQ(ours.getHeight(), 23);
    EXPECT_EQ(ours.getNumChannels(), c.channels);
    std::string theirs = readByImageMagick(bytes);
    if (c.bits == 16 && c.channels == 4) {
      // ImageMagick reads a set one-bit alpha as 128; it means opaque.
      for (std::size_t i = 3; i < theirs.size(); i += 4) theirs[i] = theirs[i] != 0 ? '\xff' : '\0';
    }
    EXPECT_EQ(firstDifference(asRgba(ours), theirs), "same");
    int width = 0, height = 0;
    EXPECT_TRUE(ofFreeImageProbeSize(bytes.data(), bytes.size(), "x.bmp", width, height));
    EXPECT_EQ(width, 37);
    EXPECT_EQ(height, 23);
  }
}

// A 4-bit run-length file (which ImageMagick does not write) made by hand:
// a run, a run that goes past the row's end (cut there), an absolute run
// with its padding, a move, and the end mark before the last row.
TEST_F(BmpTest, FourBitRunLengthFilesReadAsImageMagickReadsThem) {
  const int width = 6, height = 3;
  Bytes b(14 + 40 + 16 * 4, 0);
  b[0] = 'B', b[1] = 'M';
  putU32(b, 14, 40);
  putU32(b, 18, width);
  putU32(b, 22, height);
  b[26] = 1;
  b[28] = 4;
  putU32(b, 30, 2);
  putU32(b, 46, 16);
  for (int i = 0; i < 16; ++i) {
    b[54 + 4 * i] = static_cast<unsigned char>(i * 16);       // blue
    b[54 + 4 * i + 1] = static_cast<unsigned char>(255 - i * 16);  // green
    b[54 + 4 * i + 2] = static_cast<unsigned char>(i * 8);    // red
  }
  putU32(b, 10, static_cast<std::uint32_t>(b.size()));
  const Bytes runs = {
      3, 0x12,           // 1 2 1
      5, 0x34,           // 3 4 3 (and 4 3 past the end, dropped)
      0, 0,              // end of row 0
      0, 3, 0x56, 0x70,  // absolute: 5 6 7, padded
      0, 2, 2, 1,        // move two right and one up: row 2, x 5
      1, 0x9a,           // 9
      0, 1,              // end
  };
  b.insert(b.end(), runs.begin(), runs.end());
  putU32(b, 2, static_cast<std::uint32_t>(b.size()));

  ofPixels ours;
  std::string error;
  ASSERT_TRUE(ofFreeImageDecode(b.data(), b.size(), "x.bmp", ours, error)) << error;
  ASSERT_EQ(ours.getWidth(), width);
  ASSERT_EQ(ours.getHeight(), height);
  EXPECT_EQ(firstDifference(asRgba(ours), readByImageMagick(b)), "same");
  // Bottom row (the file's first): 1 2 1 3 4 3; the top row's last pixel 9.
  EXPECT_EQ(ours.getColor(3, 2), ofColor(3 * 8, 255 - 3 * 16, 3 * 16));
  EXPECT_EQ(ours.getColor(5, 0), ofColor(9 * 8, 255 - 9 * 16, 9 * 16));
}

// Headers that claim more than the file holds, and run-length data that
// runs off every edge: refused, or read within the picture, never past the
// bytes (the sanitizer build watches the reads).
TEST_F(BmpTest, FilesThatLieAboutTheirSizesAreRefusedOrReadWithinTheirBytes) {
  const Bytes good = written(false, "-type Palette -compress None", "BMP3:");
  const Bytes rle = written(false, "-type Palette -compress RLE", "BMP3:");
  const Bytes alpha = written(true, "", "BMP:");
  struct Case {
    const char* name;
    Bytes bytes;
    bool readable;
  };
  std::vector<Case> cases;
  auto with = [](Bytes b, std::size_t at, std::uint32_t v) {
    putU32(b, at, v);
    return b;
  };
  cases.push_back({"cut in its pixels", Bytes(good.begin(), good.end() - 40), false});
  cases.push_back({"cut in its palette", Bytes(good.begin(), good.begin() + 54 + 100), false});
  cases.push_back({"cut in its header", Bytes(alpha.begin(), alpha.begin() + 60), false});
  cases.push_back({"pixels past the end", with(good, 10, 0xfffffff0u), false});
  cases.push_back({"taller than its bytes", with(good, 22, 0x7fffffff), false});
  cases.push_back({"wider than its bytes", with(good, 18, 0x7fffffff), false});
  cases.push_back({"no width", with(good, 18, 0), false});
  cases.push_back({"the lowest height", with(good, 22, 0x80000000u), false});
  cases.push_back({"a palette of a billion colours", with(good, 46, 1000000000), true});
  Bytes depth = good;
  depth[28] = 7;
  cases.push_back({"an unknown depth", depth, false});
  cases.push_back({"an unknown compression", with(good, 30, 9), false});
  cases.push_back({"runs without an end mark", Bytes(rle.begin(), rle.end() - 2), true});
  cases.push_back({"runs cut in the middle", Bytes(rle.begin(), rle.end() - 31), true});
  Bytes moveAway = rle;
  moveAway.resize(u32At(rle, 10));
  moveAway.insert(moveAway.end(), {0, 2, 255, 0,             // far right on the first row
                                   7, 1,                     // a run there: dropped
                                   0, 5, 1, 2, 3, 4, 5, 0,   // as they stand, there too
                                   0, 0,                     // next row
                                   0, 2, 0, 250,             // far above the top
                                   3, 3, 0, 1});
  cases.push_back({"runs moved past the edges", moveAway, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ofPixels pixels;
    std::string error;
    const bool read = ofBmpDecode(c.bytes.data(), c.bytes.size(), pixels, error);
    EXPECT_EQ(read, c.readable) << error;
    EXPECT_EQ(pixels.isAllocated(), c.readable);
    EXPECT_EQ(error.empty(), c.readable);
  }
}

// What the size limit and the picture loader make of them: a file too large
// for the limit is refused before its pixels are read; a refused file leaves
// the image empty with one line naming the reason.
TEST_F(BmpTest, TheLoaderReadsTheNewestHeaderAndNamesWhyABrokenFileIsRefused) {
  Bytes newest = written(true, "", "BMP:");
  writeBytes(root / "data/newest.bmp", newest);
  ofImage image;
  image.setUseTexture(false);
  ASSERT_TRUE(image.loadImage("newest.bmp"));
  EXPECT_EQ(image.getImageType(), OF_IMAGE_COLOR_ALPHA);
  EXPECT_EQ(image.getWidth(), 37);

  ofSetImageSizeLimit(20, 0);
  LogRecorder log;
  EXPECT_FALSE(image.loadImage("newest.bmp"));
  EXPECT_EQ(log.count("37x23, larger than the limit of 20x0"), 1);
  ofSetImageSizeLimit(8192, 8192);

  newest.resize(newest.size() - 100);
  writeBytes(root / "data/cut.bmp", newest);
  EXPECT_FALSE(image.loadImage("cut.bmp"));
  EXPECT_FALSE(image.isAllocated());
  EXPECT_EQ(log.count("cannot decode the BMP data: the BMP's pixels are cut short"), 1);
}

}  // namespace
