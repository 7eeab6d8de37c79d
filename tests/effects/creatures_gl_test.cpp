// Sprites, boids and flee particles on real pixels (Mesa under Xvfb): an
// "add" sprite adds its colour to what lies beneath, "none" covers it; a
// boid's sprite is centred on its location; a flee particle is drawn at its
// home and not while it is away.

#include <gtest/gtest.h>

#include "effects/boids/BoidFlock.h"
#include "effects/boids/ifxAnimatedPng.h"
#include "effects/flee/ofxFleeParticles.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "tests/support/DataFolder.h"

#include <functional>

using namespace effects;

namespace {

// Each test writes small flat-coloured pictures and XML into its own data folder, loads an effect
// from them and hands a draw call to drawn(), which renders it into an offscreen buffer and
// returns the pixels. The tests then compare single pixels just inside and just outside the place
// where the picture should land. The ground is pure red and the sprites are green or blue, so the
// channels tell added colour from covering colour.
class CreaturesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // The context must exist before the style and buffer calls below; a failure here ends SetUp
    // and GoogleTest skips the test body.
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(29);
    // The same 64 x 64 is given to the flock and the flee window, so their positions can be read
    // as pixel coordinates.
    fbo.allocate(64, 64, GL_RGBA);
  }
  // Draws into the buffer over an opaque (100, 0, 0) ground and reads it back.
  ofPixels drawn(const std::function<void()>& draw) {
    fbo.begin();
    ofClear(100, 0, 0, 255);
    // White, so that no colour left by an earlier draw tints the sprites.
    ofSetColor(255);
    draw();
    fbo.end();
    ofPixels pixels;
    fbo.readToPixels(pixels);
    return pixels;
  }
  ofManualClock clock{1000};
  test_support::DataFolder data;
  ofFbo fbo;
};

TEST_F(CreaturesGLTest, AddSpriteAddsItsColour) {
  // Both pictures are the same, so the result does not depend on which one is showing.
  data.image("green/a.png", 8, 8, ofColor(0, 100, 0, 255));
  data.image("green/b.png", 8, 8, ofColor(0, 100, 0, 255));
  ifxAnimatedPng sprite;
  ASSERT_TRUE(sprite.load("green", 25));
  sprite.setBlendMode("add");
  ofPixels pixels = drawn([&] {
    ofPushMatrix();
    sprite.draw(10, 10);
    ofPopMatrix();
  });
  // The 8 x 8 sprite covers 10 to 17 on both axes: red 100 beneath plus green 100 gives (100, 100,
  // 0).
  EXPECT_EQ(pixels.getColor(14, 14), ofColor(100, 100, 0, 255));
  EXPECT_EQ(pixels.getColor(30, 30), ofColor(100, 0, 0, 255));

  sprite.setBlendMode("none");
  sprite.setScale(2);
  pixels = drawn([&] {
    ofPushMatrix();
    sprite.draw(10, 10);
    ofPopMatrix();
  });
  EXPECT_EQ(pixels.getColor(24, 24), ofColor(0, 100, 0, 255));  // 16 x 16 from (10, 10)
  EXPECT_EQ(pixels.getColor(28, 28), ofColor(100, 0, 0, 255));

  sprite.setScale(0);
  pixels = drawn([&] { sprite.draw(10, 10); });
  EXPECT_EQ(pixels.getColor(14, 14), ofColor(100, 0, 0, 255));
}

TEST_F(CreaturesGLTest, BoidsAndFleeParticlesLandAtTheirPositions) {
  data.image("blue.png", 8, 8, ofColor(0, 0, 200, 255));
  data.write("flock.xml",
             "<boids><num_boids>1</num_boids><gui_boids_mode>97</gui_boids_mode><textures>blue.png</textures>"
             "<gui_boids_vel>12</gui_boids_vel><gui_size>0.00833333</gui_size></boids>");
  BoidFlock flock;
  flock.setup("flock.xml", 64, 64);
  ASSERT_EQ(flock.sprites.size(), 1u);
  EXPECT_NEAR(flock.sprites[0]->getScaleX(), 2, 0.01);  // 1920 x 0.00833 / 8
  // Set by hand with no update before the draw, so the boid cannot move away.
  flock.boids[0].location = ofVec2f(30, 20);
  flock.boids[0].velocity = ofVec2f(0, 3);  // heading 90: the sprite turned, still centred
  ofPixels pixels = drawn([&] { flock.draw(); });
  EXPECT_EQ(pixels.getColor(30, 20), ofColor(0, 0, 200, 255));
  // At 16 pixels wide, centred on (30, 20), the sprite covers x 22 to 38 and y 12 to 28; this
  // point near the corner would be missed at scale 1.
  EXPECT_EQ(pixels.getColor(37, 27), ofColor(0, 0, 200, 255));
  EXPECT_EQ(pixels.getColor(40, 20), ofColor(100, 0, 0, 255));
  EXPECT_EQ(pixels.getColor(20, 20), ofColor(100, 0, 0, 255));

  data.write("flee.xml",
             "<ofxFleeParticles><particles><path_to_images>blue.png</path_to_images><count>1</count>"
             "<width>8</width><random_width_min>1</random_width_min><random_width_max>1</random_width_max>"
             "<time_to_leave>1</time_to_leave><time_to_return>5</time_to_return></particles>"
             "<window><use_this_resolution>1</use_this_resolution><x>64</x><y>64</y></window>"
             "<mouse><enable>1</enable><radius>1</radius></mouse></ofxFleeParticles>");
  ofxFleeParticles flee;
  ASSERT_TRUE(flee.setup("flee.xml"));
  // A reference, so the state checked further down is that of the live particle.
  FleeParticle& p = flee.particles[0];
  p.home = p.current = ofVec2f(40, 20);
  p.baseAngle = 0;
  pixels = drawn([&] { flee.draw(0); });  // alpha 0 draws opaque
  EXPECT_EQ(pixels.getColor(40, 20), ofColor(0, 0, 200, 255));
  EXPECT_EQ(pixels.getColor(46, 20), ofColor(100, 0, 0, 255));
  // One pixel below the particle's home.
  flee.setMousePoint(40, 21);
  flee.update(nullptr);
  // The clock moves only here, so the second update sees 1.5 s pass, between the leave time of 1
  // and the return time of 5.
  clock.advanceMillis(1500);
  flee.update(nullptr);
  ASSERT_EQ(p.state, 1);
  pixels = drawn([&] { flee.draw(1); });
  EXPECT_EQ(pixels.getColor(40, 20), ofColor(100, 0, 0, 255));
}

}  // namespace
