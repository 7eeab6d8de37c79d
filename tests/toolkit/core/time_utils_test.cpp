/*
 * Checks the timestamp formatter and the date and clock getters by pattern and range, as the
 * current time has no fixed expected value.
 */
#include "ofTimeUtils.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(TimeUtilsTest, TimestampFormats) {
  EXPECT_TRUE(std::regex_match(ofGetTimestampString(), std::regex(R"(\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}-\d{3})")))
      << ofGetTimestampString();
  // %i becomes three digits, while the escaped %%i must come out as a literal %i.
  EXPECT_TRUE(std::regex_match(ofGetTimestampString("%Y.%i|%%i"), std::regex(R"(\d{4}\.\d{3}\|%i)")))
      << ofGetTimestampString("%Y.%i|%%i");
  EXPECT_EQ(ofGetTimestampString(""), "");
  EXPECT_EQ(ofGetTimestampString("%Y"), std::to_string(ofGetYear()));
}

TEST(TimeUtilsTest, DateFieldsAreInRange) {
  EXPECT_GE(ofGetYear(), 2024);
  EXPECT_GE(ofGetMonth(), 1);
  EXPECT_LE(ofGetMonth(), 12);
  EXPECT_GE(ofGetDay(), 1);
  EXPECT_LE(ofGetDay(), 31);
  EXPECT_LE(ofGetWeekday(), 6);
  EXPECT_GT(ofGetUnixTime(), 1700000000u);
  // The two reads may happen in either order, so the 1 ms of slack covers a tick between them.
  EXPECT_LE(ofGetSystemTimeMillis(), ofGetSystemTimeMicros() / 1000 + 1);
}

}  // namespace
