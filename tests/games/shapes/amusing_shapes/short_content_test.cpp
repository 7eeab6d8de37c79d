// The amusing shapes game on small scenes written for the case: content too
// short for any level, an items level of only six covers, and a scene
// without sounds, eyes or win screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include "ofDataPath.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/games/shapes/ShapesContent.h"
#include "tools/content/SceneContent.h"

namespace {

using shapes::amusing_shapes::AmusingShapesCore;
using shapes::amusing_shapes::ShapesState;

// A scene of the menu's play button, one box layer and some covers; no
// background, eyes, sounds or win layers.
void writeSmallScene(const std::string& path, const std::string& mode, const std::vector<std::string>& boxes,
                     const std::vector<std::string>& covers) {
  SceneDesc scene;
  scene.xmlPath = path;
  LayerDesc menu("menu");
  menu.objects.push_back(ObjectDesc::button("play", 810, 420, 300, 200, Rgba{90, 200, 90, 255}));
  menu.objects.push_back(ObjectDesc::button("level", 1505, 440, 140, 80, Rgba{240, 240, 240, 255}));
  scene.layers.push_back(menu);
  LayerDesc boxLayer("box_" + mode);
  for (const std::string& b : boxes) boxLayer.objects.push_back(ObjectDesc::button(b, 2000, 0, 250, 200, Rgba{}));
  scene.layers.push_back(boxLayer);
  LayerDesc coverLayer("covers");
  for (const std::string& c : covers) coverLayer.objects.push_back(ObjectDesc::button(c, 0, 1200, 100, 120, Rgba{}));
  scene.layers.push_back(coverLayer);
  writeScene(ContentFolder(ofToDataPath("", true)), scene);
}

class SmallSceneTest : public ::testing::Test {
 protected:
  void open(const std::string& path, int slot) {
    clock.fixFrameRate(90);
    ofSeedRandom(2);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    scene = std::make_unique<ofxInteractive>();
    scene->load(path);
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
    game = std::make_unique<AmusingShapesCore>();
    game->loadContent("AmusingShapes\\animations.xml");
    game->begin(*scene);
    ASSERT_TRUE(until([&] { return game->menuReady(); }));
    if (slot != 0) {
      ofxInteractiveObject* knob = scene->getObject("menu", "level");
      const float x = knob->getPosition().x + 70, y = knob->getPosition().y + 40;
      game->touchDown(x, y, 5);
      for (int dy = 10; dy <= 100 * slot; dy += 10) game->touchMove(x, y + static_cast<float>(dy), 5);
      game->touchUp(x, y + 100.0f * static_cast<float>(slot), 5, ofVec2f(x, y));
    }
    game->touchDown(960, 520, 3);
    game->touchUp(960, 520, 3, ofVec2f(960, 520));
  }
  void frame() {
    clock.stepFrame(90);
    scene->update();
    game->update();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
  }

  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::unique_ptr<AmusingShapesCore> game;
  std::vector<std::string> sent;
  ofEventListener messages;
};

TEST_F(SmallSceneTest, ContentTooShortForAnyLevelLeadsBackToTheMenu) {
  writeSmallScene("ShortShapes/game.xml", "shape", {"circle", "square"}, {"circle_cat", "square_dog", "cat1"});
  ASSERT_NO_FATAL_FAILURE(open("ShortShapes/game.xml", 0));
  ASSERT_TRUE(until([&] { return game->state() == ShapesState::Play; }));
  EXPECT_TRUE(game->levels().empty());
  ASSERT_TRUE(until([&] { return game->state() == ShapesState::Menu; }));
  EXPECT_EQ(sent, (std::vector<std::string>{"show_pause", "hide_pause"}));
  EXPECT_TRUE(game->boxes().empty());
  EXPECT_TRUE(game->covers().empty());
}

TEST_F(SmallSceneTest, AnItemsLevelOfSixCoversHasNoBottomRowAndPlaysWithoutSounds) {
  // Seven underscored covers and no plain one: only the last items level
  // (every plain cover: none) can be made, with six covers.
  writeSmallScene("SixShapes/game.xml", "items", {"cat", "dog"},
                  {"a_cat", "b_dog", "c_fish", "d_bird", "e_frog", "f_bear", "g_newt"});
  ASSERT_NO_FATAL_FAILURE(open("SixShapes/game.xml", 2));
  ASSERT_EQ(game->gameMode(), "items");
  ASSERT_TRUE(until([&] { return game->inputEnabled(); }));
  ASSERT_EQ(game->levels().size(), 1u);
  ASSERT_EQ(game->covers().size(), 6u);
  for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
    EXPECT_EQ(c.homePos.y, 170 - 60) << c.object->getName();
    EXPECT_EQ(c.startPos.y, -20 - 120) << c.object->getName();
  }
  // Each cover dropped onto the box "cat": only the cat goes in (no plain
  // cover waits for it); the others go home, with no sound to play.
  ofxInteractiveObject* catBox = nullptr;
  for (ofxInteractiveObject* b : game->boxes()) catBox = b->getName() == "cat" ? b : catBox;
  ASSERT_NE(catBox, nullptr);
  const ofVec2f to(catBox->getPosition().x + 125, catBox->getPosition().y + 100);
  int cats = 0;
  for (const shapes::amusing_shapes::CoverItem& c : std::vector<shapes::amusing_shapes::CoverItem>(game->covers())) {
    cats += c.object->getName() == "a_cat" ? 1 : 0;
    const ofVec2f from(c.object->getPosition().x + 50, c.object->getPosition().y + 60);
    game->touchDown(from.x, from.y, 3);
    frame();
    game->touchMove(to.x, to.y, 3);
    frame();
    game->touchUp(to.x, to.y, 3, from);
    until([&] { return c.object->getPosition() == c.object->getTargetPosition(); });
  }
  EXPECT_EQ(game->placedCount(), cats);
  EXPECT_EQ(game->covers().size(), 6u - static_cast<std::size_t>(cats));
  for (const shapes::amusing_shapes::CoverItem& c : game->covers()) EXPECT_EQ(c.object->getTargetPosition(), c.homePos);
}

}  // namespace
