// The frogs pond's small pieces: the frog's jump timing, phases and turn,
// the aiming guide's layout, the label code page, the screen's state table
// and the sliders' nearest stop.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/action/frogs/Frog.h"
#include "games/action/frogs/FrogAim.h"
#include "games/action/frogs/FrogsGameState.h"
#include "games/action/frogs/FrogsSlider.h"
#include "games/action/frogs/FrogsZoneConfig.h"

using namespace action::frogs;

TEST(FrogJump, LastsItsLengthOver1500AtLeastAThirdOfASecond) {
  // The floor is 0.3 s: 150 / 1500 would give only 0.1, 450 / 1500 meets the floor exactly, and
  // longer distances take their full quotient, as 900 / 1500 = 0.6.
  struct Case {
    float distance, seconds;
  } cases[] = {{150, 0.3f}, {900, 0.6f}, {0, 0.3f}, {450, 0.3f}, {1500, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Frog::jumpDuration(c.distance), c.seconds) << c.distance;
}

TEST(FrogJump, PhasesOfAShortJumpTakeOffGlideAndLand) {
  // On the way up a new phase starts exactly on its boundary (0.03, 0.06 and so on). On the way
  // down the samples stand 0.001 s either side of 0.22, 0.24 and 0.26, so the phase on those
  // boundaries is left open.
  struct Case {
    float t;
    const char* phase;
  } cases[] = {{0.0f, "phase0"},   {0.029f, "phase0"}, {0.03f, "phase1"},  {0.06f, "phase2"},  {0.09f, "phase3"},
               {0.12f, "phase4"},  {0.149f, "phase4"}, {0.15f, "phase3"},  {0.219f, "phase3"}, {0.221f, "phase2"},
               {0.239f, "phase2"}, {0.241f, "phase1"}, {0.259f, "phase1"}, {0.261f, "phase0"}, {0.3f, "phase0"}};
  for (const Case& c : cases) EXPECT_STREQ(Frog::phaseName(c.t, 0.3f), c.phase) << c.t;
}

TEST(FrogJump, TurnsTowardItsTargetWithUpAsZero) {
  // Screen y grows downwards, so dy = -10 is up. Left must come out as -90, not 270, since the
  // angles are compared unwrapped.
  struct Case {
    float dx, dy, degrees;
  } cases[] = {{0, -10, 0}, {10, 0, 90}, {0, 10, 180}, {-10, 0, -90}, {0, 0, 90}, {10, -10, 45}};
  for (const Case& c : cases) EXPECT_NEAR(Frog::turnTowards(c.dx, c.dy), c.degrees, 1e-4) << c.dx << "," << c.dy;
}

TEST(FrogAimGuide, AGuideOnTheFrogDrawsNoLineAndAFarOneDrawsTheRingAndLine) {
  FrogAim aim;
  aim.set(100, 100, 100, 100, FrogAimMode::OnLeaf);
  // With both points equal the guide has no direction, so a division by its length would show up
  // here as NaN. Each layout() call also moves the animation on a step, which lets settled() hold
  // below.
  for (int i = 0; i < 100; ++i) {
    for (const ofVec2f& dot : aim.layout()) ASSERT_TRUE(std::isfinite(dot.x) && std::isfinite(dot.y));
  }
  EXPECT_EQ(aim.layout().size(), aim.ringDots) << "no line from a frog to itself";
  EXPECT_TRUE(aim.settled());

  aim.set(500, 100, 100, 100, FrogAimMode::OnLeaf);
  const std::vector<ofVec2f> dots = aim.layout();
  ASSERT_GT(dots.size(), aim.ringDots);
  // The ring's first dot faces away from the frog; the line starts on the frog
  // and stays short of the ring.
  EXPECT_NEAR(dots[0].x, 500 + aim.radius, 1e-3);
  EXPECT_NEAR(dots[0].y, 100, 1e-3);
  EXPECT_EQ(dots[aim.ringDots], ofVec2f(100, 100));
  for (std::size_t i = aim.ringDots; i < dots.size(); ++i) EXPECT_LE(dots[i].x, 500 - aim.radius + 1e-3);
}

TEST(FrogAimGuide, LetGoTheEndSlidesBackAndTheRingShrinks) {
  FrogAim aim;
  aim.set(400, 100, 100, 100, FrogAimMode::Free);
  for (int i = 0; i < 200; ++i) aim.layout();
  EXPECT_NEAR(aim.radius, 50, 0.5);
  // One step covers a fifth of the way back: from 400 towards 100 the end lands on 340.
  aim.mode = FrogAimMode::None;
  aim.layout();
  EXPECT_NEAR(aim.end.x, 400 + (100 - 400) * 0.2f, 1e-3);
  for (int i = 0; i < 200 && !aim.settled(); ++i) aim.layout();
  EXPECT_TRUE(aim.settled());
  // Compared exactly: repeated fifths only approach the start, so settling has to put the end
  // right on it.
  EXPECT_EQ(aim.end, aim.start);
}

TEST(FrogsLabels, StepBytesReadThroughTheRussianCodePage) {
  EXPECT_EQ(widenLabel(""), L"");
  EXPECT_EQ(widenLabel("12"), L"12");
  EXPECT_EQ(widenLabel("\xC0\xE1\xE2"), L"Абв");
}

TEST(FrogsSliderStops, AFlowerSettlesOnTheNearestStopTheUpperOnATie) {
  const FrogsSlider slider(nullptr, {{100.5f, 535.5f}, {100.5f, 628.5f}, {100.5f, 721.5f}, {100.5f, 814.5f}});
  struct Case {
    // The first two stops meet half-way at 582. At 582.3 the distances are 46.8 and 46.2, which
    // still counts as a tie, while at 582.5 they are 47 and 46 and the lower stop wins.
    float y;
    std::size_t stop;
  } cases[] = {{400, 0}, {535.5f, 0}, {582, 0}, {582.3f, 0}, {582.5f, 1}, {675, 1}, {675.5f, 2}, {900, 3}};
  for (const Case& c : cases) EXPECT_EQ(slider.nearestStop(c.y), c.stop) << c.y;
}
