// The microbes game's rules that need no scene: its settings file, the
// clock text and the table of states.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/MicrobeSwarm.h"
#include "games/action/microbes/MicrobesGameState.h"
#include "tests/support/TempFolder.h"

using namespace action::microbes;

// One settings object goes through both failed reads before its fields are checked, so a failed
// read must report false and also leave no field half written.
TEST(MicrobeSettingsTest, AMissingFileOrRootLeavesEveryDefault) {
  MicrobeSettings s;
  EXPECT_FALSE(s.read("/nonexistent/microbesGame/settings.xml"));
  // The key is a real one under a foreign root: were the root ignored, the cap would come out as 3
  // and the check for 50 below would fail.
  EXPECT_FALSE(s.readText("<otherRoot><maxMicrobiesInGame>3</maxMicrobiesInGame></otherRoot>"));
  EXPECT_EQ(s.timeBornMicrobeMin, 150);
  EXPECT_EQ(s.timeBornMicrobeMax, 200);
  EXPECT_EQ(s.timeMoveMicrobeMin, 500);
  EXPECT_EQ(s.timeMoveMicrobeMax, 2000);
  EXPECT_EQ(s.timeScreamMicrobeMin, 5000);
  EXPECT_EQ(s.timeScreamMicrobeMax, 10000);
  EXPECT_EQ(s.maxMicrobiesInGame, 50);
  EXPECT_EQ(s.minForceMove, 10);
  EXPECT_EQ(s.maxForceMove, 100);
  EXPECT_EQ(s.minNumStartMicrobies, 8);
  EXPECT_EQ(s.maxNumStartMicrobies, 16);
  // Defaults are held in the scaled unit, not the file's: 0.1 here is what a file would write as
  // 100.
  EXPECT_FLOAT_EQ(s.friction, 0.1f);
  EXPECT_EQ(s.numBallsBackground, 10);
  EXPECT_FLOAT_EQ(s.speedBallsBackground, 0.1f);
  EXPECT_FALSE(s.allRepeatPlaySound);
  EXPECT_FLOAT_EQ(s.radiusIntersectR, 1.0f);
  EXPECT_FLOAT_EQ(s.speedMoveBlobThreshold, 0.05f);
  EXPECT_EQ(s.liveTimeThreshold, 30);
}

TEST(MicrobeSettingsTest, FileValuesAreScaledAndMissingKeysKeepTheirDefaults) {
  TempFolder folder;
  // Only six keys are written, so the same read shows both the scaling and what happens to absent
  // keys.
  const std::string path = folder.write("settings.xml",
                                        "<microbeSettings><friction>250</friction>"
                                        "<speedBallsBackground>40</speedBallsBackground>"
                                        "<radiusIntersectR>150</radiusIntersectR>"
                                        "<speedMoveBlobThreshold>12.5</speedMoveBlobThreshold>"
                                        "<allRepeatPlaySound>1</allRepeatPlaySound>"
                                        "<liveTimeThreshold>12</liveTimeThreshold></microbeSettings>");
  MicrobeSettings s;
  ASSERT_TRUE(s.read(path));
  // Friction and ball speed are divided by 1000 (250 gives 0.25, 40 gives 0.04), while the radius
  // and the blob speed threshold are divided by 100 (150 gives 1.5, 12.5 gives 0.125).
  EXPECT_FLOAT_EQ(s.friction, 0.25f);
  EXPECT_FLOAT_EQ(s.speedBallsBackground, 0.04f);
  EXPECT_FLOAT_EQ(s.radiusIntersectR, 1.5f);
  EXPECT_FLOAT_EQ(s.speedMoveBlobThreshold, 0.125f);
  EXPECT_TRUE(s.allRepeatPlaySound);
  // Ages are taken as written, with no scaling.
  EXPECT_EQ(s.liveTimeThreshold, 12);
  // Keys absent from the file keep their defaults even though the read succeeded.
  EXPECT_EQ(s.maxMicrobiesInGame, 50);
  EXPECT_EQ(s.timeBornMicrobeMin, 150);
}

// Out-of-range numbers don't make the read fail: it still returns true and the field holds the
// nearest usable value. A maximum below its minimum is raised to it, so 300 and 100 become 300 and
// 300.
TEST(MicrobeSettingsTest, NumbersAreClampedToWhatTheGameCanUse) {
  struct Case {
    const char* xml;
    std::function<bool(const MicrobeSettings&)> holds;
    const char* what;
  };
  const Case cases[] = {
      {"<maxMicrobiesInGame>100000</maxMicrobiesInGame>",
       [](const MicrobeSettings& s) { return s.maxMicrobiesInGame == MicrobeSettings::kMostMicrobes; }, "swarm cap"},
      {"<maxMicrobiesInGame>-4</maxMicrobiesInGame>", [](const MicrobeSettings& s) { return s.maxMicrobiesInGame == 0; },
       "negative cap"},
      {"<timeBornMicrobeMin>300</timeBornMicrobeMin><timeBornMicrobeMax>100</timeBornMicrobeMax>",
       [](const MicrobeSettings& s) { return s.timeBornMicrobeMin == 300 && s.timeBornMicrobeMax == 300; },
       "max below min"},
      {"<numBallsBackground>1000000</numBallsBackground>",
       [](const MicrobeSettings& s) { return s.numBallsBackground == MicrobeSettings::kMostBalls; }, "ball count"},
      {"<friction>-50</friction>", [](const MicrobeSettings& s) { return s.friction == 0.0f; }, "negative friction"},
      {"<liveTimeThreshold>-1</liveTimeThreshold>", [](const MicrobeSettings& s) { return s.liveTimeThreshold == 0; },
       "negative age"},
      // Read as every settings number is: a decimal number, clamped, then truncated.
      {"<maxMicrobiesInGame>1e9</maxMicrobiesInGame><minForceMove>7.9</minForceMove>",
       [](const MicrobeSettings& s) {
         // An integer parse would stop at the "e" and give a cap of 1. The fraction is cut, not
         // rounded: 7.9 gives 7.
         return s.maxMicrobiesInGame == MicrobeSettings::kMostMicrobes && s.minForceMove == 7;
       },
       "exponent and fraction"},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case, so no value carries over from the one before.
    MicrobeSettings s;
    ASSERT_TRUE(s.readText(std::string("<microbeSettings>") + c.xml + "</microbeSettings>")) << c.what;
    EXPECT_TRUE(c.holds(s)) << c.what;
  }
}

TEST(MicrobeClockTest, MinutesAndSecondsWithoutLeadingZeros) {
  // Milliseconds are cut to whole seconds, so 59999 stays at 0:59. Minutes run past an hour:
  // 3725000 ms is 3725 s, or 62 minutes and 5 seconds. Negative time shows as zero.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0:0"}, {999, "0:0"}, {65000, "1:5"}, {59999, "0:59"}, {600000, "10:0"}, {3725000, "62:5"}, {-5, "0:0"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(microbeClockText(ms), text) << ms;
}

