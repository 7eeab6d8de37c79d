// Where a scene's picture changed since it was drawn: boxes through object
// and layer transforms (a table against hand-worked corners), and a loaded
// scene telling the changed part of its native frame, or that it cannot.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ofLoopClock.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

::testing::AssertionResult sameBox(const ofRectangle& got, const ofRectangle& want) {
  const float tolerance = 1e-3f;
  if (std::fabs(got.x - want.x) < tolerance && std::fabs(got.y - want.y) < tolerance &&
      std::fabs(got.width - want.width) < tolerance && std::fabs(got.height - want.height) < tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.width << ", " << got.height
                                       << ") is not (" << want.x << ", " << want.y << ", " << want.width << ", "
                                       << want.height << ")";
}

struct ObjectCase {
  std::string name;
  ofRectangle own;
  ofVec3f position, pivot, scale, rotation;
  bool known;
  ofRectangle box;
};

TEST(SceneBoundsTest, NearBoxesAreJoinedWhereTheJoinAddsAtMostTheSlack) {
  struct Case {
    const char* what;
    std::vector<ofRectangle> boxes;
    float slack;
    std::vector<ofRectangle> joined;
  };
  const std::vector<Case> cases = {
      // Two 10x10 boxes side by side with a 10 px gap: their box adds 100.
      {"a gap worth the slack", {{0, 0, 10, 10}, {20, 0, 10, 10}}, 100, {{0, 0, 30, 10}}},
      {"a gap worth more", {{0, 0, 10, 10}, {20, 0, 10, 10}}, 99, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
      // Diagonal neighbours: their box adds two 10x10 corners.
      {"corners", {{0, 0, 10, 10}, {10, 10, 10, 10}}, 200, {{0, 0, 20, 20}}},
      // A chain: the first join makes the third near enough.
      {"a chain", {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}}, 0, {{0, 0, 30, 10}}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 0, {{0, 0, 100, 100}}},
      {"none", {}, 1000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ofRectangle> boxes = c.boxes;
    scene::joinNearBoxes(boxes, c.slack);
    EXPECT_EQ(boxes, c.joined);
  }
}

TEST(SceneBoundsTest, ObjectBoxesThroughMoveScaleAndTurn) {
  const ofVec3f one(1, 1, 1), none(0, 0, 0);
  const std::vector<ObjectCase> cases = {
      {"moved", {0, 0, 10, 20}, {100, 50, 0}, none, one, none, true, {100, 50, 10, 20}},
      {"scaled about its centre", {0, 0, 10, 20}, {100, 50, 0}, {5, 10, 0}, {2, 2, 1}, none, true, {95, 40, 20, 40}},
      {"mirrored", {0, 0, 10, 20}, none, none, {-1, 1, 1}, none, true, {-10, 0, 10, 20}},
      // Corners (0,0) (10,0) (0,20) (10,20) turned a quarter about the origin:
      // (0,0) (0,10) (-20,0) (-20,10).
      {"a quarter turn", {0, 0, 10, 20}, none, none, one, {0, 0, 90}, true, {-20, 0, 20, 10}},
      {"an eighth turn about the centre", {0, 0, 10, 10}, none, {5, 5, 0}, one, {0, 0, 45}, true,
       {5 - 5 * std::sqrt(2.0f), 5 - 5 * std::sqrt(2.0f), 10 * std::sqrt(2.0f), 10 * std::sqrt(2.0f)}},
      {"a font's box above its baseline", {0, -12, 30, 15}, {10, 100, 0}, none, one, none, true, {10, 88, 30, 15}},
      {"nothing drawn", {0, 0, 0, 0}, {10, 10, 0}, none, one, none, true, {0, 0, 0, 0}},
      {"turned about x", {0, 0, 10, 10}, none, none, one, {30, 0, 0}, false, {}},
      {"turned about y", {0, 0, 10, 10}, none, none, one, {0, 30, 0}, false, {}},
      {"a depth of its own", {0, 0, 10, 10}, {0, 0, 5}, none, one, none, false, {}},
      {"scaled in depth about a deep pivot", {0, 0, 10, 10}, none, {0, 0, 3}, {1, 1, 2}, none, false, {}},
  };
  for (const ObjectCase& c : cases) {
    ofRectangle box;
    const bool known = scene::objectToLayer(c.own, c.position, c.pivot, c.scale, c.rotation, box);
    EXPECT_EQ(known, c.known) << c.name;
    if (known && c.known) {
      EXPECT_TRUE(sameBox(box, c.box)) << c.name;
    }
  }
  ofRectangle box;
  ASSERT_TRUE(scene::layerToScene({0, 0, 10, 20}, {5, 6, 0}, {0, 0, 0}, {0, 0, 90}, box));
  EXPECT_TRUE(sameBox(box, {-15, 6, 20, 10}));
  EXPECT_FALSE(scene::layerToScene({0, 0, 10, 20}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, box));
  EXPECT_FALSE(scene::layerToScene({0, 0, 10, 20}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, box));

  EXPECT_TRUE(sameBox(scene::uniteBoxes({0, 0, 2, 2}, {10, 5, 1, 1}), {0, 0, 11, 6}));
  EXPECT_TRUE(sameBox(scene::uniteBoxes(scene::emptyBox(), {10, 5, 1, 1}), {10, 5, 1, 1}));
  EXPECT_TRUE(scene::isEmptyBox(scene::uniteBoxes(scene::emptyBox(), scene::emptyBox())));
  EXPECT_TRUE(sameBox(scene::growBox({10, 10, 4, 4}, 2), {8, 8, 8, 8}));
  EXPECT_TRUE(scene::isEmptyBox(scene::growBox(scene::emptyBox(), 2)));
}

// A scene at (5, 6) with a background (16 x 8 at the origin) and a layer
// "front" holding a 4 x 4 button at (100, 0) and a 6 x 2 one at the origin.
class SceneChangedBoundsTest : public ::testing::Test {
 protected:
  SceneChangedBoundsTest() : data("bounds"), clock(0) {
    clock.fixFrameRate(60);
    data.png("Game\\img\\back.png", 16, 8, 0xFF202020);
    data.png("Game\\img\\a.png", 4, 4, 0xFFFFFFFF);
    data.png("Game\\img\\b.png", 6, 2, 0x00FF00FF);
    data.write("Game\\obj\\back.xml", objectXml("background", "image", "Game\\img\\back.png"));
    data.write("Game\\obj\\a.xml", objectXml("a", "opacity_button", "Game\\img\\a.png", "<currentPos x=\"100\"/>"));
    data.write("Game\\obj\\b.xml", objectXml("b", "opacity_button", "Game\\img\\b.png"));
    data.write("Game\\layers\\back.xml", layerXml("back", {"Game\\obj\\back.xml"}));
    data.write("Game\\layers\\front.xml", layerXml("front", {"Game\\obj\\a.xml", "Game\\obj\\b.xml"}));
    data.write("Game\\game.xml", sceneXml({"Game\\layers\\back.xml", "Game\\layers\\front.xml"},
                                          "<native_resolution w=\"1920\" h=\"1080\"/><currentPos x=\"5\" y=\"6\"/>"));
    scene.load("Game\\game.xml");
    for (int i = 0; i < 5000 && !scene.isLoaded(); ++i) scene.update();
  }
  // The changed bounds, with whether the scene could tell.
  bool bounds(ofRectangle& box) { return scene.changedBounds(box); }

  TempDataFolder data;
  ofManualClock clock;
  ofxInteractive scene;
};

TEST_F(SceneChangedBoundsTest, OldAndNewPlacesOfWhatChangedThenNothing) {
  ASSERT_TRUE(scene.isLoaded());
  ofRectangle box;
  EXPECT_FALSE(bounds(box)) << "never drawn";
  scene.draw();
  ASSERT_TRUE(bounds(box));
  EXPECT_TRUE(scene::isEmptyBox(box)) << "at rest";

  const float m = ofxInteractive::kEdgeMargin;
  ofxInteractiveObject* a = scene.getObject("front", "a");
  ofxInteractiveLayer* front = scene.getLayer("front");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(front, nullptr);
  struct Step {
    std::string name;
    std::function<void()> change;
    bool known;
    ofRectangle box;  // in the native frame
  };
  const std::vector<Step> steps = {
      // From (100, 0) to (150, 10), 4 x 4, and the scene's (5, 6) on top.
      {"a button jumps", [&] { a->setTargetPosition(ofVec3f(150, 10, 0), true); }, true,
       {105 - m, 6 - m, 54 + 2 * m, 14 + 2 * m}},
      // Twice as large about its centre (152, 12): 148..156 x 8..16.
      {"a button grows", [&] { a->setPivot(ofVec3f(2, 2, 0)), a->jumpScale(2); }, true,
       {5 + 148 - m, 6 + 8 - m, 8 + 2 * m, 8 + 2 * m}},
      // The whole layer 20 lower: everything in it, then and now (0..156 x 0..36).
      {"the layer moves", [&] { front->setPosition(0, 20, 0); }, true, {5 - m, 6 - m, 156 + 2 * m, 36 + 2 * m}},
      {"the layer turns out of the plane", [&] { front->setRotation(ofVec3f(), ofVec3f(20, 0, 0), true); }, false, {}},
  };
  for (const Step& step : steps) {
    step.change();
    const bool known = bounds(box);
    EXPECT_EQ(known, step.known) << step.name;
    if (known && step.known) {
      EXPECT_TRUE(sameBox(box, step.box)) << step.name;
    }
    scene.draw();
    ASSERT_TRUE(bounds(box)) << step.name << ": drawn";
    EXPECT_TRUE(scene::isEmptyBox(box)) << step.name << ": drawn";
  }
  // Drawn through a caller's layer callback (a transform of its own), the
  // scene cannot tell where things land.
  scene.draw([](ofxInteractiveLayer& layer) { layer.draw(); });
  EXPECT_FALSE(bounds(box));
  scene.draw();
  EXPECT_TRUE(bounds(box));
}

}  // namespace
