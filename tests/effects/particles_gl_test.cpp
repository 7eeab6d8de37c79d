// Particles and the demo's canvas on real pixels (Mesa under Xvfb): the four
// blend types, a stroke's stamp that stays in the canvas, and "clear".

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>

#include "effects/particles/ofxParticle.h"
#include "effects/particles/ofxParticleDeflector.h"
#include "effects/particles/ofxParticlesEmitterSettings.h"
#include "effects/particles/ofxParticlesSamples.h"
#include "effects/particles_demo/ParticlesDemo.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "tests/effects/ParticlesDemoFixture.h"

using namespace effects;

namespace {

class ParticlesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(27);
    clock.fixFrameRate(60);
  }
  ofManualClock clock{1000};
  particles_test::DataFolder data;
};

// A particle type of colour (200, 100, 50), opacity 128 and a white 8 x 8 picture.
ofxParticlesEmitterSettings colouredSettings(int blendType) {
  ofxParticlesSettings type;
  type.life = type.lifeMin = type.lifeMax = 100;
  type.baseSize = 8;
  type.sizeCurve.addPoint(0, 8);
  type.sizeCurve.addPoint(1, 8);
  type.alphaCurve.addPoint(0, 128);
  type.alphaCurve.addPoint(1, 128);
  type.redCurve.addPoint(0, 200);
  type.redCurve.addPoint(1, 200);
  type.greenCurve.addPoint(0, 100);
  type.greenCurve.addPoint(1, 100);
  type.blueCurve.addPoint(0, 50);
  type.blueCurve.addPoint(1, 50);
  type.visibility = 100;
  type.blendType = blendType;
  type.sampleIndex = 0;
  ofxParticlesEmitterSettings s;
  s.modLife = s.modSize = s.modVelocity = s.modWeight = s.modSpin = s.modVisibility = 100;
  s.colorBlend = true;
  s.frameWidth = s.frameHeight = 64;
  s.particleTypes = {type};
  return s;
}

}  // namespace

TEST_F(ParticlesGLTest, BlendTypesMixTheParticleIntoTheBackground) {
  data.image("white.png", 8, 8, ofColor(255, 255, 255, 255));
  ofxParticlesSamples samples;
  samples.load("white.png", 8, 8);
  ASSERT_EQ(samples.getInfo(0).count, 1);
  struct Case {
    int blendType;
    ofColor background;
    ofColor expected;
  };
  // The blend factors apply to alpha as well: alpha keeps 255 x (1 - a) + a x a,
  // multiply 255 x a.
  const ofColor back(40, 80, 120, 255);
  for (const Case& c : {Case{ofxParticlesSettings::Add, back, ofColor(140, 130, 145, 255)},
                        Case{ofxParticlesSettings::Screen, back, ofColor(209, 149, 146, 255)},
                        Case{ofxParticlesSettings::Alpha, back, ofColor(120, 90, 85, 191)},
                        Case{ofxParticlesSettings::Multiply, back, ofColor(31, 31, 24, 128)},
                        // Alpha blending into a transparent buffer stores alpha x alpha.
                        Case{ofxParticlesSettings::Alpha, ofColor(0, 0, 0, 0), ofColor(100, 50, 25, 64)}}) {
    const ofxParticlesEmitterSettings settings = colouredSettings(c.blendType);
    ofxParticle particle;
    particle.setup(settings, 0, 32, 32, 0, 0, 1000, 0);
    std::list<std::unique_ptr<ofxParticleDeflector>> none;
    particle.update(1010, samples, none);
    ofFbo fbo;
    fbo.allocate(64, 64, GL_RGBA);
    fbo.begin();
    ofClear(c.background.r, c.background.g, c.background.b, c.background.a);
    glEnable(GL_BLEND);
    particle.draw(samples);
    glDisable(GL_BLEND);
    fbo.end();
    ofPixels pixels;
    fbo.readToPixels(pixels);
    const ofColor got = pixels.getColor(32, 32);
    const ofColor outside = pixels.getColor(5, 5);
    EXPECT_NEAR(got.r, c.expected.r, 2) << c.blendType;
    EXPECT_NEAR(got.g, c.expected.g, 2) << c.blendType;
    EXPECT_NEAR(got.b, c.expected.b, 2) << c.blendType;
    EXPECT_NEAR(got.a, c.expected.a, 2) << c.blendType;
    EXPECT_EQ(outside, c.background) << c.blendType;
  }
}

// A stroke paints the canvas along its whole way, not only where it ends:
// the particles live 1 s and the stroke takes 2 s, yet its start stays.
TEST_F(ParticlesGLTest, AStrokeStaysInTheCanvasAlongItsWholeWayUntilClear) {
  particles_test::writeDemoFolder(data, 1);
  ParticlesDemo demo;
  demo.loadSettings("panel.xml");
  ASSERT_TRUE(demo.isDrawMode());
  auto frame = [&] {
    clock.advanceMillis(17);
    demo.updateInteraction();
    demo.update();
    demo.draw();
  };
  ofPixels pixels;
  // Whether some pixel within 12 px of (x, y) in the canvas is lit.
  auto litNear = [&](int x, int y) {
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -12; dx <= 12; ++dx) {
        const ofColor c = pixels.getColor(x + dx, y + dy);
        if (std::max({c.r, c.g, c.b}) > 40) return true;
      }
    return false;
  };
  const int y = 700;
  ofInputState::get().mouseMovedTo(300, y);
  frame();
  demo.mousePressed(300, y, 0);
  for (int i = 0; i <= 120; ++i) {
    const int x = 300 + i * 10;
    ofInputState::get().mouseMovedTo(x, y);
    demo.mouseDragged(x, y, 0);
    frame();
  }
  ASSERT_FALSE(demo.getParticles().empty());
  demo.mouseReleased(1500, y, 0);
  // The particles die (life 1 s); what the stroke painted stays.
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_TRUE(demo.getParticles().empty());
  demo.getCanvas().readToPixels(pixels);
  for (int x : {320, 600, 900, 1200, 1480}) EXPECT_TRUE(litNear(x, y)) << x;
  EXPECT_FALSE(litNear(900, 300));  // away from the stroke
  const ofPixels painted = pixels;
  for (int i = 0; i < 30; ++i) frame();
  demo.getCanvas().readToPixels(pixels);
  EXPECT_EQ(pixels.getColor(900, y), painted.getColor(900, y));  // nothing paints once it has ended
  // "clear" blackens the canvas.
  ofInputState::get().mouseMovedTo(particles_test::buttonX(4), particles_test::buttonY());
  frame();
  demo.mousePressed(particles_test::buttonX(4), particles_test::buttonY(), 0);
  demo.mouseReleased(particles_test::buttonX(4), particles_test::buttonY(), 0);
  demo.getCanvas().readToPixels(pixels);
  for (int x : {320, 900, 1480}) EXPECT_FALSE(litNear(x, y)) << x;
}

TEST_F(ParticlesGLTest, BatchedDrawingGivesThePixelsOfDrawingEachParticle) {
  using particles_test::Emitter;
  using particles_test::Type;
  data.image("img/dot.png", 16, 16, ofColor(255, 255, 255, 255));
  data.image("img/soft.png", 8, 8, ofColor(255, 255, 255, 120));
  // Three emitters with different pictures, blend types, sizes and spins,
  // so runs change picture and blend function often.
  auto type = [](const std::string& image, const std::string& blend, float size, float spin) {
    Type t;
    t.image = image;
    t.number = 60;
    t.size = size;
    t.sizeEnd = size / 3;  // drawn scaled: the picture's corners move
    t.velocity = 2;
    t.extra = "<blend_type>" + blend + "</blend_type><angle_type angle=\"90\">random</angle_type>";
    (void)spin;
    return t;
  };
  Emitter a, b, c;
  a.range = b.range = c.range = 360;
  a.types = {type("img/dot.png", "add", 16, 0), type("img/soft.png", "alpha", 24, 0)};
  b.shape =
      "<type>circle</type><center_x>32</center_x><center_y>40</center_y><length>30</length>"
      "<out_emission>1</out_emission>";
  b.types = {type("img/soft.png", "screen", 10, 0)};
  c.types = {type("img/dot.png", "multiply", 12, 0)};
  c.blend = false;
  data.write("mix.xml", particles_test::configXml({a, b, c},
                                                  "<static_emitter x=\"0\" y=\"0\" id=\"0\"/>"
                                                  "<static_emitter x=\"0\" y=\"0\" id=\"1\"/>"
                                                  "<static_emitter x=\"0\" y=\"0\" id=\"2\"/>"));
  ofxParticlesSystem system;
  system.setup("mix.xml", 64, 64);
  system.moveEmitter(20, 30, "static_emitter_0");
  system.moveEmitter(44, 20, "static_emitter_2");
  for (int i = 0; i < 30; ++i) {
    clock.advanceMillis(11);
    system.update();
  }
  ASSERT_GT(system.getParticles().size(), 20u);

  auto render = [](const std::function<void()>& draw) {
    ofFbo fbo;
    fbo.allocate(64, 64, GL_RGBA);
    fbo.begin();
    ofClear(30, 60, 90, 255);
    ofEnableAlphaBlending();
    draw();
    fbo.end();
    ofPixels pixels;
    fbo.readToPixels(pixels);
    return pixels;
  };
  const ofPixels batched = render([&] { system.draw(); });
  // The same particles (their random pictures now chosen), one by one, with
  // the same pictures loaded in the same order.
  ofxParticlesSamples samples;
  for (const ofxParticlesEmitterSettings& s : system.getEmitterSettings())
    for (const ofxParticlesSettings& t : s.particleTypes)
      samples.load(t.imagePath, static_cast<int>(t.baseSize), static_cast<int>(t.baseSize));
  std::vector<ofxParticle> copies = system.getParticles();
  const ofPixels single = render([&] {
    glEnable(GL_BLEND);
    for (ofxParticle& p : copies) p.draw(samples);
    glDisable(GL_BLEND);
  });
  int differing = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const ofColor p = batched.getColor(x, y), q = single.getColor(x, y);
      if (std::abs(p.r - q.r) > 1 || std::abs(p.g - q.g) > 1 || std::abs(p.b - q.b) > 1 || std::abs(p.a - q.a) > 1)
        ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_NE(batched.getColor(20, 30), ofColor(30, 60, 90, 255));  // particles were drawn
}
