// The seasons game in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the part of a frame that changed: in a
// summer at rest the flock flies, and once the mouse has stirred the lake
// the water ripples there until its waves have died away. Only the lake
// ripples, so those frames are drawn over the lake (and the flock) alone,
// the water's colour map too. In an autumn at rest the leaves lie still
// and only the flock is drawn again, at the flock's own picture rate: the
// frames between show the picture held. Each frame drawn in part must show what the
// whole frame of the same state shows, pixel for pixel, as the X server
// shows the window (tests/support/PartialFrameCheck.h). On the stepped
// clock, on the generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "games/action/seasons/SeasonsGame.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace {

using action::seasons::SeasonsGame;
using action::seasons::SeasonsMenu;

constexpr int kPartsWindowWidth = 1280, kPartsWindowHeight = 720;

test_support::PartialFrameCheck<SeasonsGame>& seasonsCheck() {
  return test_support::partialFrameCheck<SeasonsGame>(kPartsWindowWidth, kPartsWindowHeight);
}

// A point of the native frame in the window.
void toWindow(const ofVec2f& native, int& x, int& y) {
  x = static_cast<int>(native.x) * kPartsWindowWidth / 1920;
  y = static_cast<int>(native.y) * kPartsWindowHeight / 1080;
}

class SeasonsPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(seasonsCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(seasonsCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(45);
    game = std::make_unique<SeasonsGame>();
    ASSERT_TRUE(seasonsCheck().show(*game, clock));
    ASSERT_TRUE(restsIn("menu"));
  }
  void TearDown() override { seasonsCheck().app.screen = nullptr; }

  // Frames until the game prints its at-rest line for `state`. The scene
  // loads on threads of its own, in real time beside the stepped clock: the
  // bound is against a hang.
  bool restsIn(const std::string& state) { return seasonsCheck().restsIn(*game, clock, state); }
  // A click on a season's button of the menu, through the window.
  void choose(SeasonsMenu::Button button) {
    ofxInteractiveObject* b = game->menu().button(button);
    ASSERT_NE(b, nullptr);
    int x = 0, y = 0;
    toWindow(ofVec2f(b->getPosition().x, b->getPosition().y) + b->getSize() * 0.5f, x, y);
    seasonsCheck().app.mousePressed(x, y, 0);
    seasonsCheck().app.mouseReleased(x, y, 0);
  }
  std::string describe() const {
    return game->reportedRest() + (game->waterRippling() ? ", the water ripples" : ", the water is calm");
  }
  test_support::PartialFrameCheck<SeasonsGame>::Run steps(int count) {
    return seasonsCheck().steps(clock, count, [] { return false; }, [this] { return describe(); });
  }

  ofManualClock clock{1000};
  std::unique_ptr<SeasonsGame> game;
};

TEST_F(SeasonsPartialFrames, ARipplingLakeIsDrawnOverTheLakeAlone) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(restsIn("summer"));
  ASSERT_FALSE(game->waterRippling());

  // The mouse comes to rest over the lake's middle (the sample content's
  // lake is a disc of radius 317 about (940, 577)).
  int x = 0, y = 0;
  toWindow(ofVec2f(940, 577), x, y);
  // The loop hands the held pointers to the game before its update, as
  // the application does.
  game->mouseMoved(x, y);
  game->updateInteraction();
  ASSERT_TRUE(game->waterRippling());
  const auto ripples = steps(90);  // 1.5 s
  ASSERT_EQ(game->reportedRest(), "summer") << "nothing but the flock and the water moved";
  EXPECT_TRUE(game->waterRippling()) << "the waves are still running";
  EXPECT_GT(ripples.drawn, 80);
  EXPECT_GE(ripples.inPart, ripples.drawn - 1) << "only the move of the mouse asks for a whole frame";
  // The lake's box with the water's reach around it, about 730 x 665 of
  // the frame's pixels: a quarter of the window.
  EXPECT_LT(ripples.largestPart, kPartsWindowWidth * kPartsWindowHeight / 3);
}

// The leaves lie at home over the whole picture and nothing chases them:
// only the flock is drawn again, under the scene's layers and the leaves.
TEST_F(SeasonsPartialFrames, AnAutumnAtRestDrawsOnlyTheFlock) {
  choose(SeasonsMenu::Autumn);
  ASSERT_TRUE(restsIn("autumn"));
  ASSERT_FALSE(game->waterRippling());
  const auto flying = steps(60);  // 1 s
  ASSERT_EQ(game->reportedRest(), "autumn") << "nothing but the flock moved";
  // The flock's pictures alone, give or take the one the loop's first frame
  // starts in.
  EXPECT_GE(flying.drawn, SeasonsGame::kFlockPictureRate - 1) << "the flock flies";
  EXPECT_LE(flying.drawn, SeasonsGame::kFlockPictureRate + 1) << "frames between the flock's pictures hold";
  EXPECT_GE(flying.inPart, flying.drawn - 1);
  // The flock's turned picture, about 605 x 595 of the frame's pixels.
  EXPECT_LT(flying.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4);
}

// A summer at rest shows the flock's pictures alone; a tap on a thing sends
// it to a hedgehog, and from the tap's own frame on every frame shows it
// until the walkers are home again.
TEST_F(SeasonsPartialFrames, ATapInASummerAtRestShowsInItsOwnFrame) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(restsIn("summer"));
  const auto paced = steps(60);
  ASSERT_EQ(game->reportedRest(), "summer");
  EXPECT_LE(paced.drawn, SeasonsGame::kFlockPictureRate + 1);
  // A frame held between two of the flock's pictures.
  bool held = false;
  for (int i = 0; i < 4 && !held; ++i) held = !seasonsCheck().step(clock).drawn;
  ASSERT_TRUE(held);

  const action::seasons::SeasonItem* thing = nullptr;
  for (const auto& item : game->pickedItems()) {
    if (item->itemState == 0 && item->getType() != "bad") thing = item.get();
  }
  ASSERT_NE(thing, nullptr);
  int x = 0, y = 0;
  toWindow(ofVec2f(thing->centre().x, thing->centre().y), x, y);
  seasonsCheck().app.mousePressed(x, y, 0);
  seasonsCheck().app.mouseReleased(x, y, 0);
  // Every frame of the thing's way is drawn, the first being the tap's,
  // until the walkers are home; from then on the flock is paced again, and
  // what the frames in part show is the whole picture.
  int frame = 0;
  for (; frame < 600; ++frame) {
    const auto s = seasonsCheck().step(clock);
    if (game->reportedRest() == "summer") break;
    ASSERT_TRUE(s.drawn) << "frame " << frame << " after the tap";
    EXPECT_EQ(s.differing, 0) << "frame " << frame << " after the tap";
  }
  EXPECT_NE(thing->itemState, 0) << "the tap took the thing";
  EXPECT_GT(frame, 10) << "the thing's way to the hedgehog takes frames";
  ASSERT_EQ(game->reportedRest(), "summer");
  const auto after = steps(30);
  EXPECT_LE(after.drawn, SeasonsGame::kFlockPictureRate / 2 + 1);
}

// In a spring at rest only the duck swims (and the flock under the spring's
// picture flies): its pictures come at the flock's rate, each the whole
// picture of its moment.
TEST_F(SeasonsPartialFrames, ASpringAtRestIsDrawnAtTheFlocksRate) {
  choose(SeasonsMenu::Spring);
  ASSERT_TRUE(restsIn("spring"));
  ASSERT_TRUE(game->spring()->onlyDuckSwims());
  const auto swimming = steps(60);  // 1 s
  ASSERT_EQ(game->reportedRest(), "spring");
  EXPECT_GE(swimming.drawn, SeasonsGame::kFlockPictureRate - 1) << "the duck swims";
  EXPECT_LE(swimming.drawn, SeasonsGame::kFlockPictureRate + 1) << "frames between hold";
}

}  // namespace
