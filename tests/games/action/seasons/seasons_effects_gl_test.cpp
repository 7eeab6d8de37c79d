// The seasons game's effects on real pixels: the mouse ripples the water in
// every season but winter, a held finger strokes it with its outline, the
// flock is laid halved, turned and translucent under the scene's layers, and
// in spring the lake shows through the meadow and the finger's trail is drawn
// in colour.


#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/boids/BoidFlock.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "ofGLHeaders.h"
#include "scene/ofxInteractive.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"

using namespace action::seasons;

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

// Every frame outside winter the mouse's place gets an impulse of height 1,
// button down or not; in winter the lake is frozen and nothing is added.
// Winter comes first, while the water has never moved.
TEST_F(SeasonsEffectsTest, TheMouseRipplesTheWaterInEverySeasonButWinter) {
  struct Case {
    SeasonsMenu::Button button;
    Season season;
    bool ripples;
  };
  const Case cases[] = {{SeasonsMenu::Winter, Season::Winter, false},
                        {SeasonsMenu::Summer, Season::Summer, true},
                        {SeasonsMenu::Autumn, Season::Autumn, true},
                        {SeasonsMenu::Spring, Season::Spring, true}};
  // The menu draws neither the water nor the snow: neither holds its
  // buffers before the first season.
  EXPECT_FALSE(game->water().isReady());
  EXPECT_FALSE(game->snowMask().isReady());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.season));
    choose(c.button);
    ASSERT_TRUE(until([&] { return game->season() == c.season && game->state() != SeasonsState::Menu; }));
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(game->water().isReady());
    ASSERT_TRUE(game->snowMask().isReady());
    // The mouse rests over the lake, no button down.
    const ofVec2f p = kLakeCentre + ofVec2f(static_cast<float>(40 * static_cast<int>(c.season)), 0);
    game->mouseMoved(static_cast<int>(p.x), static_cast<int>(p.y));
    clock.stepFrame(90);
    game->updateInteraction();
    if (c.ripples) {
      EXPECT_FLOAT_EQ(heightAt(p.x, p.y), 1.0f);
    } else {
      EXPECT_FLOAT_EQ(heightAt(p.x, p.y), 0.0f);
    }
    game->update();
    leaveSeason();
    if (HasFatalFailure()) return;
  }
}

// A held finger stirs the water with its outline, at the water's stroke
// level, and in spring the trail keeps an object at the finger, keyed by
// its touch.
TEST_F(SeasonsEffectsTest, AHeldFingerStrokesTheWaterAndLeadsTheSpringTrail) {
  choose(SeasonsMenu::Spring);
  SeasonGameSpring& spring = *game->spring();
  ASSERT_TRUE(until([&] { return spring.getState() == SpringState::Playing; }));
  // The water is made with the first season's steps, not at the menu.
  ASSERT_TRUE(game->water().isReady());
  const float level = game->water().getSettings().interactPower;
  ASSERT_GT(level, 0.0f);
  const ofVec2f p = kLakeCentre + ofVec2f(-500, -300);
  EXPECT_FLOAT_EQ(heightAt(p.x, p.y), 0.0f);
  tracker.touchDown(2000, p.x, p.y);
  clock.stepFrame(90);
  game->updateInteraction();
  EXPECT_NEAR(heightAt(p.x, p.y), level, 1e-3f);
  const std::vector<effects::ParticleBlobEntry>& entries = spring.particles().getBlobEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].blobId, 2000);
  EXPECT_NEAR(entries[0].x, p.x, 1);
  EXPECT_NEAR(entries[0].y, p.y, 1);
  game->update();
  tracker.touchUp(2000, p.x, p.y);
  frame();
}

// One bird at a known place of the flock's 460 x 380 area lands where the
// area, drawn at half size into the middle of a 940 x 760 picture and turned
// by 40 degrees about that picture's centre at (700, 370) + (235, 190),
// puts it, at 200 of 255 opacity over the ground.
TEST_F(SeasonsEffectsTest, TheFlockLiesHalvedTurnedBy40DegreesAt200Opacity) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  for (int i = 0; i < 100; ++i) frame();
  // The lake lies over the flock's place: hidden here, the ground is below.
  ofxInteractiveObject* lake = game->gameScene()->getObject("common", "lake");
  ASSERT_NE(lake, nullptr);
  lake->setTargetColor(ofColor(255, 255, 255, 0), true);
  effects::BoidFlock& flock = *game->flock();
  ASSERT_FALSE(flock.boids.empty());
  drawAll = true;
  // A frame with every bird away, then one with the first bird at `bird`.
  auto frameWith = [&](const ofVec2f& bird) {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    for (effects::Boid& b : flock.boids) {
      b.location.set(-5000, -5000);
      b.velocity.set(1, 0);
    }
    flock.boids[0].location = bird;
    game->draw();
    return framePixels();
  };
  const std::vector<unsigned char> empty = frameWith(ofVec2f(-5000, -5000));
  for (const ofVec2f bird : {ofVec2f(400, 50), ofVec2f(60, 330)}) {
    SCOPED_TRACE(bird.x);
    // Where the bird should land.
    const ofVec2f local = (bird + ofVec2f(235, 190)) / 2 - ofVec2f(235, 190);
    const float a = 40 * static_cast<float>(M_PI) / 180;
    const ofVec2f expected = ofVec2f(935, 560) + ofVec2f(local.x * std::cos(a) - local.y * std::sin(a),
                                                         local.x * std::sin(a) + local.y * std::cos(a));
    const std::vector<unsigned char> with = frameWith(bird);
    // The pixels the bird changed, and their centre.
    ofVec2f sum(0, 0);
    int count = 0;
    for (int y = 200; y < 950; ++y) {
      for (int x = 550; x < 1350; ++x) {
        const ofColor e = at(empty, x, y), w = at(with, x, y);
        if (std::abs(int(e.g) - int(w.g)) > 30) {
          sum += ofVec2f(static_cast<float>(x), static_cast<float>(y));
          ++count;
        }
      }
    }
    ASSERT_GT(count, 50);
    const ofVec2f centre = sum / static_cast<float>(count);
    EXPECT_NEAR(centre.x, expected.x, 6);
    EXPECT_NEAR(centre.y, expected.y, 6);
    // The bird's own green (60) over the ground's, at 200 / 255.
    const int ground = at(empty, static_cast<int>(expected.x), static_cast<int>(expected.y)).g;
    const int shown = at(with, static_cast<int>(expected.x), static_cast<int>(expected.y)).g;
    EXPECT_NEAR(shown, ground + (60 - ground) * 200.0 / 255.0, 8) << ground;
  }
}

// In spring the meadow leaves the lake open: the lake's blue shows where the
// duck swims. A mouse stroke beside the flowers leaves a trail in the
// petals' colours, never black.
TEST_F(SeasonsEffectsTest, SpringShowsTheLakeAndAColouredTrail) {
  choose(SeasonsMenu::Spring);
  SeasonGameSpring& spring = *game->spring();
  ASSERT_TRUE(until([&] { return spring.getState() == SpringState::Playing && spring.getBackgroundAlpha() == 255; }));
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
