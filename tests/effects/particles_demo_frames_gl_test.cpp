// The particle demo's frames on real pixels (Mesa under Xvfb): which frames
// it asks the loop for, and that a window drawn only in the parts it names
// (the loop's own frame planner, scissored parts over a cleared background)
// shows what whole frames show.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofBaseApp.h"
#include "ofFbo.h"
#include "ofFramePlan.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "tests/effects/ParticlesDemoFixture.h"

using namespace effects;

namespace {

constexpr int kFrameWidth = 1920, kFrameHeight = 1080;

// A colour animation that runs once: lit buttons then keep its last colour.
void writeStillColours(const particles_test::DataFolder& data) {
  data.write("particles/animations.xml",
             "<animationSeq3D name=\"colorButtonAnimation\" repeat=\"0\"><point time=\"0\" x=\"0\" y=\"200\" z=\"0\"/>"
             "<point time=\"1\" x=\"0\" y=\"100\" z=\"200\"/></animationSeq3D>");
}

// The preset `file`: a point emitter burning at (300, 300) by itself.
void writeBurningPreset(const particles_test::DataFolder& data, const std::string& file) {
  particles_test::Emitter burning;
  burning.shape = "<type>point</type><center_x>300</center_x><center_y>300</center_y>";
  burning.types[0].number = 40;
  burning.types[0].velocity = 2;
  data.write("particles/presets/" + file,
             particles_test::configXml({burning}, "<static_emitter x=\"300\" y=\"300\" id=\"0\"/>"));
}

class ParticlesDemoFramesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(41);
    clock.fixFrameRate(60);
    ofInputState::get().mouseMovedTo(1500, 900);  // away from the panel
    planner.setPartialPresentAvailable(true);
    window.allocate(kFrameWidth, kFrameHeight, GL_RGBA);
    whole.allocate(kFrameWidth, kFrameHeight, GL_RGBA);
  }

  void load(int drawMode) {
    demo = std::make_unique<ParticlesDemo>();
    demo->loadSettings("panel.xml");
    ASSERT_EQ(demo->isDrawMode(), drawMode != 0);
  }

  // Draw mode with colours that end, 4 s on: the buttons have settled.
  void loadSettledPainting() {
    particles_test::writeDemoFolder(data, 1);
    writeStillColours(data);
    load(1);
    frame(true);
    for (int i = 0; i < 240; ++i) frame();
    step();
  }
  // An update without a frame.
  void step() {
    clock.advanceMillis(17);
    demo->updateInteraction();
    demo->update();
  }
  // One turn of the loop: update, then, when the demo asks for it (or
  // `input` brings a frame), `window` is drawn as the loop would: whole, or
  // only in the planned parts. Returns the plan (kNothing: not drawn).
  ofFramePlan frame(bool input = false) {
    step();
    ofFramePlan plan;
    plan.kind = ofFramePlan::kNothing;
    if (!demo->needsDraw() && !input && !askedLast) {
      askedLast = false;
      return plan;
    }
    askedLast = demo->needsDraw();
    std::vector<ofRectangle> areas;
    const bool knows = demo->changedAreas(areas);
    plan = planner.plan(kFrameWidth, kFrameHeight, knows, areas);
    if (plan.kind == ofFramePlan::kNothing) return plan;
    window.begin();
    if (plan.kind == ofFramePlan::kWhole) {
      ofClear(20, 30, 40, 255);
      demo->draw();
    } else {
      for (const ofFramePlan::Box& box : plan.parts) {
        glEnable(GL_SCISSOR_TEST);
        // Window rows count from the bottom, a frame buffer's from the top.
        glScissor(box.x, kFrameHeight - box.y - box.height, box.width, box.height);
        ofClear(20, 30, 40, 255);
        demo->draw();
        glDisable(GL_SCISSOR_TEST);
      }
    }
    window.end();
    return plan;
  }

  // The window as a whole frame would show it now (drawing again repeats
  // the picture: no stroke is held while this is asked).
  void expectWindowShowsTheWholeFrame(const std::string& when) {
    whole.begin();
    ofClear(20, 30, 40, 255);
    demo->draw();
    whole.end();
    ofPixels shown, expected;
    window.readToPixels(shown);
    whole.readToPixels(expected);
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        if (shown.getColor(x, y) == expected.getColor(x, y)) continue;
        if (differing++ == 0) firstX = x, firstY = y;
      }
    }
    EXPECT_EQ(differing, 0) << when << ": first at (" << firstX << ", " << firstY << ")";
  }

  ofManualClock clock{1000};
  particles_test::DataFolder data;
  std::unique_ptr<ParticlesDemo> demo;
  ofFramePlanner planner;
  ofFbo window, whole;
  bool askedLast = false;
};

}  // namespace

// Draw mode before anything is painted: once the lit buttons have faded in
// nothing changes, so the demo asks for no frame and waits for input; a
// running button colour is redrawn in the two lit buttons alone.
TEST_F(ParticlesDemoFramesGLTest, DrawModeWithNothingPaintedDrawsOnlyWhatChanges) {
  loadSettledPainting();
  ASSERT_TRUE(demo->getParticles().empty());
  EXPECT_FALSE(demo->needsDraw());
  EXPECT_EQ(demo->idleWaitMillis(), ofBaseApp::kWaitForInput);
  std::vector<ofRectangle> areas;
  EXPECT_TRUE(demo->changedAreas(areas));
  EXPECT_TRUE(areas.empty());
  expectWindowShowsTheWholeFrame("at rest");

  // The fixture's colours run from red to blue: the first preset's button
  // and the draw mode button, lit, change; nothing else does. The buttons
  // are see-through here, so their parts show the canvas under them.
  particles_test::writeDemoFolder(data, 1);
  for (const char* name : {"button", "button_active", "button_drawmode"}) {
    data.image(std::string("particles/") + name + ".png", 90, 90, ofColor(200, 200, 200, 120));
  }
  load(1);
  frame(true);
  for (int i = 0; i < 120; ++i) frame();
  step();
  ASSERT_TRUE(demo->needsDraw());
  EXPECT_EQ(demo->idleWaitMillis(), 0u);
  ASSERT_TRUE(demo->changedAreas(areas));
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0], ofRectangle(192, 216, 90, 90));
  EXPECT_EQ(areas[1], ofRectangle(1152, 216, 90, 90));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(frame().kind, ofFramePlan::kPart);
  expectWindowShowsTheWholeFrame("colours running");
}

// A stroke in draw mode asks for frames until its last particle is gone,
// then for none; its stamp stays in the canvas and on the window.
TEST_F(ParticlesDemoFramesGLTest, AStrokeAsksForFramesUntilItsParticlesAreGoneAndItsStampStays) {
  loadSettledPainting();
  ASSERT_FALSE(demo->needsDraw());

  const int y = 700;
  ofInputState::get().mouseMovedTo(300, y);
  frame(true);
  demo->mousePressed(300, y, 0);
  for (int x = 300; x <= 900; x += 20) {
    ofInputState::get().mouseMovedTo(x, y);
    demo->mouseDragged(x, y, 0);
    EXPECT_EQ(frame(true).kind, ofFramePlan::kWhole) << x;
  }
  demo->mouseReleased(900, y, 0);
  ofInputState::get().mouseMovedTo(1500, 900);
  EXPECT_EQ(frame(true).kind, ofFramePlan::kWhole);
  ASSERT_FALSE(demo->getParticles().empty());
  int drawn = 0;
  while (!demo->getParticles().empty() && drawn < 200) {
    EXPECT_NE(frame().kind, ofFramePlan::kNothing) << drawn;
    ++drawn;
  }
  ASSERT_TRUE(demo->getParticles().empty()) << "the stroke's particles live on";
  // The frame in which the last particle is gone is drawn; then none.
  frame();
  for (int i = 0; i < 60; ++i) EXPECT_EQ(frame().kind, ofFramePlan::kNothing) << i;
  step();
  EXPECT_EQ(demo->idleWaitMillis(), ofBaseApp::kWaitForInput);
  expectWindowShowsTheWholeFrame("after the stroke");
  ofPixels canvas;
  demo->getCanvas().readToPixels(canvas);
  int lit = 0;
  for (int x = 300; x <= 900; x += 4) {
    const ofColor c = canvas.getColor(x, y);
    lit += std::max({c.r, c.g, c.b}) > 40 ? 1 : 0;
  }
  EXPECT_GT(lit, 40);
}

// The drawing screen comes with a blank canvas: the tap on the draw mode
// button, pressed while the presets' particles burn, stamps none of them
// into it (only a stroke leaves its particles there).
TEST_F(ParticlesDemoFramesGLTest, SwitchingDrawModeOnStampsNothingOfThePresetsParticles) {
  particles_test::writeDemoFolder(data, 0);
  writeBurningPreset(data, "first.xml");
  load(0);
  for (int i = 0; i < 60; ++i) frame(i == 0);
  ASSERT_FALSE(demo->getParticles().empty());
  ofInputState::get().mouseMovedTo(particles_test::buttonX(3), particles_test::buttonY());
  frame(true);
  demo->mousePressed(particles_test::buttonX(3), particles_test::buttonY(), 0);
  demo->mouseReleased(particles_test::buttonX(3), particles_test::buttonY(), 0);
  ofInputState::get().mouseMovedTo(1500, 900);
  ASSERT_TRUE(demo->isDrawMode());
  frame(true);
  ofPixels canvas;
  demo->getCanvas().readToPixels(canvas);
  int lit = 0;
  for (int y = 200; y <= 400; y += 4) {
    for (int x = 200; x <= 400; x += 4) {
      const ofColor c = canvas.getColor(x, y);
      lit += std::max({c.r, c.g, c.b}) > 40 ? 1 : 0;
    }
  }
  EXPECT_EQ(lit, 0) << "the presets' particles were stamped into the new drawing";
}

// Outside draw mode the live particles are drawn in parts around them; the
// window drawn that way shows every frame as a whole frame would, while a
// static emitter burns, while a stroke's particles fly, and when they die.
TEST_F(ParticlesDemoFramesGLTest, PartsAroundTheParticlesShowWhatWholeFramesShow) {
  particles_test::writeDemoFolder(data, 0);
  writeBurningPreset(data, "light.xml");
  load(0);
  frame(true);
  ofInputState::get().mouseMovedTo(particles_test::buttonX(1), particles_test::buttonY());
  frame(true);
  demo->mousePressed(particles_test::buttonX(1), particles_test::buttonY(), 0);
  demo->mouseReleased(particles_test::buttonX(1), particles_test::buttonY(), 0);
  ofInputState::get().mouseMovedTo(1500, 900);
  ASSERT_EQ(demo->getPreset(), "light.xml");
  EXPECT_EQ(frame(true).kind, ofFramePlan::kWhole);
  int parts = 0;
  for (int i = 0; i < 90; ++i) {
    parts += frame().kind == ofFramePlan::kPart ? 1 : 0;
    if (i % 15 == 14) expectWindowShowsTheWholeFrame("burning, frame " + std::to_string(i));
  }
  EXPECT_GT(parts, 80);

  // Back to the first preset: a stroke whose particles die away.
  ofInputState::get().mouseMovedTo(particles_test::buttonX(0), particles_test::buttonY());
  frame(true);
  demo->mousePressed(particles_test::buttonX(0), particles_test::buttonY(), 0);
  demo->mouseReleased(particles_test::buttonX(0), particles_test::buttonY(), 0);
  ofInputState::get().mouseMovedTo(1200, 800);
  frame(true);
  demo->mousePressed(1200, 800, 0);
  for (int i = 0; i < 20; ++i) {
    demo->mouseDragged(1200 + 10 * i, 800, 0);
    frame(true);
  }
  demo->mouseReleased(1400, 800, 0);
  ofInputState::get().mouseMovedTo(1500, 900);
  frame(true);
  ASSERT_FALSE(demo->getParticles().empty());
  for (int i = 0; i < 150; ++i) {
    frame();
    if (i % 10 == 9) expectWindowShowsTheWholeFrame("fading, frame " + std::to_string(i));
  }
  EXPECT_TRUE(demo->getParticles().empty());
  expectWindowShowsTheWholeFrame("after the stroke");
}
