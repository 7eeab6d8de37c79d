// Whole series of the amusing shapes game on the sample content: a scripted
// child plays every level of each mode through its win screens back to the
// start menu; "exit" during play and in the menu.

#include "tests/games/shapes/amusing_shapes/ShapesFixture.h"

#include <algorithm>
#include <optional>

namespace shapes_test {
namespace {

class SeriesTest : public ShapesFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SeriesTest, EveryLevelIsWonAndTheMenuComesBackWithTheBoxesParked) {
  const int slot = GetParam();
  waitForMenu();
  chooseMode(slot);
  const std::string mode = shapes::amusing_shapes::ModeKnob::slotMode(slot);
  ASSERT_EQ(game->gameMode(), mode);
  play();
  EXPECT_EQ(count("show_pause"), 1);
  const std::size_t levels = game->levels().size();
  EXPECT_EQ(levels, mode == "items" ? 5u : 6u);
  for (std::size_t played = 0; played < levels; ++played) {
    ASSERT_EQ(game->levels().size(), levels - played);
    ASSERT_FALSE(game->boxes().empty());
    ASSERT_NO_FATAL_FAILURE(playLevel()) << "level " << played;
  }
  ASSERT_EQ(game->state(), ShapesState::Menu);
  EXPECT_EQ(count("hide_pause"), 1);
  EXPECT_TRUE(game->levels().empty());
  EXPECT_TRUE(game->covers().empty());
  for (ofxInteractiveObject* box : scene->getLayer("box_" + mode)->getObjects()) {
    EXPECT_EQ(box->getPosition(), ofVec3f(AmusingShapesCore::kParkedX, 0, 0)) << box->getName();
    EXPECT_EQ(box->getBasePosition(), ofVec3f(AmusingShapesCore::kParkedX, 0, 0)) << box->getName();
  }
  EXPECT_EQ(object("background", "conveyor")->getColor().a, 0);
  EXPECT_EQ(object("win", "win")->getScale(), ofVec3f(0, 0, 0));
  // The knob kept its slot and the mode its value.
  ASSERT_TRUE(until([&] { return game->menuReady(); }));
  EXPECT_EQ(game->gameMode(), mode);
  EXPECT_FLOAT_EQ(object("menu", "level")->getTargetPosition().y, shapes::amusing_shapes::ModeKnob::slotY(slot));
}

INSTANTIATE_TEST_SUITE_P(Modes, SeriesTest, ::testing::Values(0, 1, 2));

TEST_F(ShapesFixture, TheWinScreenStaysUntilItsJingleHasEndedAndItsRaysTurn) {
  waitForMenu();
  play();
  winLevel();
  ASSERT_TRUE(game->winShown());
  ofxInteractiveObject* jingle = object("sounds", "win");
  ofxInteractiveObject* rays = object("win", "win_rays");
  const float turned = rays->getRotation().z;
  frames(3);
  EXPECT_GT(rays->getRotation().z, turned);
  // 0.5 degree x 60 / 90 per frame at 90 frames per second.
  EXPECT_NEAR(rays->getRotation().z - turned, 3 * 0.5f * 60 / 90, 1e-3);
  // The jingle plays in real time: frames, each letting a little real time
  // pass, until the win screen goes (the bound only stops a hang, far above
  // the jingle's length). No frame that began with the jingle ended may
  // leave the win screen shown.
  std::optional<bool> finishedBeforeFrame;
  const bool gone = until(
      [&] {
        if (!game->winShown()) return true;
        if (finishedBeforeFrame) {
          EXPECT_FALSE(*finishedBeforeFrame) << "the win screen outlived its jingle";
        }
        finishedBeforeFrame = jingle->isFinished();
        return false;
      },
      20000, true);
  ASSERT_TRUE(gone) << "the win screen stays";
  EXPECT_TRUE(finishedBeforeFrame.has_value());
  EXPECT_FALSE(game->inputEnabled());
  EXPECT_EQ(game->placedCount(), 0);
  EXPECT_TRUE(game->isAnimationRunning("win_hide_scale", false));
}

TEST_F(ShapesFixture, ExitDuringPlayReturnsToTheMenuWhichThenLetsTheApplicationCloseTheGame) {
  waitForMenu();
  EXPECT_FALSE(game->handlesExit());
  EXPECT_EQ(game->state(), ShapesState::Menu);
  play();
  ASSERT_TRUE(game->handlesExit());
  EXPECT_TRUE(game->returningToMenu());
  EXPECT_EQ(game->animations().size(), 1u);
  EXPECT_TRUE(until([&] { return game->state() == ShapesState::Menu; }));
  EXPECT_EQ(count("hide_pause"), 1);
  EXPECT_FALSE(game->returningToMenu());
  EXPECT_EQ(object("menu", "background")->getColor().a, 255);
  ASSERT_TRUE(until([&] { return game->menuReady(); }));
  EXPECT_FALSE(game->handlesExit());
  // And a second series starts afresh.
  play();
  EXPECT_EQ(game->levels().size(), 6u);
  EXPECT_EQ(count("show_pause"), 2);
}

// Two scene objects trade places between their layers for as long as it
// lives; each layer holds (and owns) its own again afterwards.
class TradedObjects {
 public:
  TradedObjects(ofxInteractiveObject*& a, ofxInteractiveObject*& b) : a_(a), b_(b) { std::swap(a_, b_); }
  ~TradedObjects() { std::swap(a_, b_); }
  TradedObjects(const TradedObjects&) = delete;
  TradedObjects& operator=(const TradedObjects&) = delete;

 private:
  ofxInteractiveObject*& a_;
  ofxInteractiveObject*& b_;
};

TEST_F(ShapesFixture, ABoxTheLevelNamesButTheLayerLacksIsLeftOutAndTheWinNeedsACoverLess) {
  waitForMenu();
  tap(middle("menu", "play"));
  ASSERT_TRUE(until([&] { return game->state() == ShapesState::Play; }));
  // The series is made; the first level is built once the field has faded in.
  ASSERT_TRUE(game->isAnimationRunning("show_background", false));
  const shapes::amusing_shapes::ShapesLevel first = game->levels().back();
  ASSERT_EQ(first.boxNames.size(), 3u);
  // Meanwhile its first box leaves the layer: a colour box takes its slot.
  std::vector<ofxInteractiveObject*>& shapeBoxes = scene->getLayer("box_shape")->getObjects();
  const auto gone = std::find_if(shapeBoxes.begin(), shapeBoxes.end(),
                                 [&](ofxInteractiveObject* b) { return b->getName() == first.boxNames[0]; });
  ASSERT_NE(gone, shapeBoxes.end());
  const TradedObjects traded(*gone, scene->getLayer("box_color")->getObjects().front());
  ASSERT_TRUE(until([&] { return game->inputEnabled(); }));
  std::vector<std::string> found;
  for (ofxInteractiveObject* box : game->boxes()) found.push_back(box->getName());
  std::sort(found.begin(), found.end());
  std::vector<std::string> left(first.boxNames.begin() + 1, first.boxNames.end());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(found, left);
  // Two covers in their boxes win the level.
  winLevel();
  EXPECT_TRUE(game->winShown());
  EXPECT_EQ(game->placedCount(), 2);
  EXPECT_EQ(game->placedCovers().size(), 2u);
}

TEST_F(ShapesFixture, CoversFlyInOneByOneAndTakeNoTouchUntilTheLastHasLanded) {
  waitForMenu();
  tap(middle("menu", "play"));
  ASSERT_TRUE(until([&] { return game->coversAppearing(); }));
  EXPECT_FALSE(game->inputEnabled());
  // The flights start 100 ms apart, in the order of the list.
  for (std::size_t i = 1; i < game->covers().size(); ++i) {
    EXPECT_EQ(game->covers()[i].appearTime - game->covers()[i - 1].appearTime, 100);
  }
  // Once the first cover has landed, while the others still fly, a press
  // and a drag on it take nothing.
  ofxInteractiveObject* first = game->covers().front().object;
  const ofVec3f firstHome = game->covers().front().homePos;
  ASSERT_TRUE(until([&] { return first->getPosition() == firstHome; }));
  ASSERT_TRUE(game->coversAppearing());
  const ofVec2f on = middleOf(first);
  game->touchDown(on.x, on.y, 4);
  game->touchMove(on.x + 30, on.y + 30, 4);
  frame();
  EXPECT_FALSE(game->coverHeld());
  EXPECT_EQ(first->getPosition(), firstHome);
  game->touchUp(on.x + 30, on.y + 30, 4, on);
  ASSERT_TRUE(until([&] { return game->inputEnabled(); }));
  EXPECT_FALSE(game->isAnimationRunning("cover_appear_", true));
  for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
    EXPECT_EQ(c.object->getPosition(), c.homePos) << c.object->getName();
    EXPECT_FALSE(c.appearPending);
  }
}

}  // namespace
}  // namespace shapes_test
