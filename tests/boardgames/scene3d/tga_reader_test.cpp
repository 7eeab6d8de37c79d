// The TGA reader: byte layouts from hand-made files, refusals checked before
// allocation, and the fatal path's messages and exit code.

#include "boardgames/scene3d/TgaImage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace boardgames;

namespace {

// Builds the 18-byte TGA header. Width and height are stored low byte first, so 300 (0x012c)
// becomes 2c 01. Bytes not set here stay zero, and an ID length only announces the ID: the caller
// must append those bytes itself.
std::string header(int type, int width, int height, int bits, int idLength = 0) {
  std::string h(18, '\0');
  h[0] = char(idLength);
  h[2] = char(type);
  h[12] = char(width & 0xff), h[13] = char((width >> 8) & 0xff);
  h[14] = char(height & 0xff), h[15] = char((height >> 8) & 0xff);
  h[16] = char(bits);
  return h;
}

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += char(v);
  return out;
}

// One file and what reading it must give. Refused files expect zero sizes and no pixels, so a
// refusal may not leave a half-filled image behind.
struct TgaCase {
  const char* what;
  std::string file;
  TgaReadStatus status;
  int width, height, bits;
  std::vector<uint8_t> pixels;
};

}  // namespace

TEST(TgaReader, ReadsOrRefusesEachLayout) {
  // The refusals sit close to the limits. A 2x2 picture of 24 bits needs 12 bytes and gets 11; an
  // ID of 200 bytes has only 100 behind the header. A height of 0x8000 is -32768 as a signed
  // 16-bit number. 32767 x 32767 x 4 is about 4.29 billion bytes, more than a signed 32-bit size
  // holds, so the length must be checked against the file before memory is reserved.
  const std::vector<TgaCase> cases = {
      {"24-bit 2x1: BGR becomes RGB",
       header(2, 2, 1, 24) + bytes({1, 2, 3, 4, 5, 6}),
       TgaReadStatus::Ok,
       2,
       1,
       24,
       {3, 2, 1, 6, 5, 4}},
      {"image ID skipped",
       header(2, 1, 1, 24, 4) + "IDID" + bytes({10, 20, 30}),
       TgaReadStatus::Ok,
       1,
       1,
       24,
       {30, 20, 10}},
      {"grey type 3 kept as read",
       header(3, 2, 2, 8) + bytes({0, 50, 100, 255}),
       TgaReadStatus::Ok,
       2,
       2,
       8,
       {0, 50, 100, 255}},
      {"32-bit: BGRA becomes RGBA",
       header(2, 1, 2, 32) + bytes({1, 2, 3, 4, 5, 6, 7, 8}),
       TgaReadStatus::Ok,
       1,
       2,
       32,
       {3, 2, 1, 4, 7, 6, 5, 8}},
      {"trailing bytes ignored", header(2, 1, 1, 24) + bytes({1, 2, 3, 9, 9}), TgaReadStatus::Ok, 1, 1, 24, {3, 2, 1}},
      {"type 10 (run-length)", header(10, 1, 1, 24) + bytes({1, 2, 3}), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"type 2 with 16 bits", header(2, 1, 1, 16) + bytes({1, 2}), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"type 3 with 24 bits", header(3, 1, 1, 24) + bytes({1, 2, 3}), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"truncated pixels", header(2, 2, 2, 24) + std::string(11, '\1'), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"truncated behind a long ID",
       header(2, 1, 1, 24, 200) + std::string(100, 'x'),
       TgaReadStatus::WrongFormat,
       0,
       0,
       0,
       {}},
      {"zero width", header(2, 0, 4, 24), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"negative height", header(2, 4, 0x8000, 24), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"huge size, header only", header(2, 32767, 32767, 32), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
      {"short header", std::string(10, '\2'), TgaReadStatus::WrongFormat, 0, 0, 0, {}},
  };
  TempFolder folder;
  for (const TgaCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.write("case.tga", c.file);
    // A new image for each case, so that pixels from the case before cannot pass for this one's.
    TgaImage image;
    std::string why;
    EXPECT_EQ(readTgaImage(path, image, &why), c.status) << why;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bitsPerPixel, c.bits);
    EXPECT_EQ(image.pixels, c.pixels);
    if (c.status != TgaReadStatus::Ok) {
      // Only refusals must give a reason; the text itself is left open here.
      EXPECT_FALSE(why.empty());
    }
  }
  TgaImage image;
  // The reason argument may be left out. A file that is not there has its own status, apart from
  // one that opens but cannot be used.
  EXPECT_EQ(readTgaImage(folder.file("missing.tga"), image), TgaReadStatus::CannotOpen);
}

TEST(TgaReaderDeathTest, FatalFailuresNameThePathAndEndNonZero) {
  TempFolder folder;
  const std::string missing = folder.file("textures/none.tga");
  // EXPECT_EXIT runs the load in a child process, so the exit with code 1 does not end the test
  // run. The expected text is a regular expression searched for in the child's stderr, so the dots
  // in the path match any character.
  EXPECT_EXIT(loadTgaImage(missing), ::testing::ExitedWithCode(1), "can't open tga:" + missing);
  const std::string rle = folder.write("rle.tga", header(10, 1, 1, 24) + bytes({1, 2, 3}));
  EXPECT_EXIT(loadTgaImage(rle), ::testing::ExitedWithCode(1), "wrong tga format:" + rle);
  // 4 x 4 x 3 = 48 bytes are promised and 3 are there: a truncated file ends with the same message
  // as an unsupported type.
  const std::string shortFile = folder.write("short.tga", header(2, 4, 4, 24) + bytes({1, 2, 3}));
  EXPECT_EXIT(loadTgaImage(shortFile), ::testing::ExitedWithCode(1), "wrong tga format:" + shortFile);
}

TEST(TgaReader, LoadReturnsTheImageWhenItReads) {
  TempFolder folder;
  const std::string path = folder.write("ok.tga", header(2, 2, 1, 24) + bytes({1, 2, 3, 4, 5, 6}));
  const TgaImage image = loadTgaImage(path);
  // The type comes from header byte 2, a field the table of layouts above does not compare.
  EXPECT_EQ(image.imageType, 2);
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
}
