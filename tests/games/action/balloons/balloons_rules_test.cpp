// The balloon race's rules that need no scene: the players slider's stops,
// the balloon's growth, the number bag, the offsets file and the table of
// states.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/action/balloons/BalloonNumberBag.h"
#include "games/action/balloons/BalloonOffsets.h"
#include "games/action/balloons/BalloonPump.h"
#include "games/action/balloons/BalloonSlider.h"
#include "games/action/balloons/BalloonsGameState.h"
#include "ofRandom.h"

using namespace action::balloons;

TEST(BalloonSliderTest, ThePipSnapsToTheNearestStopTiesToTheEarlier) {
  const ofVec2f pip(108, 80);
  struct Case {
    float y;
    int stop;
  };
  // The first four rows sit on the stops themselves, at 618, 705, 795 and 890. The ties are the
  // midpoints between neighbours: (618 + 705) / 2 = 661.5 gives stop 0, 750 gives stop 1 and 842.5
  // gives stop 2, while a half pixel further down already gives the next one.
  const Case cases[] = {{618, 0}, {705, 1}, {795, 2}, {890, 3}, {600, 0},   {1000, 3},
                        {661, 0}, {662, 1}, {661.5f, 0}, {750, 1}, {750.5f, 2}, {842.5f, 2}, {843, 3}};
  for (const Case& c : cases) EXPECT_EQ(BalloonSlider::nearestStop(ofVec2f(16, c.y), pip), c.stop) << c.y;
  // Off the track sideways: still by distance.
  EXPECT_EQ(BalloonSlider::nearestStop(ofVec2f(400, 700), pip), 1);
}

TEST(BalloonSliderTest, ThePipStaysBetweenTheFirstAndTheLastStop) {
  // Positions outside 618 to 890 are pulled to the nearer end; those inside, the ends included,
  // come back unchanged.
  const std::pair<float, float> cases[] = {{500, 618}, {617.9f, 618}, {618, 618}, {700, 700}, {890, 890}, {2000, 890}};
  for (const auto& [y, kept] : cases) EXPECT_FLOAT_EQ(BalloonSlider::clampY(y), kept) << y;
}

TEST(BalloonPumpRulesTest, TheBalloonGrowsFromAFifthToFullAsTheCountReachesTheNumber) {
  // The scale is 0.2 + 0.8 * count / number, so 5 of 10 gives 0.2 + 0.4 = 0.6. A number of 0 must
  // give the full size instead of dividing by zero.
  const struct {
    int count, number;
    float scale;
  } cases[] = {{0, 3, 0.2f}, {1, 3, 0.4667f}, {2, 3, 0.7333f}, {3, 3, 1.0f}, {1, 1, 1.0f}, {5, 10, 0.6f}, {0, 0, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(balloonScale(c.count, c.number), c.scale, 0.0005f) << c.count << "/" << c.number;
}

TEST(BalloonNumberBagTest, EveryNumberComesOnceBeforeAnyRepeats) {
  // A fixed seed keeps the shuffle the same in each run, so the check for a shuffled order cannot
  // fail by chance.
  ofSeedRandom(21);
  BalloonNumberBag bag;
  std::vector<int> first, second;
  for (int i = 0; i < 10; ++i) first.push_back(bag.draw());
  for (int i = 0; i < 10; ++i) second.push_back(bag.draw());
  std::vector<int> all(10);
  for (int i = 0; i < 10; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  // Compared before the sort below, which puts the draws in rising order.
  EXPECT_NE(first, all) << "shuffled";
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  // Ten sorted draws equal to 1 to 10 leave room for neither a repeat nor a gap.
  EXPECT_EQ(first, all);
  EXPECT_EQ(second, all);
}

TEST(BalloonOffsetsTest, EachLayerGetsTheOffsetOfThePlayersCountMissingOnesAreZero) {
  const std::string xml =
      "<pump_blue><offset>720</offset><offset>400</offset><offset>240</offset><offset>0</offset></pump_blue>"
      "<pump_yellow><offset>-30</offset></pump_yellow>"
      "<pump_green><offset>1</offset><offset>2</offset><offset>3</offset><offset>4</offset></pump_green>";
  const std::vector<std::string> layers = {"pump_blue", "pump_red", "pump_yellow", "pump_green"};
  struct Case {
    int players;
    int blue, red, yellow, green;
  };
  // The offset taken is the one at the players' count: for two players blue gets its second, 400,
  // and yellow, which lists only one, gets 0.
  const Case cases[] = {{1, 720, 0, -30, 1}, {2, 400, 0, 0, 2}, {3, 240, 0, 0, 3}, {4, 0, 0, 0, 4}};
  for (const Case& c : cases) {
    // Fresh for each case, so no offset read for another count can carry over.
    BalloonOffsets offsets;
    ASSERT_TRUE(readBalloonOffsetsText(xml, layers, c.players, offsets));
    // A missing "pump_red" element leaves the reader where it was, so the
    // layers after it are still found.
    EXPECT_EQ(offsets["pump_blue"], c.blue) << c.players;
    EXPECT_EQ(offsets["pump_red"], c.red) << c.players;
    EXPECT_EQ(offsets["pump_yellow"], c.yellow) << c.players;
    EXPECT_EQ(offsets["pump_green"], c.green) << c.players;
  }
}

TEST(BalloonOffsetsTest, AMissingFileGivesNothingAndHugeValuesAreClamped) {
  BalloonOffsets offsets;
  EXPECT_FALSE(readBalloonOffsets("/nonexistent/offsets.xml", {"pump_blue"}, 1, offsets));
  EXPECT_TRUE(offsets.empty());
  ASSERT_TRUE(readBalloonOffsetsText("<pump_blue><offset>99999999</offset></pump_blue>", {"pump_blue"}, 1, offsets));
  EXPECT_EQ(offsets["pump_blue"], 10000);
  // Read into the same offsets, so the new value must replace the 10000 from before; the exponent
  // has to be understood too, as a bare -2 would not reach the limit.
  ASSERT_TRUE(readBalloonOffsetsText("<pump_blue><offset>-2e9</offset></pump_blue>", {"pump_blue"}, 1, offsets));
  EXPECT_EQ(offsets["pump_blue"], -10000);
}

