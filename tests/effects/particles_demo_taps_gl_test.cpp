// The particle demo's panel buttons act for a tap made on them, pressed
// there and lifted there, with a finger (through the touch translator: the
// first finger also acts as the mouse) or with the mouse, on real pixels
// (Mesa under Xvfb) so that the canvas can be read:
//  - a stroke begun on the canvas and lifted on a button presses nothing:
//    the drawing stays ("clear" and "drawmode" would wipe it), the preset
//    and the mode stay, no photo dialog opens;
//  - a press slid from one button onto another presses neither;
//  - a finger held on a button for 3 s, moving a pixel now and then as a
//    finger does, acts once, on its lift;
//  - two fingers on two buttons 30 ms apart: the first acts, the second
//    starts nothing, then or later.

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "platform/fileDialogs.h"
#include "platform/touch/TouchTranslator.h"
#include "tests/effects/ParticlesDemoFixture.h"
#include "tests/support/HeldPointer.h"

using namespace effects;
using particles_test::buttonX;
using particles_test::buttonY;
using test_support::PointerKind;

namespace {

enum Button { kFirst = 0, kLight = 1, kCampfire = 2, kDrawMode = 3, kClear = 4, kPhoto = 5 };

ofVec2f onButton(int index) { return {static_cast<float>(buttonX(index)), static_cast<float>(buttonY())}; }

class ParticlesDemoTaps : public ::testing::TestWithParam<PointerKind> {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(43);
    clock.fixFrameRate(60);
    tracker.setScreenSize(1920, 1080);
    ofInputState::get().mouseMovedTo(1500, 900);  // away from the panel
    window.allocate(1920, 1080, GL_RGBA);
  }
  void TearDown() override { ofInputState::get().releaseAll(); }

  // The panel of ParticlesDemoFixture, in draw mode or not, laid out and
  // drawn once.
  void load(bool drawing) {
    particles_test::writeDemoFolder(data, drawing ? 1 : 0);
    demo = std::make_unique<ParticlesDemo>();
    demo->setTracker(&tracker);
    demo->loadSettings("panel.xml");
    ASSERT_EQ(demo->isDrawMode(), drawing);
    for (int i = 0; i < 10; ++i) frame();
  }
  // One turn of the loop, `millis` after the last: input reaches the demo
  // between turns, as in the program, after the drawn frame has gone to the
  // screen (glFinish stands for the buffer swap).
  void frame(int millis = 17) {
    clock.advanceMillis(static_cast<uint64_t>(millis));
    demo->updateInteraction();
    demo->update();
    if (!demo->needsDraw()) return;
    window.begin();
    ofClear(0, 0, 0, 255);
    demo->draw();
    window.end();
    glFinish();
  }

  // The first finger acts as the mouse too, as the touch screen's system
  // makes it.
  TouchTranslator translator{{[this](const TouchPoint& p) {
                                if (p.phase == TouchPhase::Down) tracker.touchDown(p.id, p.x, p.y);
                                if (p.phase == TouchPhase::Moved) tracker.touchMoved(p.id, p.x, p.y);
                                if (p.phase == TouchPhase::Up) tracker.touchUp(p.id, p.x, p.y);
                              },
                              [this](MouseAction a, int x, int y, int button) { mouse(a, x, y, button); }}};
  void mouse(MouseAction action, int x, int y, int button) {
    ofInputState::get().mouseMovedTo(x, y);
    if (action == MouseAction::Pressed) demo->mousePressed(x, y, button);
    if (action == MouseAction::Dragged) demo->mouseDragged(x, y, button);
    if (action == MouseAction::Released) demo->mouseReleased(x, y, button);
  }
  // The pointer of the case: a finger (touch 5) or the mouse.
  void press(ofVec2f at, uint32_t finger = 5) {
    if (GetParam() == PointerKind::Finger) {
      translator.handle(XI_TouchBegin, finger, at.x, at.y);
    } else {
      mouse(MouseAction::Pressed, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  void move(ofVec2f to, uint32_t finger = 5) {
    if (GetParam() == PointerKind::Finger) {
      translator.handle(XI_TouchUpdate, finger, to.x, to.y);
    } else {
      mouse(MouseAction::Dragged, static_cast<int>(to.x), static_cast<int>(to.y), 0);
    }
  }
  void lift(ofVec2f at, uint32_t finger = 5) {
    if (GetParam() == PointerKind::Finger) {
      translator.handle(XI_TouchEnd, finger, at.x, at.y);
    } else {
      mouse(MouseAction::Released, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  // Down at `from`, 20 moves 30 ms apart to `to`, up there.
  void stroke(ofVec2f from, ofVec2f to) {
    press(from);
    frame();
    for (int i = 1; i <= 20; ++i) {
      move(from + (to - from) * (static_cast<float>(i) / 20));
      frame(30);
    }
    lift(to);
    frame();
  }
  // Pixels of the canvas brighter than dark grey.
  int litOnCanvas() const {
    ofPixels pixels;
    demo->getCanvas().readToPixels(pixels);
    int lit = 0;
    for (int y = 0; y < static_cast<int>(pixels.getHeight()); y += 2) {
      for (int x = 0; x < static_cast<int>(pixels.getWidth()); x += 2) {
        const ofColor c = pixels.getColor(x, y);
        lit += std::max({c.r, c.g, c.b}) > 40 ? 1 : 0;
      }
    }
    return lit;
  }
  const DemoButton& button(int index) const { return demo->getButtons().at(static_cast<std::size_t>(index)); }

  ofManualClock clock{1000};
  blobTracker tracker;
  particles_test::DataFolder data;
  std::unique_ptr<ParticlesDemo> demo;
  ofFbo window;
  platform::FileDialogRecorder dialog;  // cancels
  platform::ScopedFileDialogSink route{dialog};
};

TEST_P(ParticlesDemoTaps, AStrokeLiftedOnAButtonPressesNothingAndTheDrawingStays) {
  struct Row {
    const char* what;
    bool drawing;
    bool fromCanvas;  // from the canvas, or pressed on button `from`
    int from, to;
  };
  const Row rows[] = {
      {"drawing: a stroke lifted on clear", true, true, 0, kClear},
      {"drawing: a stroke lifted on draw mode", true, true, 0, kDrawMode},
      {"drawing: a stroke lifted on photo", true, true, 0, kPhoto},
      {"drawing: a stroke lifted on the lit preset", true, true, 0, kFirst},
      {"drawing: a press on draw mode slid onto clear", true, false, kDrawMode, kClear},
      {"drawing: a press on clear slid onto draw mode", true, false, kClear, kDrawMode},
      {"presets: a stroke lifted on another preset", false, true, 0, kLight},
      {"presets: a stroke lifted on draw mode", false, true, 0, kDrawMode},
      {"presets: a stroke lifted on clear", false, true, 0, kClear},
      {"presets: a press on one preset slid onto another", false, false, kLight, kCampfire},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.what) + (GetParam() == PointerKind::Finger ? ", a finger" : ", the mouse"));
    load(row.drawing);
    // Something drawn first (in draw mode its stamp stays on the canvas).
    stroke({600, 500}, {1200, 700});
    for (int i = 0; i < 10; ++i) frame();
    const int drawn = litOnCanvas();
    if (row.drawing) {
      ASSERT_GT(drawn, 200) << "the first stroke left no drawing";
    }

    stroke(row.fromCanvas ? ofVec2f(900, 600) : onButton(row.from), onButton(row.to));
    EXPECT_FALSE(demo->getParticles().empty()) << "the particles were cleared or the preset loaded again";
    EXPECT_EQ(demo->getPreset(), "first.xml");
    EXPECT_EQ(demo->isDrawMode(), row.drawing);
    EXPECT_FALSE(button(kClear).active) << "clear acted";
    EXPECT_TRUE(dialog.requests.empty()) << "the photo dialog opened";
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(demo->getPreset(), "first.xml");
    EXPECT_EQ(demo->isDrawMode(), row.drawing);
    EXPECT_GE(litOnCanvas(), drawn) << "the drawing was wiped";
    dialog.requests.clear();
  }
}

TEST_P(ParticlesDemoTaps, APointerHeldStillOnAButtonActsOnceOnItsLift) {
  struct Row {
    const char* what;
    bool drawing;
    int on;
  };
  for (const Row& row : {Row{"presets: another preset", false, kLight}, Row{"presets: draw mode", false, kDrawMode},
                         Row{"drawing: draw mode", true, kDrawMode}, Row{"drawing: clear", true, kClear}}) {
    SCOPED_TRACE(std::string(row.what) + (GetParam() == PointerKind::Finger ? ", a finger" : ", the mouse"));
    load(row.drawing);
    stroke({600, 500}, {1200, 700});
    for (int i = 0; i < 60; ++i) frame();
    const ofVec2f at = onButton(row.on);
    press(at);
    frame();
    // 3 s, a pixel off and back every 0.1 to 0.3 s.
    const int gaps[] = {100, 200, 300, 150, 250};
    int elapsed = 0, moves = 0;
    while (elapsed < 3000) {
      const int gap = gaps[moves % 5];
      for (int t = 0; t < gap; t += 17) frame();
      elapsed += gap;
      const float d = moves % 2 == 0 ? 1.0f : -1.0f;
      move(at + (moves % 4 < 2 ? ofVec2f(d, 0) : ofVec2f(0, d)));
      ++moves;
    }
    frame();
    EXPECT_EQ(demo->getPreset(), "first.xml") << "it acted before the lift";
    EXPECT_EQ(demo->isDrawMode(), row.drawing) << "it acted before the lift";
    lift(at);
    frame();
    switch (row.on) {
      case kLight:
        EXPECT_EQ(demo->getPreset(), "light.xml");
        EXPECT_TRUE(button(kLight).active);
        break;
      case kDrawMode:
        EXPECT_EQ(demo->isDrawMode(), !row.drawing) << "draw mode did not switch once";
        break;
      case kClear:
        EXPECT_TRUE(button(kClear).active);
        EXPECT_EQ(litOnCanvas(), 0) << "the canvas was not cleared";
        break;
    }
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(demo->isDrawMode(), row.on == kDrawMode ? !row.drawing : row.drawing) << "it acted again";
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, ParticlesDemoTaps, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const auto& info) { return test_support::pointerKindName(info.param); });

class ParticlesDemoTwoFingers : public ParticlesDemoTaps {};

// Touch 5 goes down first, touch 6 30 ms later; each lifts 80 ms after it
// went down.
TEST_P(ParticlesDemoTwoFingers, TwoButtonsTappedTogetherActOnce) {
  struct Row {
    const char* what;
    int first, second;
    const char* preset;
    bool drawing;
  };
  for (const Row& row : {Row{"another preset, then draw mode", kLight, kDrawMode, "light.xml", false},
                         Row{"draw mode, then another preset", kDrawMode, kCampfire, "first.xml", true},
                         Row{"clear, then draw mode", kClear, kDrawMode, "first.xml", false}}) {
    SCOPED_TRACE(row.what);
    load(false);
    const ofVec2f a = onButton(row.first), b = onButton(row.second);
    press(a, 5);
    frame(30);
    press(b, 6);
    frame(50);
    lift(a, 5);
    frame(30);
    lift(b, 6);
    frame();
    EXPECT_EQ(demo->getPreset(), row.preset);
    EXPECT_EQ(demo->isDrawMode(), row.drawing);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(demo->getPreset(), row.preset) << "the second acted later";
    EXPECT_EQ(demo->isDrawMode(), row.drawing) << "the second acted later";
  }
}

INSTANTIATE_TEST_SUITE_P(Fingers, ParticlesDemoTwoFingers, ::testing::Values(PointerKind::Finger),
                         [](const auto& info) { return test_support::pointerKindName(info.param); });

}  // namespace
