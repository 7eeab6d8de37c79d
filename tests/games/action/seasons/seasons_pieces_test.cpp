// The seasons game's pieces on their own: how places are shared among the
// kinds of things, a thing's geometry, the walkers' frames, sizes, hit
// rectangles and trembling, and the snowman's sledge and carry point, each
// against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/action/seasons/HedgeHog.h"
#include "games/action/seasons/SeasonHandOut.h"
#include "games/action/seasons/SeasonItem.h"
#include "games/action/seasons/SeasonsGame.h"
#include "games/action/seasons/Snowman.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tools/content/SceneContent.h"

using namespace action::seasons;

namespace {

auto* const content =
    static_cast<test_support::SampleContent*>(::testing::AddGlobalTestEnvironment(new test_support::SampleContent("seasons_game")));

// A picture object of w x h, read as the game reads its templates.
std::unique_ptr<ofxInteractiveObject> picture(int w, int h) {
  const ContentFolder folder(content->data().string());
  const std::string name = "box" + std::to_string(w) + "x" + std::to_string(h);
  const std::string path = writeObjectFile(folder, "Pieces/", "pieces", ObjectDesc::image(name, 0, 0, w, h, {200, 80, 80, 255}));
  auto o = std::make_unique<ofxInteractiveObject>(path);
  o->loadResource();
  o->createResource();
  return o;
}

TEST(SeasonHandOut, KindsTakeThePlacesInTurnSkippingFullOnes) {
  struct Case {
    const char* what;
    std::vector<int> limits;
    std::size_t places;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"a limit of 2 beside no limit", {2, 0}, 6, {0, 1, 0, 1, 1, 1}},
      {"every kind full: the rest is dropped", {1, 2}, 5, {0, 1, 1, -1, -1}},
      {"a negative limit counts as full", {-1, 0}, 3, {1, 1, 1}},
      {"only negative limits: nothing is made", {-1, -3}, 2, {-1, -1}},
      {"no kind at all", {}, 3, {-1, -1, -1}},
      {"no places", {2, 0}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<SeasonObjectType> kinds;
    for (int limit : c.limits) kinds.push_back({"k", limit});
    EXPECT_EQ(handOutPlaces(kinds, c.places), c.expected) << c.what;
  }
  std::vector<SeasonObjectType> kinds = {{"A", 2}, {"B", 0}};
  handOutPlaces(kinds, 6);
  EXPECT_EQ(kinds[0].count, 2);
  EXPECT_EQ(kinds[1].count, 0) << "a kind without a limit is not counted";
}

TEST(SeasonItem, APlaceIsTheCentreOfThePicture) {
  auto box = picture(100, 60);
  ASSERT_EQ(box->getSize(), ofVec2f(100, 60));
  SeasonItemSequences sequences;
  SeasonItem item(box.get(), sequences, 500, 300, 0, 30, "fruit");
  EXPECT_EQ(item.position(), ofVec3f(450, 270, 0));
  EXPECT_EQ(item.centre(), ofVec3f(500, 300, 0));
  EXPECT_FLOAT_EQ(item.radius(), std::sqrt(100.0f * 100 + 60 * 60) / 2);
  EXPECT_EQ(item.scale, ofVec3f(0, 0, 0));
  EXPECT_EQ(item.alpha, 0);
  // The hit circle reaches radius + the finger's radius.
  const float r = item.radius();
  EXPECT_TRUE(item.hitTest(500 + r + 5, 300, 5));
  EXPECT_FALSE(item.hitTest(500 + r + 5.1f, 300, 5));
  item.moveTo(800, 700, 0, false);
  EXPECT_EQ(item.position(), ofVec3f(750, 670, 0));
  EXPECT_EQ(item.itemState, 0) << "a jump is no flight";
  item.moveTo(100, 100, 0, true);
  EXPECT_EQ(item.itemState, 1);
  EXPECT_EQ(item.target(), ofVec3f(50, 70, 0));
}

TEST(WalkerFrames, RunBackAndForthAndStayWithOneOrNoFrame) {
  struct Case {
    int frames;
    std::vector<int> expected;  // after each step
  };
  const Case cases[] = {
      {3, {1, 2, 1, 0, 1, 2, 1, 0}},
      {2, {1, 0, 1, 0}},
      {4, {1, 2, 3, 2, 1, 0, 1}},
      {1, {0, 0, 0}},
      {0, {0, 0}},
  };
  for (const Case& c : cases) {
    int step = 0, frame = 0;
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      stepWalkerFrame(step, frame, c.frames);
      seen.push_back(frame);
    }
    EXPECT_EQ(seen, c.expected) << c.frames << " frames";
  }
}

class WalkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    for (int i = 0; i < 3; ++i) frames.push_back(picture(160, 110 + 10 * i));
  }
  std::vector<ofxInteractiveObject*> framePointers() const {
    std::vector<ofxInteractiveObject*> list;
    for (const auto& f : frames) list.push_back(f.get());
    return list;
  }
  ofManualClock clock{1000};
  std::vector<std::unique_ptr<ofxInteractiveObject>> frames;
};

// One frame step in every update after more than 60 ms; frame 0 once the
// walk has ended.
TEST_F(WalkerTest, AWalkingHedgehogStepsItsFramesEvery60Ms) {
  HedgeHog hog(0, framePointers(), SeasonsGame::kAnimations);
  hog.appear();
  std::vector<int> seen = {hog.frame()};
  for (int i = 0; i < 5; ++i) {
    clock.advanceMillis(61);
    hog.update();
    seen.push_back(hog.frame());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0, 1}));
  clock.advanceMillis(60);
  hog.update();
  EXPECT_EQ(hog.frame(), 1) << "60 ms are not more than 60";
  EXPECT_EQ(hog.pivot(), ofVec3f(80, 60, 0)) << "the pivot follows the frame shown";
  for (int i = 0; i < 200 && hog.moving(); ++i) {
    clock.advanceMillis(30);
    hog.update();
  }
  EXPECT_FALSE(hog.moving());
  EXPECT_EQ(hog.frame(), 0);
}

TEST_F(WalkerTest, HedgehogsShrinkByATenthEachAndSoDoTheirHitRectangles) {
  for (int i = 0; i < 4; ++i) {
    HedgeHog hog(i, framePointers(), SeasonsGame::kAnimations);
    EXPECT_FLOAT_EQ(hog.scale().x, 1.0f - 0.1f * i);
  }
  // The fourth hedgehog (0.7): 160 x 110 becomes 112 x 77 about the centre
  // (1080, 555); turned by 90 degrees its long side stands upright.
  struct Case {
    float rotation;
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {0, 55, 0, true},   {0, 57, 0, false},  {0, 0, 38, true},   {0, 0, 39, false},
      {90, 0, 55, true},  {90, 0, 57, false}, {90, 38, 0, true},  {90, 39, 0, false},
  };
  for (const Case& c : cases) {
    HedgeHog hog(3, framePointers(), SeasonsGame::kAnimations);
    hog.place(ofVec3f(1000, 500, 0), c.rotation);
    EXPECT_EQ(hog.hitTest(1080 + c.dx, 555 + c.dy), c.hit) << c.rotation << " (" << c.dx << ", " << c.dy << ")";
  }
}

// A touch starts the tremble; a touch while it trembles does not count; a
// touch after it counts again; a touch that misses ends the trembling flag.
TEST_F(WalkerTest, ATremblingHedgehogIgnoresTouches) {
  HedgeHog hog(0, framePointers(), SeasonsGame::kAnimations);
  hog.place(ofVec3f(100, 100, 0), 0);
  EXPECT_TRUE(hog.hitTest(180, 155));
  EXPECT_TRUE(hog.trembling());
  EXPECT_FALSE(hog.hitTest(180, 155));
  for (int i = 0; i < 200 && hog.trembling(); ++i) {
    clock.advanceMillis(20);
    hog.update();
  }
  EXPECT_FALSE(hog.trembling());
  EXPECT_TRUE(hog.hitTest(180, 155));
  EXPECT_FALSE(hog.hitTest(900, 900));
  EXPECT_FALSE(hog.trembling());
}

TEST_F(WalkerTest, AWalkerWithoutFramesIsNeitherDrawnNorHit) {
  HedgeHog hog(0, {}, SeasonsGame::kAnimations);
  hog.place(ofVec3f(0, 0, 0), 0);
  EXPECT_FALSE(hog.hitTest(0, 0));
  hog.appear();
  for (int i = 0; i < 10; ++i) {
    clock.advanceMillis(70);
    hog.update();
    hog.draw();
  }
  EXPECT_EQ(hog.frame(), 0);
}

// The sledge hangs 101 left and 95 up of the snowman's centre, turned with
// him; a thing rides 90 right and 380 below the sledge's pivot (12, 4),
// turned with the sledge about the sledge's point.
TEST(Snowman, SledgeAndCarryPointsTurnWithTheirOwners) {
  struct Case {
    ofVec3f centre;
    float rotation;
    ofVec3f sledge;
  };
  const Case sledges[] = {
      {{1000, 500, 0}, 0, {899, 405, 0}},
      {{1000, 500, 0}, 90, {1095, 399, 0}},
      {{1000, 500, 0}, 180, {1101, 595, 0}},
  };
  for (const Case& c : sledges) {
    const ofVec3f s = Snowman::sledgeFor(c.centre, c.rotation);
    EXPECT_NEAR(s.x, c.sledge.x, 1e-3) << c.rotation;
    EXPECT_NEAR(s.y, c.sledge.y, 1e-3) << c.rotation;
  }
  const Case carries[] = {
      {{899, 405, 0}, 0, {1001, 789, 0}},
      {{899, 405, 0}, 90, {515, 507, 0}},
      {{0, 0, 0}, -90, {384, -102, 0}},
  };
  for (const Case& c : carries) {
    const ofVec3f p = Snowman::carryPointFor(c.centre, c.rotation);
    EXPECT_NEAR(p.x, c.sledge.x, 1e-3) << c.rotation;
    EXPECT_NEAR(p.y, c.sledge.y, 1e-3) << c.rotation;
  }
}

}  // namespace
