// The particle demo's sample presets on real pixels (Mesa under Xvfb): every
// preset chosen on the panel lights the place where the mouse strokes, with
// draw mode off and on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "tests/support/SampleContent.h"

using namespace effects;

namespace {

class ParticlesPresetsGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(31);
    clock.fixFrameRate(60);
    previousRoot = ofGetDataPathRoot();
    content.SetUp();
  }
  void TearDown() override {
    content.TearDown();
    ofSetDataPathRoot(previousRoot);
  }

  // One frame drawn into `picture` over black.
  void frame(ParticlesDemo& demo) {
    clock.advanceMillis(17);
    demo.updateInteraction();
    demo.update();
    picture.begin();
    ofClear(0, 0, 0, 255);
    demo.draw();
    picture.end();
  }
  // A click of the panel's button `index` (the sample panel: 90 px buttons
  // at 2 %, 8 %, 14 % ... of the width, 3 % of the height).
  void click(ParticlesDemo& demo, int index) {
    const int x = 1920 * (2 + 6 * index) / 100 + 45, y = 1080 * 3 / 100 + 45;
    ofInputState::get().mouseMovedTo(x, y);
    frame(demo);
    demo.mousePressed(x, y, 0);
    demo.mouseReleased(x, y, 0);
  }
  // The share of lit pixels (a channel above 40) within 150 px of (x, y):
  // rings and hexagons leave their middle dark.
  double litAround(int x, int y) {
    ofPixels pixels;
    picture.readToPixels(pixels);
    int lit = 0, all = 0;
    for (int dy = -150; dy <= 150; ++dy) {
      for (int dx = -150; dx <= 150; ++dx) {
        const ofColor c = pixels.getColor(x + dx, y + dy);
        lit += std::max({c.r, c.g, c.b}) > 40 ? 1 : 0;
        ++all;
      }
    }
    return static_cast<double>(lit) / all;
  }

  // A stroke far from the presets' own places, held at its end: the share
  // of lit pixels around its end. With `jump` the pointer jumps onto the
  // canvas and presses in the same frame, as a touch screen's pointer does;
  // otherwise a frame sees it there first.
  double stroke(ParticlesDemo& demo, bool jump) {
    const int y = 900;
    ofInputState::get().mouseMovedTo(1300, y);
    if (!jump) {
      frame(demo);
      EXPECT_LT(litAround(1600, y), 0.002);
    }
    demo.mousePressed(1300, y, 0);
    for (int x = 1300; x <= 1600; x += 20) {
      ofInputState::get().mouseMovedTo(x, y);
      demo.mouseDragged(x, y, 0);
      frame(demo);
    }
    for (int i = 0; i < 40; ++i) {
      demo.mouseDragged(1600, y, 0);
      frame(demo);
    }
    const double lit = litAround(1600, y);
    demo.mouseReleased(1600, y, 0);
    return lit;
  }

  test_support::SampleContent content{"particlesDemo"};
  std::string previousRoot;
  ofManualClock clock{1000};
  ofFbo picture;
};

// The panel of "particles/particlesDemo.xml": light, campfire, sparkles,
// rainbow line, polygon, bubbles, flames, then draw mode at 82 %. The first
// stroke after a preset is chosen, pressed after a frame saw the pointer
// there, and in draw mode also pressed where the pointer lands (outside it
// the headless demo test holds that press).
TEST_F(ParticlesPresetsGLTest, EveryPresetLightsTheMouseStroke) {
  picture.allocate(1920, 1080, GL_RGBA);
  for (const bool drawMode : {false, true}) {
    for (const bool jump : {false, true}) {
      if (jump && !drawMode) continue;
      for (const int preset : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(std::to_string(preset) + (drawMode ? " in draw mode" : "") + (jump ? ", jumped and pressed" : ""));
        ParticlesDemo demo;
        demo.loadSettings("particles/particlesDemo.xml");
        if (drawMode) {
          ofInputState::get().mouseMovedTo(1920 * 82 / 100 + 45, 1080 * 3 / 100 + 45);
          frame(demo);
          demo.mousePressed(1920 * 82 / 100 + 45, 1080 * 3 / 100 + 45, 0);
          demo.mouseReleased(1920 * 82 / 100 + 45, 1080 * 3 / 100 + 45, 0);
          ASSERT_TRUE(demo.isDrawMode());
        }
        click(demo, preset);
        EXPECT_GT(stroke(demo, jump), 0.02) << demo.getPreset();
      }
    }
  }
}

}  // namespace
