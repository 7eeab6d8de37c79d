// The construction set on incomplete content: no animation templates, a
// colour button without its shape, an empty picture layer, no handles. Each
// missing piece is skipped (logged once where the game looks it up) and the
// game goes on.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/input/blobTracker.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "ofEvents.h"
#include "ofDataPath.h"
#include "tests/games/pictures/construction_set/ConstructionFixture.h"
#include "tests/support/LogRecorder.h"

namespace construction_test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes the listed objects out of a layer file of the copied content.
void dropObjects(const std::string& layer, const std::string& pattern) {
  const std::string path = ofToDataPath("ConstructionSet/layers/" + layer + ".xml");
  const std::string text = readFile(path);
  std::ofstream(path) << std::regex_replace(text, std::regex(".*<obj>ConstructionSet/objects/" + layer + "/(" +
                                                             pattern + ")\\.xml</obj>\\n"),
                                            "");
}

// Once per test program, before any scene is read.
void breakContent() {
  static bool done = false;
  if (done) return;
  done = true;
  std::ofstream(ofToDataPath("ConstructionSet/animations.xml")) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
  dropObjects("shape_ring", "tile|rotate_button|scale_button");
  dropObjects("pictures_easy", "[a-z_]+");
}

class IncompleteContentTest : public GameFixture {
 protected:
  void SetUp() override {
    breakContent();
    GameFixture::SetUp();
  }
};

TEST_F(IncompleteContentTest, TheContentReallyLacksThosePieces) {
  EXPECT_EQ(scene->findObject("shape_ring", "tile"), nullptr);
  EXPECT_NE(scene->findObject("shape_ring", "tile_palette"), nullptr);
  EXPECT_EQ(scene->findObject("shape_ring", "scale_button"), nullptr);
  EXPECT_TRUE(layer("pictures_easy")->getObjects().empty());
}

TEST_F(IncompleteContentTest, MissingTemplatesEndAtOnceSoTheMenuAndTheGameNeverWait) {
  // Still loading, there is no menu to go back to: "exit" closes the game.
  ConstructionSetCore loading;
  EXPECT_EQ(loading.phase(), GamePhase::Loading);
  EXPECT_FALSE(loading.handlesExit());
  EXPECT_TRUE(until([&] { return game->menuActive(); }, 3));
  pressMenu("play");
  EXPECT_TRUE(until([&] { return game->phase() == GamePhase::Playing; }, 4));
  EXPECT_TRUE(until([&] { return game->animations().empty(); }, 2));
}

TEST_F(IncompleteContentTest, AColourButtonWithoutItsShapeChangesNothingAndIsLoggedOnce) {
  ASSERT_NO_FATAL_FAILURE(play());
  std::map<std::string, int> before;
  for (const auto& [name, item] : game->palette().items()) before[name] = item.colourIndex;
  EXPECT_EQ(before.count("tile"), 0u);
  LogRecorder log;
  for (int i = 0; i < 3; ++i) {
    tap(middle("shape_ring", "tile_palette"));
    ASSERT_TRUE(settle());
  }
  EXPECT_EQ(log.count("tile_palette has no shape"), 1);
  for (const auto& [name, item] : game->palette().items()) EXPECT_EQ(item.colourIndex, before[name]) << name;
  // The other buttons still work.
  tap(middle("shape_ring", "ball_palette"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->palette().item("ball")->colourIndex, (before["ball"] + 1) % 7);
}

TEST_F(IncompleteContentTest, AnEmptyPictureLayerShowsNoPictureAndItsButtonsDoNothing) {
  ASSERT_NO_FATAL_FAILURE(play());
  EXPECT_EQ(game->pictureIndex(), 0);
  for (const char* button : {"change_picture_left", "change_picture_right"}) {
    tap(middle("barrel", button));
    ASSERT_TRUE(settle());
    EXPECT_EQ(game->pictureIndex(), 0) << button;
  }
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->phase(), GamePhase::Menu);
}

TEST_F(IncompleteContentTest, WithoutHandlesAShapeHasNoneToHitAndAShapeOfScaleZeroCannotBeTaken) {
  ASSERT_NO_FATAL_FAILURE(play());
  ASSERT_NO_FATAL_FAILURE(toggleRing());
  ASSERT_TRUE(game->ringShown());
  const ofVec2f c(960, 540);
  const ofVec2f at = middle("shape_ring", "ball");
  const ofVec2f inward = (c - at).getNormalized() * 60;
  game->onPress(at.x, at.y, 1);
  frame();
  game->onDrag(at.x + inward.x, at.y + inward.y, 1);
  ASSERT_EQ(game->shapes().size(), 1u);
  const PlacedShape& shape = *game->shapes()[0];
  const ofVec3f p = shape.position();
  const float half = object("shape_ring", "ball")->getSize().x / 2;
  EXPECT_FALSE(shape.hitScaleHandle(p.x + half, p.y + half));
  EXPECT_FALSE(shape.hitRotateHandle(p.x, p.y - half - 40));
  EXPECT_TRUE(shape.hitBody(p.x, p.y));
  shape.draw();  // no handle to draw
  game->onRelease(at.x + inward.x, at.y + inward.y, 1, at);
  frame();

  // A ring shape drawn at scale 0 takes no finger.
  object("shape_ring", "circle")->setTargetScale(0, 0, 0, true);
  const ofVec2f circle = middle("shape_ring", "circle");
  game->onPress(circle.x, circle.y, 2);
  frame();
  game->onDrag(circle.x + 10, circle.y + 10, 2);
  EXPECT_EQ(game->shapes().size(), 1u);
  game->onRelease(circle.x + 10, circle.y + 10, 2, circle);
}

}  // namespace
}  // namespace construction_test
