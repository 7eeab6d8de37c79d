// The seasons game's effects on real pixels: the mouse ripples the water in
// every season but winter, the flock is laid halved, turned and translucent
// under the scene's layers, and in spring the lake shows through the meadow
// and the finger's trail is drawn in colour.


#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/boids/BoidFlock.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "ofGLHeaders.h"
#include "scene/ofxInteractive.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"

using namespace action;

namespace {

// The sample content's lake: a disc of radius 317 about (940, 577).
const ofVec2f kLakeCentre(940, 577);

class SeasonsEffectsTest : public seasons_test::SeasonsGLTest {
 protected:
  bool drawn() const override { return drawAll || SeasonsGLTest::drawn(); }

  // The water's height at a native point, read from the graphics card.
  float heightAt(float x, float y) {
    effects::ofxWaterSimulation& water = game->water();
    const effects::WaterSettings& s = water.getSettings();
    const ofVec2f g = effects::ofxWaterSimulation::toGrid(static_cast<int>(x), static_cast<int>(y), s.surfaceWidth,
                                                          s.surfaceHeight, s.gridWidth, s.gridHeight);
    ofFbo& field = water.getCurrentField();
    float h = -1;
    field.begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<int>(g.x), static_cast<int>(g.y), 1, 1, GL_RED, GL_FLOAT, &h);
    field.end();
    return h;
  }
  // Back to the menu through "exit", as the pause overlay sends it.
  void leaveSeason() {
    ASSERT_TRUE(game->handlesExit());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  bool drawAll = false;
};

// In spring the meadow leaves the lake open: the lake's blue shows where the
// duck swims. A mouse stroke beside the flowers leaves a trail in the
// petals' colours, never black.
TEST_F(SeasonsEffectsTest, SpringShowsTheLakeAndAColouredTrail) {
  choose(SeasonsMenu::Spring);
  SeasonGameSpring& spring = *game->spring();
  ASSERT_TRUE(until([&] { return spring.getState() == 2 && spring.getBackgroundAlpha() == 255; }));
  drawAll = true;
  frame();
  game->draw();
  EXPECT_LT(spring.duckCentre().distance(kLakeCentre), 250) << "the duck swims in the lake";
  // Off the flock's picture, the flowers and the duck.
  const ofColor lake = at(framePixels(), 700, 700);
  EXPECT_GT(lake.b, lake.g + 10) << lake;
  EXPECT_GT(lake.b, lake.r + 50) << lake;

  // A point outside the lake, 200 px from every flower.
  ofVec2f point(-1, -1);
  for (int y = 80; y < 1000 && point.x < 0; y += 20) {
    for (int x = 80; x < 1840 && point.x < 0; x += 20) {
      const ofVec2f p(static_cast<float>(x), static_cast<float>(y));
      bool clear = p.distance(kLakeCentre) > 400;
      for (SpringFlower& f : spring.flowers()) clear = clear && p.distance(ofVec2f(f.x(), f.y())) > 200;
      if (clear) point = p;
    }
  }
  ASSERT_GE(point.x, 0);
  game->mouseMoved(static_cast<int>(point.x), static_cast<int>(point.y));
  frame();
  game->mousePressed(static_cast<int>(point.x), static_cast<int>(point.y), 0);
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_FALSE(spring.particles().getParticles().empty());
  game->draw();
  const std::vector<unsigned char> pixels = framePixels();
  int changed = 0, dark = 0;
  const ofColor meadow = at(pixels, static_cast<int>(point.x) + 150, static_cast<int>(point.y));
  for (int y = -40; y <= 40; ++y) {
    for (int x = -40; x <= 40; ++x) {
      const ofColor c = at(pixels, static_cast<int>(point.x) + x, static_cast<int>(point.y) + y);
      if (std::max({std::abs(c.r - meadow.r), std::abs(c.g - meadow.g), std::abs(c.b - meadow.b)}) > 20) ++changed;
      if (std::max({c.r, c.g, c.b}) < 100) ++dark;
    }
  }
  game->mouseReleased(static_cast<int>(point.x), static_cast<int>(point.y), 0);
  EXPECT_GT(changed, 100) << "the trail shows";
  EXPECT_EQ(dark, 0) << "no dark petals";
}

}  // namespace
