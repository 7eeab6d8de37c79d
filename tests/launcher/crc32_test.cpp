/*
 * Checks the launcher's own CRC-32 against known values and against zlib, which serves as the
 * independent reference. The same sums are computed in one go, in two chained pieces and from
 * files on disk. Files that cannot be read must give zero.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "launcher/Crc32.h"

TEST(Crc32, CheckValueAndEmptyInput) {
  EXPECT_EQ(updateCrc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(updateCrc32("", 0), 0u);
  EXPECT_EQ(buildCrc32Table()[1], 0x77073096u);
  EXPECT_EQ(buildCrc32Table()[255], 0x2D02EF8Du);
}

TEST(Crc32, AgreesWithZlibOnRandomBuffersAndPieces) {
  // The fixed seed gives the same buffers in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const size_t length = random() % 5000;
    std::vector<unsigned char> bytes(length);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    const uLong expected = crc32(0L, bytes.data(), static_cast<uInt>(length));
    ASSERT_EQ(updateCrc32(bytes.data(), length), expected) << "length " << length;
    // Any split into two pieces gives the same value.
    const size_t cut = length ? random() % length : 0;
    // The first result is passed on as the start value of the second call, with 0 meaning nothing
    // summed yet. An empty buffer takes cut 0, which avoids a remainder by zero.
    const std::uint32_t joined = continueCrc32(continueCrc32(0, bytes.data(), cut), bytes.data() + cut, length - cut);
    ASSERT_EQ(joined, expected);
  }
}

TEST(Crc32, FilesAgreeWithZlibAndUnreadableFilesGiveZero) {
  TempFolder folder;
  std::mt19937 random(11);
  // The lengths sit one byte either side of 65536 and exactly on it, and 300001 is four times
  // 65536 plus 37857, so reading in blocks must handle full and partial last ones.
  for (size_t length : {size_t{1}, size_t{8}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
    std::string bytes(length, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    const std::string path = folder.write("f" + std::to_string(length), bytes);
    EXPECT_EQ(computeFileCrc32(path),
              crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(length)));
  }
  // Zero is also the true sum of an empty file, so the value alone cannot tell an empty file from
  // a missing one.
  EXPECT_EQ(computeFileCrc32(folder.write("empty", "")), 0u);
  EXPECT_EQ(computeFileCrc32(folder.file("missing")), 0u);
  EXPECT_EQ(computeFileCrc32(folder.path()), 0u);  // a folder
}
