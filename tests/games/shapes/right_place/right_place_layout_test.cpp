// What the child sees of the right-place game's sample content on the
// 1920 x 1080 screen: the places inside the screen, apart from each other and
// clear of the menu and of the level switch's way; the objects of each level
// starting inside the screen, and once placed lying whole on their own
// places, none on top of another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/right_place/RightPlaceBoard.h"
#include "games/shapes/right_place/RightPlaceMenu.h"
#include "ofRandom.h"
#include "ofRectangle.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SceneSuite.h"

using namespace shapes::right_place;
using shapes::SortingSounds;

namespace {

bool onScreen(const ofRectangle& r) {
  return r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= 1920 && r.getMaxY() <= 1080;
}

ofRectangle baseBox(const ofxInteractiveObject* o) {
  return ofRectangle(o->getBasePosition().x, o->getBasePosition().y, o->getSize().x, o->getSize().y);
}

class RightPlaceLayout : public test_support::SceneSuite<RightPlaceLayout> {
 public:
  static constexpr const char* kScene = "RightPlace\\game.xml";

 protected:
  void SetUp() override {
    ofSeedRandom(9);
    board.attach(scene_, &sounds);
  }
  static std::vector<ofxInteractiveObject*> places() { return scene_->getLayer("places")->getObjects(); }

  SortingSounds sounds;
  RightPlaceBoard board;
};

TEST_F(RightPlaceLayout, PlacesLieInsideTheScreenApartAndClearOfTheMenu) {
  std::vector<ofRectangle> menu;
  for (const char* name : {"menu", "logo", "play", "sound", "exit"})
    menu.push_back(baseBox(scene_->getObject("menu", name)));
  const auto& snaps = RightPlaceMenu::snapPoints();
  const ofVec2f pip = scene_->getObject("menu", "pip")->getSize();
  menu.emplace_back(snaps.front().x, snaps.front().y, pip.x, snaps.back().y - snaps.front().y + pip.y);
  ASSERT_FALSE(places().empty());
  std::vector<ofRectangle> seen;
  for (ofxInteractiveObject* place : places()) {
    const ofRectangle box = baseBox(place);
    EXPECT_TRUE(onScreen(box)) << place->getName() << " " << box;
    for (const ofRectangle& m : menu) EXPECT_FALSE(box.intersects(m)) << place->getName() << " under the menu at " << m;
    for (const ofRectangle& other : seen) EXPECT_FALSE(box.intersects(other)) << place->getName() << " on " << other;
    seen.push_back(box);
  }
}

TEST_F(RightPlaceLayout, EachLevelsObjectsLieWholeOnTheirOwnPlacesNoneOnAnother) {
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    board.loadLevel(level);
    ASSERT_GE(board.items().size(), 2u);
    std::vector<ofRectangle> placed;
    for (const auto& item : board.items()) {
      const std::string name = item->object()->getName();
      const ofVec2f size = item->object()->getSize();
      EXPECT_TRUE(onScreen(ofRectangle(item->start.x, item->start.y, size.x, size.y))) << name << " starts off screen";
      ofxInteractiveObject* place = scene_->getObject("places", item->type());
      ASSERT_NE(place, nullptr) << name;
      board.snapToPlace(*item, place);
      // Turned a quarter, the picture lies the other way round its centre.
      const bool across = static_cast<int>(item->rotation()) % 180 != 0;
      const ofVec2f drawn = across ? ofVec2f(size.y, size.x) : size;
      const ofVec2f centre = ofVec2f(item->goal.x, item->goal.y) + size * 0.5f;
      const ofRectangle box(centre.x - drawn.x / 2, centre.y - drawn.y / 2, drawn.x, drawn.y);
      EXPECT_TRUE(baseBox(place).inside(box)) << name << " " << box << " sticks out of " << item->type();
      for (const ofRectangle& other : placed) EXPECT_FALSE(box.intersects(other)) << name << " lies on another object";
      placed.push_back(box);
    }
  }
}

// An item starts turned at random, so it may cover anything within half its
// diagonal of its centre: two items start at least the sum of those apart,
// none hiding another (or its name) before the child has touched it. Over
// many seeds, as each start of a level draws its own.
TEST_F(RightPlaceLayout, EachLevelsObjectsStartApartFromEachOther) {
  int pairs = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    ofSeedRandom(seed);
    for (int level : {0, 1}) {
      board.loadLevel(level);
      ASSERT_EQ(board.items().size(), 4u) << "level " << level;
      const auto& items = board.items();
      for (std::size_t a = 0; a < items.size(); ++a) {
        for (std::size_t b = a + 1; b < items.size(); ++b) {
          const ofVec3f ca = items[a]->centre(), cb = items[b]->centre();
          const float reach = (items[a]->object()->getSize().length() + items[b]->object()->getSize().length()) / 2;
          ++pairs;
          ASSERT_GE(ofVec2f(ca.x, ca.y).distance(ofVec2f(cb.x, cb.y)), reach)
              << "seed " << seed << ", level " << level << ": " << items[a]->object()->getName() << " at " << ca
              << " and " << items[b]->object()->getName() << " at " << cb;
        }
      }
    }
  }
  EXPECT_EQ(pairs, 300 * 2 * 6);
}

}  // namespace
