// The goodies settings file: the defaults when the file, its root or a key
// is missing; the values it gives; and the numbers it cannot have, cut to
// what the game can use with one warning line each.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/action/goodies/GoodiesSettings.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

using action::goodies::GoodiesSettings;

namespace {

// Every number of the record, in the file's key order.
std::vector<int> numbers(const GoodiesSettings& s) {
  return {s.animationDelay, s.animationSpewDelay, s.devourDelay,  s.spewPower,       s.eatingRadius,
          s.gudiesCountMultipler, s.showResultTime, s.clashDelay, s.appearSoundDelay};
}

const std::vector<int> kDefaults = {25, 25, 500, 3000, 50, 1, 4000, 100, 630};

std::string file(const std::string& body) { return "<goodiesSettings>" + body + "</goodiesSettings>"; }

TEST(GoodiesSettingsFile, DefaultsWithoutAFileARootOrAKey) {
  EXPECT_EQ(numbers(GoodiesSettings()), kDefaults);
  TempFolder folder;
  const struct {
    const char* what;
    std::string text;  // empty: no file at all
  } cases[] = {
      {"no file", ""},
      {"not XML", "goodies, but not as XML"},
      {"another root", "<settings><spewPower>10</spewPower><devourDelay>7</devourDelay></settings>"},
      {"an empty root", "<goodiesSettings/>"},
      {"only unknown keys", file("<spewpower>10</spewpower><speed>3</speed>")},
  };
  for (const auto& c : cases) {
    const std::string path = c.text.empty() ? folder.file("missing.xml") : folder.write("settings.xml", c.text);
    testing::internal::CaptureStdout();
    const GoodiesSettings read = action::goodies::readGoodiesSettings(path);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(numbers(read), kDefaults) << c.what;
    EXPECT_EQ(out, "ofxXmlSettings\n") << c.what;
    if (!c.text.empty()) {
      EXPECT_EQ(numbers(action::goodies::parseGoodiesSettings(c.text)), kDefaults) << c.what;
    }
  }
}

TEST(GoodiesSettingsFile, EveryKeyIsReadAndAMissingOneKeepsItsDefault) {
  const GoodiesSettings all = action::goodies::parseGoodiesSettings(
      file("<animationDelay>40</animationDelay><animationSpewDelay>10</animationSpewDelay>"
           "<devourDelay>800</devourDelay><spewPower>5000</spewPower><eatingRadius>70</eatingRadius>"
           "<gudiesCountMultipler>3</gudiesCountMultipler><showResultTime>2500</showResultTime>"
           "<clashDelay>150</clashDelay><appearSoundDelay>400</appearSoundDelay>"));
  EXPECT_EQ(numbers(all), (std::vector<int>{40, 10, 800, 5000, 70, 3, 2500, 150, 400}));
  EXPECT_EQ(all.pillCount(), 12);
  const GoodiesSettings one = action::goodies::parseGoodiesSettings(file("<devourDelay>900</devourDelay>"));
  std::vector<int> expected = kDefaults;
  expected[2] = 900;
  EXPECT_EQ(numbers(one), expected);
}

// Out of range: cut to the nearest number the game can use, and said so in
// one line naming the key; in range (a fraction is only truncated): quiet.
TEST(GoodiesSettingsFile, NumbersOutOfRangeAreCutWithOneLineEach) {
  const struct {
    const char* key;
    const char* text;
    int expected;
    bool cut;
  } cases[] = {
      {"animationDelay", "0", 1, true},  // a mouth frame of no time would divide by zero
      {"animationDelay", "-30", 1, true},
      {"animationSpewDelay", "-1", 0, true},
      {"devourDelay", "99999999", 600000, true},
      {"spewPower", "-5", 0, true},
      {"eatingRadius", "1e30", 2000, true},
      {"gudiesCountMultipler", "100", GoodiesSettings::kMaxMultiplier, true},
      {"gudiesCountMultipler", "-2", 0, true},
      {"showResultTime", "-1", 0, true},
      {"clashDelay", "700000", 600000, true},
      {"appearSoundDelay", "-630", 0, true},
      {"gudiesCountMultipler", "25", 25, false},
      {"gudiesCountMultipler", "0", 0, false},
      {"animationDelay", "1", 1, false},
      {"devourDelay", "10.7", 10, false},
      {"spewPower", "strong", 0, false},  // not a number: 0, as the XML reader gives it
  };
  for (const auto& c : cases) {
    LogRecorder log;
    const GoodiesSettings s =
        action::goodies::parseGoodiesSettings(file(std::string("<") + c.key + ">" + c.text + "</" + c.key + ">"));
    const std::vector<int> got = numbers(s);
    int index = 0;
    for (const char* key : {"animationDelay", "animationSpewDelay", "devourDelay", "spewPower", "eatingRadius",
                            "gudiesCountMultipler", "showResultTime", "clashDelay", "appearSoundDelay"}) {
      EXPECT_EQ(got[index], std::string(key) == c.key ? c.expected : kDefaults[index]) << c.key << " " << c.text;
      ++index;
    }
    EXPECT_EQ(log.count(std::string("\"") + c.key + "\""), c.cut ? 1 : 0) << c.key << " " << c.text;
    EXPECT_EQ(static_cast<int>(log.lines().size()), c.cut ? 1 : 0) << c.key << " " << c.text;
    if (c.cut) {
      EXPECT_EQ(log.count("cut to " + std::to_string(c.expected)), 1) << c.key << " " << c.text;
    }
  }
  // No multiplier gives fewer than one set of four pills.
  EXPECT_EQ(action::goodies::parseGoodiesSettings(file("<gudiesCountMultipler>0</gudiesCountMultipler>")).pillCount(), 4);
  EXPECT_EQ(action::goodies::parseGoodiesSettings(file("<gudiesCountMultipler>900</gudiesCountMultipler>")).pillCount(),
            4 * GoodiesSettings::kMaxMultiplier);
}

}  // namespace
