// The pond in a program window smaller than its 1920 x 1080 frame (scaled
// by 2/3), drawing only the parts of a frame that changed: calm, where the
// fish swim; while a ripple spreads, where the water moved and around the
// fish as far as the water carries them. Each frame drawn in parts must show
// what the whole frame of the same state shows, pixel for pixel, as the X
// server shows the window (tests/support/PartialFrameCheck.h). Headless on
// the stepped clock, on the generated sample content.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/fish/FishEffect.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/support/PartialFrameCheck.h"
#include "tests/support/SampleContent.h"

namespace {

using effects::FishEffect;

constexpr int kPondWindowWidth = 1280, kPondWindowHeight = 720;

test_support::PartialFrameCheck<FishEffect>& pondCheck() {
  return test_support::partialFrameCheck<FishEffect>(kPondWindowWidth, kPondWindowHeight);
}

class FishPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pondCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(pondCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    const std::string content = test_support::sharedSampleContent("fish").string();
    ASSERT_FALSE(content.empty());
    previousRoot = ofGetDataPathRoot();
    ofSetDataPathRoot(content + "/");
    ofSeedRandom(11);
    pond = std::make_unique<FishEffect>();
    pond->loadSettings("Fish/settings.xml");
    ASSERT_TRUE(pondCheck().show(*pond, clock));
    ASSERT_TRUE(pondCheck().restsIn(*pond, clock, "pond"));
  }
  void TearDown() override {
    pondCheck().app.screen = nullptr;
    ofSetDataPathRoot(previousRoot);
  }

  ofManualClock clock{1000};
  std::unique_ptr<FishEffect> pond;
  std::string previousRoot;
};

TEST_F(FishPartialFrames, CalmPondAndASpreadingRippleAreDrawnInParts) {
  auto& check = pondCheck();
  // The pond's opaque frame fills the window: the window is not cleared
  // under it, and every frame still shows what a whole one shows.
  EXPECT_TRUE(pond->windowCoveredByDraw());
  const auto calm = check.steps(clock, 60);  // 1 s
  ASSERT_FALSE(pond->getWater()->hasWaves()) << "no idle ripple comes this early";
  EXPECT_GT(calm.inPart, 10) << "the fish swim in parts of the frame";
  EXPECT_LT(calm.largestPart, kPondWindowWidth * kPondWindowHeight / 4);

  // A press drops a ripple (that frame is drawn whole, as after any input);
  // while it is young it moves a small part of the pond.
  check.app.mousePressed(kPondWindowWidth / 2, kPondWindowHeight / 2, 0);
  check.app.mouseReleased(kPondWindowWidth / 2, kPondWindowHeight / 2, 0);
  const auto young = check.steps(clock, 12);  // 0.2 s
  ASSERT_TRUE(pond->getWater()->hasWaves());
  EXPECT_GE(young.inPart, 1);
  EXPECT_LT(young.largestPart, kPondWindowWidth * kPondWindowHeight / 2);
  // As it spreads over most of the pond the frames are drawn whole, at the
  // rate of the wave pictures (steps checks each frame against a whole one).
  const auto spreading = check.steps(clock, 90);  // 1.5 s
  EXPECT_TRUE(pond->getWater()->hasWaves());
  EXPECT_NEAR(spreading.drawn, 1.5 * FishEffect::kWavePondFrameRate, 2);
}

}  // namespace
