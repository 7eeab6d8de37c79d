// The microbes game in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the parts of a frame that changed: in the
// menu the buttons and the background balls drift in whole pixels, the
// backdrop now and then by a pixel (a whole frame); in a game the microbes
// drift, get pushed, burst and fade, and the clock counts. Each frame drawn
// in parts must show what the whole frame of the same state shows, pixel
// for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h). Headless on the stepped clock, on
// the generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "games/action/microbes/MicrobesGame.h"
#include "ofLoopClock.h"
#include "tests/games/action/microbes/MicrobesFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace microbes_test {
namespace {

using action::microbes::MicrobesGame;

constexpr int kMicrobesWindowWidth = 1280, kMicrobesWindowHeight = 720;
constexpr float kWindowScale = 2.0f / 3.0f;

test_support::PartialFrameCheck<MicrobesGame>& microbesCheck() {
  return test_support::partialFrameCheck<MicrobesGame>(kMicrobesWindowWidth, kMicrobesWindowHeight);
}

class MicrobesPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(microbesCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(microbesCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(5);
    game = std::make_unique<MicrobesGame>();
    ASSERT_TRUE(microbesCheck().show(*game, clock));
    ASSERT_TRUE(restsIn("menu"));
  }
  void TearDown() override { microbesCheck().app.screen = nullptr; }

  bool restsIn(const std::string& state) { return microbesCheck().restsIn(*game, clock, state); }
  // A press at a point of the native frame, through the window.
  void press(ofVec2f at) {
    const int x = static_cast<int>(at.x * kWindowScale), y = static_cast<int>(at.y * kWindowScale);
    microbesCheck().app.mousePressed(x, y, 0);
    microbesCheck().app.mouseReleased(x, y, 0);
  }
  std::string describe() const {
    return game->reportedRest() + ", " + std::to_string(game->session().swarm().microbes().size()) + " microbes";
  }

  ofManualClock clock{1000};
  std::unique_ptr<MicrobesGame> game;
};

TEST_F(MicrobesPartialFrames, TheMenuDriftsInSmallPartsAndTheBackdropNowAndThenWhole) {
  using action::microbes::MicrobesSession;
  const auto seen = microbesCheck().steps(clock, 600, [] { return false; }, [&] { return describe(); });  // 10 s
  EXPECT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  const int turns = static_cast<int>(10000 / MicrobesSession::kDriftTurnMillis);
  const int backdropTurns = MicrobesSession::kDriftTurns * MicrobesSession::kBackdropSteps;
  const int backdropSteps = (turns + backdropTurns - 1) / backdropTurns;
  EXPECT_GT(seen.drawn, turns / 2) << "the buttons and the balls drift";
  EXPECT_LE(seen.drawn, turns + 1) << "only at the drift turns";
  // Whole only where the backdrop took a step.
  EXPECT_GE(seen.inPart, seen.drawn - backdropSteps - 1);
  EXPECT_GE(seen.drawn - seen.inPart, 1) << "the backdrop drifts too";
  EXPECT_LT(seen.largestPart, kMicrobesWindowWidth * kMicrobesWindowHeight / 2);
}

TEST_F(MicrobesPartialFrames, AGameDrawsTheMicrobesWhereTheyMoveBurstAndFade) {
  const ofxInteractiveObject* play = game->gameScene()->getObject("menu", "button_play");
  ASSERT_NE(play, nullptr);
  press(ofVec2f(play->getPosition().x, play->getPosition().y) + play->getSize() * 0.5f);
  ASSERT_TRUE(restsIn("game"));
  auto& check = microbesCheck();
  const auto before = check.steps(clock, 120, [] { return false; }, [&] { return describe(); });  // 2 s
  // Burst the first microbe (old enough by now) and watch it fade and go.
  const auto& microbes = game->session().swarm().microbes();
  ASSERT_FALSE(microbes.empty());
  const action::microbes::Microbe* first = microbes.front().get();
  press(first->centre());
  EXPECT_FALSE(first->alive());
  const auto after = check.steps(clock, 120, [] { return false; }, [&] { return describe(); });
  EXPECT_EQ(game->reportedRest(), "game");
  EXPECT_GT(before.inPart + after.inPart, 60) << "the microbes move in parts of the frame";
}

}  // namespace
}  // namespace microbes_test
