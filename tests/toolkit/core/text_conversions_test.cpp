/*
 * Checks conversions between UTF-8, wide strings and Windows-1251. Valid text must survive the
 * trip in both directions, including zero characters inside a string. Malformed input does not
 * fail: the Unicode conversions put U+FFFD in its place, and characters that Windows-1251 lacks
 * become question marks.
 */
#include "ofTextConversions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same text in both encodings; label names the row in failure messages.
struct RoundTrip {
  const char* label;
  std::string utf8;
  std::wstring wide;
};

// Byte sequences written out by hand from the code points.
const RoundTrip kRoundTrips[] = {
    {"empty", "", L""},
    {"ascii", "settings_fx.xml", L"settings_fx.xml"},
    {"cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x81\xD0\xB6",
     std::wstring{0x041F, 0x0440, 0x0438, 0x0432, 0x0435, 0x0442, L',', L' ', 0x0401, 0x0436}},
    {"three byte", "\xE2\x82\xAC \xE2\x84\x96", std::wstring{0x20AC, L' ', 0x2116}},
    {"four byte", "\xF0\x9F\x98\x80\xF0\x90\x8D\x88", std::wstring{0x1F600, 0x10348}},
    {"limits", std::string("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"),
     std::wstring{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}},
    {"embedded zero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
};

TEST(TextConversions, Utf8AndWideRoundTrip) {
  // With two-byte wide characters, 0x1F600 would not fit one element and the expected strings
  // would be wrong.
  static_assert(sizeof(wchar_t) == 4, "wide strings hold whole code points");
  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(utf8ToWide(c.utf8), c.wide);
    EXPECT_EQ(wideToUtf8(c.wide), c.utf8);
  }
}

TEST(TextConversions, PointerOverloadsStopAtZeroAndAcceptNull) {
  // A bare pointer carries no length, so the first zero ends the text, unlike the std::string row
  // "embedded zero".
  EXPECT_EQ(utf8ToWide("\xD0\x94\xD0\xB0\0ignored"), (std::wstring{0x0414, 0x0430}));
  EXPECT_EQ(wideToUtf8(L"\x0414\x0430\0ignored"), "\xD0\x94\xD0\xB0");
  // The cast selects the pointer overload; null counts as empty text.
  EXPECT_EQ(utf8ToWide(static_cast<const char*>(nullptr)), L"");
  EXPECT_EQ(wideToUtf8(static_cast<const wchar_t*>(nullptr)), "");
}

// A maximal subpart is the longest start of a valid sequence. In the standard example F1 80 80
// breaks off at E1 and gives one replacement, E1 80 another and C2 a third. E0 80 AF gives three,
// because 80 may not follow E0 and so each byte stands alone.
TEST(TextConversions, MalformedUtf8BecomesOneReplacementPerMaximalSubpart) {
  const wchar_t R = 0xFFFD;
  struct Case {
    const char* label;
    std::string bytes;
    std::wstring expected;
  } cases[] = {
      // The worked example of the Unicode standard (chapter 3, U+FFFD
      // substitution of maximal subparts).
      {"standard example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       std::wstring{L'a', R, R, R, L'b', R, L'c', R, R, L'd'}},
      {"overlong slash", "\xC0\xAF", std::wstring{R, R}},
      {"overlong three byte", "\xE0\x80\xAF", std::wstring{R, R, R}},
      {"encoded surrogate", "\xED\xA0\x80", std::wstring{R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::wstring{R, R, R, R}},
      {"invalid lead F5", "\xF5x", std::wstring{R, L'x'}},
      {"truncated at end", "ok\xE2\x82", std::wstring{L'o', L'k', R}},
      {"lone continuation", "\x80", std::wstring{R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(utf8ToWide(c.bytes), c.expected);
  }
}

// The pair joins as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, so wide text that came from UTF-16
// units still converts.
TEST(TextConversions, WideSurrogatesAndOutOfRangeValues) {
  // A UTF-16 pair stored in wide units joins into its code point.
  EXPECT_EQ(wideToUtf8(std::wstring{0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
  // Lone halves and values past the last code point are replaced.
  EXPECT_EQ(wideToUtf8(std::wstring{0xD83D, L'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(wideToUtf8(std::wstring{0xDE00}), "\xEF\xBF\xBD");
  // The last code point is 0x10FFFF, so this is the first value past it.
  EXPECT_EQ(wideToUtf8(std::wstring{static_cast<wchar_t>(0x110000)}), "\xEF\xBF\xBD");
}

TEST(TextConversions, Cp1251) {
  // "Шаг 1" in Windows-1251, plus the bytes whose mapping is irregular.
  EXPECT_EQ(cp1251ToWide(std::string("\xD8\xE0\xE3 1")), (std::wstring{0x0428, 0x0430, 0x0433, L' ', L'1'}));
  // The main letters lie in one run, where 0xD8 maps to 0x0410 + (0xD8 - 0xC0) = 0x0428; this
  // letter and the ones below lie outside it and need entries of their own.
  EXPECT_EQ(cp1251ToWide(static_cast<unsigned char>(0xA8)), wchar_t(0x0401));  // Ё
  EXPECT_EQ(cp1251ToWide(static_cast<unsigned char>(0xB8)), wchar_t(0x0451));  // ё
  EXPECT_EQ(cp1251ToWide(static_cast<unsigned char>(0x88)), wchar_t(0x20AC));  // €
  EXPECT_EQ(cp1251ToWide(static_cast<unsigned char>(0xB9)), wchar_t(0x2116));  // №
  // Passing the undefined byte through as the same number keeps the round trip below lossless.
  EXPECT_EQ(cp1251ToWide(static_cast<unsigned char>(0x98)), wchar_t(0x0098));  // undefined
  EXPECT_EQ(cp1251ToWide(std::string()), L"");
  EXPECT_EQ(cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");

  // Every byte survives a trip to wide and back.
  std::string all;
  // The counter is an int because an unsigned char would wrap at 255 and the loop would not end.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(wideToCp1251(cp1251ToWide(all)), all);
  // Each character without a Windows-1251 byte becomes one question mark.
  EXPECT_EQ(wideToCp1251(std::wstring{0x4E2D, 0x1F600}), "??");
}

}  // namespace
