// The seasons game's winter on real pixels: the snow's one-tenth copy read
// back from the graphics card decides which tap takes a thing, and a finger
// leaves a trace in the snow only while the child collects.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "effects/blur_mask/ofxBlurMask.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

using namespace action;

namespace {

::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("seasons_game"));

class SeasonsSnowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    clock.fixFrameRate(90);
    ofSeedRandom(45);
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<SeasonsGame>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    for (int i = 0; i < 40000 && !game->isReady(); ++i) {
      frame();
      if (!game->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { game.reset(); }

  void frame() {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    // Drawing on software GL is slow: frames are drawn in the menu and in
    // winter, where the snow is made.
    const bool drawn = game->season() == Season::Winter || game->state() == SeasonsState::Menu || !game->isReady();
    if (drawn && game->needsDraw()) game->draw();
  }
  bool until(const std::function<bool()>& done, int limit = 6000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  void chooseWinter() {
    ofxInteractiveObject* b = game->menu().button(SeasonsMenu::Winter);
    const ofVec2f c = ofVec2f(b->getPosition().x, b->getPosition().y) + b->getSize() * 0.5f;
    tracker.touchDown(1000, c.x, c.y);
    tracker.touchUp(1000, c.x, c.y);
  }
  // The largest alpha of the snow's copy.
  int copyAlpha() {
    std::vector<unsigned char> rgba;
    game->snowCopy().readToRGBA(rgba);
    int most = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) most = std::max<int>(most, rgba[i]);
    return most;
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<SeasonsGame> game;
};

// A finger held while the snow falls and the snowman walks in leaves the
// snow untouched; rubbed in play it marks the snow, and only where the copy
// stays at 100 or below does a tap take a thing.
TEST_F(SeasonsSnowTest, OnlyPlayRubsTheSnowAndTapsTakeWhereItIsThin) {
  chooseWinter();
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::SnowIn; }));
  tracker.touchDown(1001, 960, 540);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  EXPECT_EQ(copyAlpha(), 0) << "no trace before play";
  tracker.touchUp(1001, 960, 540);
  frame();

  ASSERT_GE(game->lyingItems().size(), 2u);
  const ofVec3f rubbed = game->lyingItems()[0]->centre();
  tracker.touchDown(1002, rubbed.x, rubbed.y);
  for (int i = 0; i < 10; ++i) frame();
  tracker.touchUp(1002, rubbed.x, rubbed.y);
  frame();
  EXPECT_GT(game->snowAlphaAt(rubbed.x, rubbed.y), 100);
  const std::size_t lying = game->lyingItems().size();
  tracker.touchDown(1003, rubbed.x, rubbed.y);
  tracker.touchUp(1003, rubbed.x, rubbed.y);
  EXPECT_EQ(game->lyingItems().size(), lying) << "the snow there is too thick";

  const SeasonItem* other = nullptr;
  for (const auto& item : game->lyingItems()) {
    const ofVec3f c = item->centre();
    if (c.distance(rubbed) > 300 && game->snowAlphaAt(c.x, c.y) <= 100) other = item.get();
  }
  ASSERT_NE(other, nullptr);
  const ofVec3f c = other->centre();
  tracker.touchDown(1004, c.x, c.y);
  tracker.touchUp(1004, c.x, c.y);
  EXPECT_EQ(game->lyingItems().size(), lying - 1);
}

}  // namespace
