// The items of the right-place game on the generated scene, headless on the
// stepped clock: where they start, how a press picks one, dragging with one
// and two fingers, the drop on no place, the wrong place and the right one,
// the snap, the places leaning out, and level files with missing parts.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/right_place/RightPlaceBoard.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SceneSuite.h"
#include "tests/support/SampleContent.h"

using namespace shapes::right_place;
using shapes::SortingSounds;

namespace {

TEST(RightPlaceSnap, TheTurnAnItemTakesOnItsPlace) {
  struct Case {
    float w, h, a, turn;
  };
  const Case cases[] = {
      {100, 150, 45, 90},  {100, 150, 200, 270}, {100, 150, 0, 270},  {100, 150, 180, 270},
      {150, 100, 100, 180}, {150, 100, 300, 0},  {150, 100, 90, 0},   {120, 120, 269, 180},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snappedRotation(c.w, c.h, c.a), c.turn) << c.w << "x" << c.h << " at " << c.a;
  }
}

TEST(RightPlaceStart, PushedClearOfThePlacesInItsColumn) {
  const std::vector<ofRectangle> places = {{0, 0, 1920, 300}, {0, 800, 1920, 280}};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ofSeedRandom(seed);
    const ofVec2f at = itemStart(1920, 1080, 150, 100, places);
    EXPECT_GE(at.y, 300) << seed;
    EXPECT_LE(at.y + 100, 800) << seed;
    EXPECT_EQ(at.x, static_cast<int>(at.x));
  }
  ofSeedRandom(3);
  const ofVec2f free = itemStart(1920, 1080, 150, 100, {});
  EXPECT_LE(free.x, 1920 - 150);
  EXPECT_LE(free.y, 1080 - 150);
}

class RightPlaceItems : public test_support::SceneSuite<RightPlaceItems> {
 public:
  static constexpr const char* kScene = "RightPlace\\game.xml";

 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(77);
    sounds.attach(scene_);
    board.attach(scene_, &sounds);
    board.loadLevel(0);
    ASSERT_EQ(board.items().size(), 4u);
    for (const auto& item : board.items()) item->object()->setTargetScale(1, 1, 1, true);
  }
  void frame() {
    clock.stepFrame(90);
    scene_->update();
    board.update();
  }
  bool until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  RightPlaceItem& item(const std::string& name) {
    for (const auto& i : board.items()) {
      if (i->object()->getName() == name) return *i;
    }
    throw std::logic_error(name);
  }
  // Puts the item (unturned) with its top-left corner at (x, y).
  static void putAt(RightPlaceItem& i, float x, float y) {
    i.position.set(x, y, 0);
    i.goal = i.position;
    i.object()->setTargetPosition(i.position, true);
    i.setRotation(0);
  }
  static ofVec2f placeCentre(const char* name) {
    ofxInteractiveObject* p = scene_->getObject("places", name);
    return ofVec2f(p->getBasePosition().x, p->getBasePosition().y) + p->getSize() * 0.5f;
  }

  ofManualClock clock{1000};
  SortingSounds sounds;
  RightPlaceBoard board;
};

TEST_F(RightPlaceItems, TheLevelShowsItsBackgroundAndPlaces) {
  EXPECT_EQ(scene_->getObject("background", "background0")->getColor().a, 255);
  EXPECT_EQ(scene_->getObject("background", "background1")->getColor().a, 0);
  for (const auto& [place, alpha] : {std::pair{"fruits", 255}, {"toys", 255}, {"tools", 0}, {"clothes", 0}}) {
    EXPECT_EQ(scene_->getObject("places", place)->getColor().a, alpha) << place;
  }
}

TEST_F(RightPlaceItems, APressTakesTheHitItemWhoseCentreIsNearest) {
  RightPlaceItem& apple = item("apple");  // 140 x 120
  RightPlaceItem& ball = item("ball");    // 130 x 130
  putAt(apple, 600, 400);
  putAt(ball, 660, 395);
  board.pressAt(705, 455, 1);  // 35 from the apple's centre, 20 from the ball's
  EXPECT_TRUE(apple.touches().empty());
  EXPECT_EQ(ball.touches().size(), 1u);
  board.releaseAt(705, 455, 1);
  putAt(ball, 600, 395);
  board.pressAt(670, 458, 2);  // as near to both centres: the earlier item
  EXPECT_EQ(apple.touches().size(), 1u);
  EXPECT_TRUE(ball.touches().empty());
}

TEST_F(RightPlaceItems, ATurnedItemIsTakenWhereItIsDrawn) {
  RightPlaceItem& cube = item("cube");  // 160 x 110, centre (880, 555)
  putAt(cube, 800, 500);
  cube.setRotation(90);                 // drawn 110 wide and 160 tall
  board.pressAt(880, 625, 1);           // below the unturned picture, on the turned one
  EXPECT_EQ(cube.touches().size(), 1u);
  board.releaseAt(880, 625, 1);
  board.pressAt(950, 555, 2);           // on the unturned picture, beside the turned one
  EXPECT_TRUE(cube.touches().empty());
}

TEST_F(RightPlaceItems, TwoFingersHoldAnItemStill) {
  RightPlaceItem& ball = item("ball");
  putAt(ball, 900, 500);
  board.pressAt(960, 560, 1);
  board.pressAt(970, 570, 2);
  ASSERT_EQ(ball.touches().size(), 2u);
  board.dragAt(1000, 600, 1);
  EXPECT_EQ(ball.position, ofVec3f(900, 500, 0));
  board.releaseAt(970, 570, 2);
  board.dragAt(1010, 610, 1);
  EXPECT_EQ(ball.position, ofVec3f(910, 510, 0)) << "the remaining finger moves it from its next move on";
}

TEST_F(RightPlaceItems, DropsOnNoPlaceAHiddenPlaceTheWrongPlaceAndTheRightOne) {
  RightPlaceItem& apple = item("apple");  // type fruits
  const int selects = sounds.played("select");

  // On no place: on by twice the last step.
  putAt(apple, 900, 500);
  board.pressAt(970, 560, 1);
  board.dragAt(980, 560, 1);
  board.dragAt(1000, 550, 1);
  board.releaseAt(1000, 550, 1);
  EXPECT_EQ(apple.goal, ofVec3f(930 + 40, 490 - 20, 0));
  ASSERT_TRUE(until([&] { return !apple.moving(); }));
  EXPECT_NEAR(apple.position.x, 970, 1);

  // Over a place of the other level (hidden): no place either.
  const ofVec2f tools = placeCentre("tools");
  putAt(apple, tools.x - 70, tools.y - 60);
  board.pressAt(static_cast<int>(tools.x), static_cast<int>(tools.y), 2);
  board.releaseAt(static_cast<int>(tools.x), static_cast<int>(tools.y), 2);
  EXPECT_EQ(apple.goal, apple.position + apple.lastStep * 2) << "it coasts on";
  EXPECT_TRUE(apple.movable);

  // Over the wrong place: home, silently.
  const ofVec2f toys = placeCentre("toys");
  putAt(apple, toys.x - 70, toys.y - 60);
  board.pressAt(static_cast<int>(toys.x), static_cast<int>(toys.y), 3);
  board.releaseAt(static_cast<int>(toys.x), static_cast<int>(toys.y), 3);
  EXPECT_EQ(apple.goal, apple.start);
  EXPECT_EQ(sounds.played("select"), selects);

  // Over its place: turned and snapped to the place's centre.
  const ofVec2f fruits = placeCentre("fruits");
  putAt(apple, fruits.x - 60, fruits.y - 50);
  apple.setRotation(200);
  board.pressAt(static_cast<int>(fruits.x), static_cast<int>(fruits.y), 4);
  board.releaseAt(static_cast<int>(fruits.x), static_cast<int>(fruits.y), 4);
  EXPECT_FALSE(apple.movable);
  EXPECT_EQ(apple.rotation(), 180);
  EXPECT_EQ(apple.goal, ofVec3f(static_cast<int>(fruits.x - 70), static_cast<int>(fruits.y - 60), 0));
  EXPECT_EQ(sounds.played("select"), selects + 1);
  ASSERT_TRUE(until([&] { return !apple.moving(); }));
  board.pressAt(static_cast<int>(fruits.x), static_cast<int>(fruits.y), 5);
  EXPECT_TRUE(apple.touches().empty()) << "a placed item takes no touches";
}

// Let go at speed over no place, an item coasts on by twice its last step,
// but not off the picture: the coast is cut on its path where the item's
// centre comes within a pixel of the edge, and an item whose centre a drag
// by its rim already took past the edge coasts no further out. Either way a
// finger takes it again where it lies.
TEST_F(RightPlaceItems, AnItemFlungAtTheEdgeCoastsOnlyToTheEdge) {
  struct Case {
    const char* what;
    ofVec2f centre;             // where the item's centre starts
    ofVec2f press;              // where the finger takes it
    std::vector<ofVec2f> drag;  // the finger's points after the press
    ofVec2f goalCentre;         // where the coast aims the centre
  };
  const Case cases[] = {
      {"on the table: twice its last step", {960, 540}, {960, 540}, {{980, 540}, {1010, 530}}, {1070, 510}},
      {"flung at the left edge", {300, 540}, {300, 540}, {{150, 540}, {60, 540}}, {1, 540}},
      {"flung at the right edge", {1600, 540}, {1600, 540}, {{1770, 540}, {1860, 540}}, {1919, 540}},
      {"flung at the top edge", {960, 300}, {960, 300}, {{960, 150}, {960, 60}}, {960, 1}},
      {"flung at the bottom edge", {960, 800}, {960, 800}, {{960, 930}, {960, 1020}}, {960, 1079}},
      {"flung aslant: cut on its path", {960, 800}, {960, 800}, {{990, 930}, {1020, 1020}}, {1020 + 60 * 59 / 180.f, 1079}},
      {"dragged by its rim past the edge", {200, 540}, {260, 540}, {{100, 540}, {2, 540}}, {-58, 540}},
  };
  RightPlaceItem& apple = item("apple");  // 140 x 120, over no place along these lines
  const ofVec2f half = apple.object()->getSize() * 0.5f;
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putAt(apple, c.centre.x - half.x, c.centre.y - half.y);
    ++id;
    board.pressAt(static_cast<int>(c.press.x), static_cast<int>(c.press.y), id);
    ASSERT_EQ(apple.touches().size(), 1u);
    for (const ofVec2f& at : c.drag) board.dragAt(static_cast<int>(at.x), static_cast<int>(at.y), id);
    board.releaseAt(static_cast<int>(c.drag.back().x), static_cast<int>(c.drag.back().y), id);
    EXPECT_NEAR(apple.goal.x + half.x, c.goalCentre.x, 0.01f);
    EXPECT_NEAR(apple.goal.y + half.y, c.goalCentre.y, 0.01f);
    ASSERT_TRUE(until([&] { return !apple.moving(); }));
    const ofVec3f centre = apple.centre();
    if (c.goalCentre.x > 0) {
      EXPECT_TRUE(centre.x > 0 && centre.x < 1920 && centre.y > 0 && centre.y < 1080) << centre;
    }
    const ofVec2f take = c.goalCentre.x > 0 ? ofVec2f(centre.x, centre.y) : c.drag.back();
    board.pressAt(static_cast<int>(take.x), static_cast<int>(take.y), ++id);
    EXPECT_EQ(apple.touches().size(), 1u) << "a finger takes it where it lies";
    board.releaseAt(static_cast<int>(take.x), static_cast<int>(take.y), id);
    ASSERT_TRUE(until([&] { return !apple.moving(); }));
  }
}

TEST_F(RightPlaceItems, PlacesUnderAnItemLeanOutAndGrow) {
  ofxInteractiveObject* fruits = scene_->getObject("places", "fruits");  // upper left
  ofxInteractiveObject* toys = scene_->getObject("places", "toys");      // lower right
  board.highlightPlaces({"fruits", "toys"});
  const ofVec2f fs = fruits->getSize(), ts = toys->getSize();
  EXPECT_EQ(fruits->getTargetPosition(), fruits->getBasePosition() - ofVec3f(fs.x / 3, fs.y / 3, 0));
  EXPECT_EQ(toys->getTargetPosition(), toys->getBasePosition() + ofVec3f(ts.x / 3, ts.y / 3, 0));
  EXPECT_EQ(fruits->getTargetScale(), ofVec3f(1.05f, 1.05f, 1.05f));
  board.highlightPlaces({"toys"});
  EXPECT_EQ(fruits->getTargetPosition(), fruits->getBasePosition());
  EXPECT_EQ(fruits->getTargetScale(), ofVec3f(1, 1, 1));

  RightPlaceItem& apple = item("apple");
  const ofVec2f centre = placeCentre("fruits");
  putAt(apple, centre.x - 70, centre.y - 60);
  EXPECT_EQ(board.placesUnderMovableItems(), (std::set<std::string>{"fruits"}));
}

TEST_F(RightPlaceItems, LevelFilesWithMissingParts) {
  const std::string path = ofToDataPath("RightPlace/objects_test.xml");
  std::ofstream(path) << "<object><name>apple</name><type>fruits</type></object>"
                         "<object><name>apple</name><type>nowhere</type></object>"
                         "<object><name>plum</name><type>fruits</type></object>"
                         "<object><name>ball</name></object>"
                         "<object><name>cube</name><type>blocks</type></object>";
  board.items().clear();
  board.loadItems("RightPlace\\objects_test.xml");
  ASSERT_EQ(board.items().size(), 2u);
  EXPECT_EQ(board.items()[0]->object()->getName(), "apple");
  EXPECT_EQ(board.items()[1]->object()->getName(), "cube");
  EXPECT_EQ(board.items()[1]->object()->getScale(), ofVec3f(0, 0, 0)) << "hidden until it appears";

  board.loadLevel(7);
  EXPECT_TRUE(board.items().empty());
  EXPECT_TRUE(board.allPlaced()) << "a level without items is complete";
  for (const char* place : {"fruits", "toys", "blocks", "tools", "clothes"}) {
    EXPECT_EQ(scene_->getObject("places", place)->getColor().a, 0) << place;
  }
}

}  // namespace
