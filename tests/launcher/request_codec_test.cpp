/*
 * Checks how the update request is encrypted and how messages are scrambled and read back. A
 * request is built as text, cut into two-byte blocks and raised to the key's exponent modulo its
 * modulus, giving numbers separated by spaces. Scrambling multiplies each byte by a factor and
 * appends the factor itself, times a multiplier, as the last number; unscrambling needs that last
 * number first. Most expected values are worked out here independently, so a change in byte order,
 * padding or number format shows up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/CipherKey.h"
#include "launcher/MessageScrambler.h"
#include "launcher/RequestMessage.h"

namespace {

// Empty items are kept: two spaces in a row give an empty string between them, and an empty text
// gives one empty item.
std::vector<std::string> splitOnSpaces(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t space = text.find(' ', start);
    items.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) return items;
    start = space + 1;
  }
}

// ASSERT_TRUE cannot be used in a function that returns a value, so a refused key is reported and
// the default one returned.
CipherKey key(const char* exponent, const char* modulus) {
  CipherKey k;
  std::string error;
  EXPECT_TRUE(CipherKey::fromDecimal(exponent, modulus, k, error)) << error;
  return k;
}

}  // namespace

TEST(RequestMessage, IsTheTwoStringArray) {
  EXPECT_EQ(buildUpdateRequestMessage("tesmira"), "[\"getupdate\",\"tesmira\"]");
  EXPECT_EQ(buildUpdateRequestMessage("tesmira").size(), 23u);
}

TEST(CipherKeyTest, CubesEveryBlockBelowALargeModulus) {
  // With exponent 3 every two-byte block cubed stays below a 17-digit modulus,
  // so the cipher numbers are the plain cubes of the little-endian blocks.
  const CipherKey k = key("3", "10000000000000061");
  const std::string cipher = k.encryptBlocks(buildUpdateRequestMessage("tesmira"), 2);
  // The 23 bytes give 11 full blocks and a last one filled up with a space. The first is '[' and
  // '"', 91 + 256 * 34 = 8795; the last is ']' and the space, 93 + 256 * 32 = 8285.
  const std::vector<unsigned long long> blocks = {8795, 25959, 30068, 25712, 29793, 8805,
                                                  8748, 25972, 28019, 29289, 8801,  8285};
  const std::vector<std::string> numbers = splitOnSpaces(cipher);
  ASSERT_EQ(numbers.size(), 12u) << cipher;
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(numbers[i], std::to_string(blocks[i] * blocks[i] * blocks[i]));
  }
  EXPECT_NE(cipher.front(), ' ');
  EXPECT_NE(cipher.back(), ' ');
}

TEST(CipherKeyTest, ShortLastBlockAndSignedBytes) {
  const CipherKey k = key("1", "18446744073709551617");  // 2^64 + 1: values pass unchanged
  // An even length gets the space as a block of its own: 97 + 256 * 98 = 25185, then 32. An odd
  // length uses it to complete the last pair.
  EXPECT_EQ(k.encryptBlocks("ab", 2), "25185 32");       // "ab", then " " alone
  // 0xFF counts as -1: -1 + 256 * 32 as a 64-bit sum.
  EXPECT_EQ(k.encryptBlocks("\xff", 2), std::to_string(-1 + 256 * 32));
  // The sum is -257, which wraps to 2^64 - 257 as an unsigned number. That is still below the
  // modulus, so it comes out unreduced.
  EXPECT_EQ(k.encryptBlocks("\xff\xff", 2), std::to_string(static_cast<unsigned long long>(-1 - 256)) + " 32");
}

TEST(CipherKeyTest, RefusesKeysThatCannotCarryTheRequest) {
  struct Case {
    const char* exponent;
    const char* modulus;
  };
  // A two-byte block can reach 65535, so a modulus of 65535 is already too small to carry each
  // block distinctly. The other cases are empty, non-numeric, zero or negative values.
  const Case bad[] = {{"", "10000000000000061"},
                      {"3", ""},
                      {"x", "10000000000000061"},
                      {"0", "10000000000000061"},
                      {"-3", "10000000000000061"},
                      {"3", "65535"},
                      {"3", "0"},
                      {"3", "-10000000000000061"}};
  for (const Case& c : bad) {
    CipherKey k;
    std::string error;
    EXPECT_FALSE(CipherKey::fromDecimal(c.exponent, c.modulus, k, error)) << c.exponent << " " << c.modulus;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Scrambler, WritesNumbersInShortDoubleForm) {
  // The values cover both sides of the switch to exponent form in %g, which keeps six significant
  // digits: 0.0001 stays as it is, 1e-5 becomes 1e-05 and 1234567 becomes 1.23457e+06.
  for (double v : {0.0, 10.0, 12.5, 2549.745, 39970.0, 1234567.0, 0.0001, 1e-5, 99999.95}) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%g", v);
    EXPECT_EQ(formatShortDouble(v), expected);
  }
  // 65 * 12.5 = 812.5, 1 * 12.5 = 12.5, and the factor is carried as 12.5 * 1000 = 12500.
  EXPECT_EQ(scrambleMessageWithFactor("A\x01", 12.5), "812.5 12.5 12500");
  EXPECT_EQ(scrambleMessageWithFactor("", 12.5), "12500");
}

TEST(Scrambler, RoundTripsEveryByteForEveryAllowedFactor) {
  const ScramblerParameters p;  // factors (1000 .. 3997) / 100
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  // Six digits are enough for each factor: the largest product, 255 * 39.97 = 10192.35, loses at
  // most 0.05 in the text, far less than half a byte step of about 20.
  for (int sum = p.offset; sum <= 3 * (p.range - 1) + p.offset; ++sum) {
    const double k = static_cast<double>(sum) / p.divisor;
    const std::string scrambled = scrambleMessageWithFactor(allBytes, k, p);
    ASSERT_EQ(unscrambleMessage(scrambled, p), allBytes) << "k = " << k;
  }
}

TEST(Scrambler, FreshFactorsLieInTheirRangeAndTheLastNumberCarriesThem) {
  const ScramblerParameters p;
  for (int round = 0; round < 200; ++round) {
    const std::string scrambled = scrambleMessage("<UPDATE_DATA_LIST/>", p);
    const std::vector<std::string> items = splitOnSpaces(scrambled);
    // 19 characters and the factor.
    ASSERT_EQ(items.size(), 20u);
    const double k = parseLeadingDouble(items.back()) / p.multiplier;
    EXPECT_GE(k, 10.0);
    EXPECT_LE(k, 39.97);
    // The last item is the factor and not a byte, so the loop stops before it.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
      // Adding 0.5 before the cast rounds to the nearest byte, which absorbs the digits lost in
      // the text.
      EXPECT_EQ(static_cast<int>(parseLeadingDouble(items[i]) / k + 0.5),
                static_cast<unsigned char>("<UPDATE_DATA_LIST/>"[i]));
    }
    EXPECT_EQ(unscrambleMessage(scrambled, p), "<UPDATE_DATA_LIST/>");
  }
}

TEST(Scrambler, UnusableRepliesGiveAnEmptyText) {
  const char* unusable[] = {
      "",              // no space at all
      "12500",         // a factor but no byte
      "812.5 abc",     // factor 0
      "812.5 -12500",  // negative factor
      "812.5 inf",     // infinite factor
      "812.5 nan",     // not a number
      "3400 12500",    // 272: no byte
      "-100 12500",    // -8: no byte
      "812.5 1e-320",  // factor rounds to a denormal: the byte would be huge
  };
  for (const char* text : unusable) {
    // One bad number voids the whole text; no partly decoded message is returned.
    EXPECT_EQ(unscrambleMessage(text), "") << text;
  }
  // Two spaces in a row give an empty item, read as the byte 0.
  EXPECT_EQ(unscrambleMessage("812.5  12500"), std::string("A\0", 2));
  EXPECT_EQ(unscrambleMessage("812.5 12500\n"), "A");
}
