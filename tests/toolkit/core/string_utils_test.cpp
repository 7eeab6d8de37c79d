/*
 * Checks number formatting and parsing, hex conversion and the helpers that split, join, trim and
 * replace text. Formatting and parsing must give the same text whatever global locale is set,
 * which one test proves by installing a locale with other separators. Unreadable numbers parse to
 * 0 and do not raise an error.
 */
#include "ofStringUtils.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

TEST(StringUtilsTest, ToStringUsesTheDefaultStreamForm) {
  EXPECT_EQ(ofToString(45.0f), "45");
  EXPECT_EQ(ofToString(45.5f), "45.5");
  EXPECT_EQ(ofToString(0.1f), "0.1");
  // Default streams keep six significant digits, so larger floats lose digits and switch to an
  // exponent.
  EXPECT_EQ(ofToString(1234567.0f), "1.23457e+06");
  EXPECT_EQ(ofToString(-3), "-3");
  EXPECT_EQ(ofToString(uint64_t(5000000000ull)), "5000000000");
  EXPECT_EQ(ofToString(std::string("text")), "text");
  EXPECT_EQ(ofToString(3.14159, 2), "3.14");
  EXPECT_EQ(ofToString(2.0f, 0), "2");
  EXPECT_EQ(ofToString(7, 3, '0'), "007");
  // The arguments after the value are decimals, total width and fill character.
  EXPECT_EQ(ofToString(1.5, 2, 6, ' '), "  1.50");
  EXPECT_EQ(ofToString(std::vector<int>{1, 2, 3}), "{1, 2, 3}");
}

// A locale that writes numbers with a decimal comma and digit groups.
struct CommaNumpunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  // The character with value 3 means groups of three digits, so 1234567 would come out as "1 234
  // 567" if this locale were used.
  std::string do_grouping() const override { return "\3"; }
};

TEST(StringUtilsTest, NumbersIgnoreTheGlobalLocale) {
  // The new locale owns the facet and deletes it, so there is no delete here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
  EXPECT_EQ(ofToString(45.5f), "45.5");
  EXPECT_EQ(ofToString(1234567), "1234567");
  // 2.25 is an exact tie in binary, and the expected text rounds it to the even digit.
  EXPECT_EQ(ofToString(2.25, 1), "2.2");
  EXPECT_FLOAT_EQ(ofToFloat("2.5"), 2.5f);
  EXPECT_EQ(ofToInt("1234"), 1234);
  // The global locale is process-wide and would leak into later tests. The checks above are
  // EXPECT, which carry on after a failure; an ASSERT could return before this line.
  std::locale::global(previous);
}

TEST(StringUtilsTest, ParsingReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int i;
    float f;
  } cases[] = {
      {"42", 42, 42}, {" -7 ", -7, -7}, {"12abc", 12, 12}, {"3.75", 3, 3.75f},
      {"abc", 0, 0},  {"", 0, 0},       {"+5", 5, 5},      {"1e3", 1, 1000},
  };
  for (const Case& c : cases) {
    // Integer parsing stops at the first character that is no digit, so "1e3" gives 1 here but
    // 1000 as a float.
    EXPECT_EQ(ofToInt(c.text), c.i) << c.text;
    EXPECT_FLOAT_EQ(ofToFloat(c.text), c.f) << c.text;
  }
  EXPECT_EQ(ofToInt64("5000000000"), 5000000000ll);
  EXPECT_DOUBLE_EQ(ofToDouble("0.017453292519943295"), 0.017453292519943295);
  EXPECT_TRUE(ofToBool("TRUE"));
  EXPECT_TRUE(ofToBool("1"));
  EXPECT_FALSE(ofToBool("false"));
  EXPECT_FALSE(ofToBool("0"));
}

TEST(StringUtilsTest, Hex) {
  // The width follows the type, two digits per byte: eight for an int, two for an unsigned char.
  EXPECT_EQ(ofToHex(255), "000000FF");
  EXPECT_EQ(ofToHex(static_cast<unsigned char>(10)), "0A");
  EXPECT_EQ(ofToHex(-1), "FFFFFFFF");
  EXPECT_EQ(ofToHex(std::string("AB")), "4142");
  EXPECT_EQ(ofHexToInt("FF"), 255);
  EXPECT_EQ(ofHexToInt("0x1f"), 31);
  EXPECT_EQ(ofHexToInt("zz"), 0);
}

TEST(StringUtilsTest, SplitJoinTrimReplace) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ofSplitString("a,b,,c", ","), (V{"a", "b", "", "c"}));
  EXPECT_EQ(ofSplitString("a,b,,c", ",", true), (V{"a", "b", "c"}));
  EXPECT_EQ(ofSplitString(" a :: b ", "::", false, true), (V{"a", "b"}));
  EXPECT_EQ(ofSplitString("camera:postFX:dof", ":"), (V{"camera", "postFX", "dof"}));
  // Empty text still yields one empty piece, unless empty pieces are dropped as in the next check.
  EXPECT_EQ(ofSplitString("", ","), (V{""}));
  EXPECT_EQ(ofSplitString("", ",", true), V{});
  // An empty separator leaves the text whole.
  EXPECT_EQ(ofSplitString("abc", ""), (V{"abc"}));
  EXPECT_EQ(ofSplitString(",", ","), (V{"", ""}));
  EXPECT_EQ(ofJoinString({"a", "b", "c"}, "/"), "a/b/c");
  EXPECT_EQ(ofTrim(" \t x y \r\n"), "x y");
  EXPECT_EQ(ofTrimFront("  x "), "x ");
  EXPECT_EQ(ofTrimBack("  x "), "  x");
  std::string s = "Chess\\learns\\tasks.xml";
  ofStringReplace(s, "\\", "/");
  EXPECT_EQ(s, "Chess/learns/tasks.xml");
  std::string grow = "aa";
  // The search must go on after the inserted text; rescanning it would find "a" again without end.
  ofStringReplace(grow, "a", "aa");  // replacement containing the search text
  EXPECT_EQ(grow, "aaaa");
  EXPECT_TRUE(ofIsStringInString("button_game_chess", "button_game_"));
  // Matches do not overlap: "aaaa" holds two, not three.
  EXPECT_EQ(ofStringTimesInString("aaaa", "aa"), 2u);
}

}  // namespace
