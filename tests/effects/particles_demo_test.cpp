// The particle presets demo headless on the stepped clock: the panel, button
// hits and fades, preset switching, draw mode, clear and the photo through a
// fake save dialog (the JPEG checked by ImageMagick).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "platform/dialogs.h"
#include "platform/fileDialogs.h"
#include "tests/effects/ParticlesDemoFixture.h"
#include "tests/support/LogRecorder.h"

using namespace effects;
using particles_test::buttonX;
using particles_test::buttonY;

namespace {

std::string commandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

class ParticlesDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(27);
    clock.fixFrameRate(60);
    particles_test::writeDemoFolder(data);
    ofInputState::get().mouseMovedTo(1500, 900);  // away from the panel
  }
  void load(const std::string& panel = "panel.xml") {
    demo = std::make_unique<ParticlesDemo>();
    demo->loadSettings(panel);
  }
  void frame() {
    clock.advanceMillis(17);
    demo->updateInteraction();
    demo->update();
  }
  // A tap: the pointer moves there, a frame sees it, press and release.
  void tap(int x, int y) {
    ofInputState::get().mouseMovedTo(x, y);
    frame();
    demo->mousePressed(x, y, 0);
    demo->mouseReleased(x, y, 0);
    ofInputState::get().mouseMovedTo(1500, 900);
  }
  bool hasMouseEmitter() const {
    for (const ofxParticlesEmitter& e : demo->getEmitters())
      if (e.getId() == "mouse") return true;
    return false;
  }
  const DemoButton& button(int index) const { return demo->getButtons().at(static_cast<std::size_t>(index)); }

  ofManualClock clock{1000};
  particles_test::DataFolder data;
  std::unique_ptr<ParticlesDemo> demo;
};

}  // namespace

TEST_F(ParticlesDemoTest, PanelLoadsTheFirstPresetAndLightsItsButtonAndDrawMode) {
  load();
  ASSERT_EQ(demo->getButtons().size(), 7u);
  EXPECT_EQ(demo->getPreset(), "first.xml");
  EXPECT_EQ(demo->getEmitterSettings().size(), 1u);
  EXPECT_TRUE(button(0).active);
  EXPECT_FALSE(button(1).active);
  EXPECT_FALSE(button(3).active);  // "drawmode" is lit only in draw mode
  EXPECT_FALSE(demo->isDrawMode());
  EXPECT_EQ(button(0).kind, DemoButton::kEffectKind);
  EXPECT_EQ(button(4).kind, DemoButton::kControlKind);
  EXPECT_EQ(button(6).image, nullptr);  // an unknown type: never drawn, never hit
  EXPECT_EQ(demo->getCanvas().getWidth(), 1920);
  EXPECT_EQ(demo->getCanvas().getHeight(), 1080);

  // Without a panel, without buttons, or led by a control button: no preset.
  for (const char* panel : {"<particlesDemo/>",
                            "<particlesDemo><button posX=\"1\" type=\"clear\"/>"
                            "<button posX=\"20\" effect=\"first.xml\"/></particlesDemo>",
                            "<other/>"}) {
    data.write("bare.xml", panel);
    load("bare.xml");
    EXPECT_EQ(demo->getPreset(), "") << panel;
    EXPECT_TRUE(demo->getEmitterSettings().empty()) << panel;
    demo->mousePressed(5, 5, 0);  // no settings 0: nothing is made, nothing breaks
    frame();
    EXPECT_TRUE(demo->getEmitters().empty());
  }
}

// An effect button may name pictures of its own, plain and lit; one that is
// missing or leaves the data folder gives way to the shared picture.
TEST_F(ParticlesDemoTest, AnEffectButtonShowsItsOwnPicturesWhereItNamesReadableOnes) {
  data.image("particles/buttons/mine.png", 120, 60, ofColor(10, 200, 10, 255));
  data.image("particles/buttons/mine_lit.png", 120, 60, ofColor(250, 250, 10, 255));
  struct Case {
    const char* attributes;
    int plainWidth, litWidth;  // 90: the shared pictures
  };
  for (Case c : {Case{"", 90, 90},
                 Case{" image=\"particles/buttons/mine.png\" image_active=\"particles/buttons/mine_lit.png\"", 120, 120},
                 Case{" image=\"particles/buttons/mine.png\"", 120, 90},
                 Case{" image=\"particles/buttons/none.png\" image_active=\"particles/buttons/mine_lit.png\"", 90, 120},
                 Case{" image=\"../particles/buttons/mine.png\"", 90, 90}}) {
    SCOPED_TRACE(c.attributes);
    data.write("own.xml", std::string("<particlesDemo><button posX=\"10\" posY=\"20\" effect=\"first.xml\"") +
                              c.attributes + "/><button posX=\"60\" posY=\"20\" type=\"clear\"/></particlesDemo>");
    load("own.xml");
    ASSERT_EQ(demo->getButtons().size(), 2u);
    ASSERT_NE(button(0).image, nullptr);
    ASSERT_NE(button(0).activeImage, nullptr);
    EXPECT_EQ(button(0).image->getWidth(), c.plainWidth);
    EXPECT_EQ(button(0).activeImage->getWidth(), c.litWidth);
    EXPECT_EQ(button(1).image->getWidth(), 90);
    frame();
    EXPECT_TRUE(button(0).hitTest(192 + c.plainWidth - 1, 216 + 30)) << "the hit area is its own picture's";
  }
}

TEST_F(ParticlesDemoTest, HitRectangleReachesTwoPixelsLeftAndAboveOnly) {
  load();
  frame();  // lays the buttons out: the first at (192, 216), 90 x 90
  struct Case {
    int x, y;
    bool hit;
  };
  for (Case c : {Case{191, 215, true}, Case{190, 250, false}, Case{250, 214, false}, Case{281, 305, true},
                 Case{282, 250, false}, Case{250, 306, false}, Case{236, 260, true}}) {
    EXPECT_EQ(button(0).hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(ParticlesDemoTest, APressOnAButtonMakesNoEmitterAndItsReleaseChoosesThePreset) {
  load();
  frame();  // the first update lays the panel out
  ofInputState::get().mouseMovedTo(buttonX(1), buttonY());
  frame();
  EXPECT_TRUE(demo->isOverButton());
  demo->mousePressed(buttonX(1), buttonY(), 0);
  EXPECT_FALSE(hasMouseEmitter());
  demo->mouseReleased(buttonX(1), buttonY(), 0);
  EXPECT_EQ(demo->getPreset(), "light.xml");
  EXPECT_TRUE(button(1).active);
  EXPECT_FALSE(button(0).active);
  EXPECT_FALSE(button(3).active);  // control buttons keep their state

  // Away from the panel a press makes the mouse emitter; a drag moves it.
  ofInputState::get().mouseMovedTo(900, 700);
  frame();
  demo->mousePressed(900, 700, 0);
  demo->mouseDragged(910, 700, 0);
  EXPECT_TRUE(hasMouseEmitter());
  demo->mouseReleased(910, 700, 0);
  EXPECT_FALSE(hasMouseEmitter());
}

// A pointer that jumps and presses in the same frame (a touch screen's
// emulated pointer) is over a button or not where it pressed, whatever the
// last update saw: a stroke starts on the canvas, a button takes its press.
TEST_F(ParticlesDemoTest, APressInTheFrameThePointerJumpedCountsWhereItPressed) {
  struct Case {
    const char* what;
    int seenX, seenY;    // the pointer at the last update
    int pressX, pressY;  // where it jumped and pressed
    bool stroke;
  };
  for (Case c : {Case{"from a button onto the canvas", buttonX(2), buttonY(), 900, 700, true},
                 Case{"from the canvas onto a button", 900, 700, buttonX(2), buttonY(), false}}) {
    SCOPED_TRACE(c.what);
    load();
    frame();  // the first update lays the panel out
    ofInputState::get().mouseMovedTo(c.seenX, c.seenY);
    frame();
    ofInputState::get().mouseMovedTo(c.pressX, c.pressY);
    demo->mousePressed(c.pressX, c.pressY, 0);
    demo->mouseDragged(c.pressX + 10, c.pressY, 0);
    EXPECT_EQ(hasMouseEmitter(), c.stroke);
    EXPECT_EQ(demo->isOverButton(), !c.stroke);
    frame();
    EXPECT_EQ(hasMouseEmitter(), c.stroke);
    demo->mouseReleased(c.pressX + 10, c.pressY, 0);
    EXPECT_FALSE(hasMouseEmitter());
    EXPECT_EQ(demo->getPreset(), c.stroke ? "first.xml" : "campfire 01c.xml");
  }
}

// A pointer belongs to the screen it pressed: a mouse button pressed before
// the demo began (on the menu that started it) and let go over the demo's
// panel or its canvas presses no button and paints nothing, dragged or not;
// the next tap acts as always.
TEST_F(ParticlesDemoTest, AReleaseWhosePressTheDemoNeverTookDoesNothing) {
  struct Case {
    const char* what;
    int x, y;
    bool dragged;
  };
  for (const Case& c : {Case{"over a preset's button", buttonX(1), buttonY(), false},
                        Case{"over the draw mode button", buttonX(3), buttonY(), false},
                        Case{"dragged across the canvas onto a preset's button", buttonX(2), buttonY(), true}}) {
    SCOPED_TRACE(c.what);
    load();
    frame();  // the first update lays the panel out
    if (c.dragged) {
      for (int x = 900; x >= c.x; x -= 100) demo->mouseDragged(x, 700, 0);
      EXPECT_FALSE(hasMouseEmitter());
    }
    ofInputState::get().mouseMovedTo(c.x, c.y);
    frame();
    demo->mouseReleased(c.x, c.y, 0);
    EXPECT_EQ(demo->getPreset(), "first.xml");
    EXPECT_FALSE(demo->isDrawMode());
    tap(c.x, c.y);
    EXPECT_TRUE(demo->getPreset() != "first.xml" || demo->isDrawMode()) << "the next tap did not act";
  }
}

// The "drawmode" button shows draw mode from the start, as "draw_mode" sets
// it, and every tap switches both together.
TEST_F(ParticlesDemoTest, DrawModeButtonIsLitExactlyInDrawMode) {
  for (int start : {0, 1}) {
    particles_test::writeDemoFolder(data, start);
    load();
    for (int taps = 0; taps < 4; ++taps) {
      const bool on = ((start + taps) % 2) == 1;
      EXPECT_EQ(demo->isDrawMode(), on) << "start " << start << ", taps " << taps;
      EXPECT_EQ(button(3).active, on) << "start " << start << ", taps " << taps;
      EXPECT_EQ(button(3).targetAlpha, on ? 1 : 0) << "start " << start << ", taps " << taps;
      tap(buttonX(3), buttonY());
    }
  }
}

// A panel led by a preset that draw mode hides (as the sample's is): in
// draw mode, from the start or switched on, the first preset shown there is
// loaded and lit instead, so a lit preset is always in view.
TEST_F(ParticlesDemoTest, DrawModeShowsTheFirstAllowedPresetWhenTheFirstIsHidden) {
  for (int start : {0, 1}) {
    data.write("led.xml", "<particlesDemo><draw_mode>" + std::to_string(start) +
                              "</draw_mode>"
                              "<button posX=\"10\" posY=\"20\" effect=\"light.xml\"/>"
                              "<button posX=\"20\" posY=\"20\" effect=\"campfire 01c.xml\"/>"
                              "<button posX=\"30\" posY=\"20\" effect=\"first.xml\"/>"
                              "<button posX=\"60\" posY=\"20\" type=\"drawmode\"/></particlesDemo>");
    load("led.xml");
    if (start == 0) {
      EXPECT_EQ(demo->getPreset(), "light.xml");
      EXPECT_TRUE(button(0).active);
      tap(buttonX(3), buttonY());
    }
    ASSERT_TRUE(demo->isDrawMode()) << start;
    EXPECT_EQ(demo->getPreset(), "first.xml") << start;
    EXPECT_FALSE(button(0).active) << start;
    EXPECT_FALSE(button(1).active) << start;
    EXPECT_TRUE(button(2).active) << start;
  }
}

TEST_F(ParticlesDemoTest, DrawModeRefusesTheBlockedPresetsAndSwitchesAwayFromThem) {
  load();
  tap(buttonX(2), buttonY());  // campfire, allowed outside draw mode
  EXPECT_EQ(demo->getPreset(), "campfire 01c.xml");
  EXPECT_EQ(ofGetTargetFrameRate(), 30);
  EXPECT_FALSE(demo->isDrawMode());
  EXPECT_FALSE(button(3).active);
  tap(buttonX(3), buttonY());  // on: the blocked preset gives way to the first
  EXPECT_TRUE(demo->isDrawMode());
  EXPECT_EQ(demo->getPreset(), "first.xml");
  EXPECT_TRUE(button(0).active);
  EXPECT_FALSE(button(2).active);
  tap(buttonX(1), buttonY());  // light: refused in draw mode
  EXPECT_EQ(demo->getPreset(), "first.xml");
  EXPECT_FALSE(button(1).active);
  EXPECT_TRUE(ParticlesDemo::blockedInDrawMode("light.xml"));
  EXPECT_FALSE(ParticlesDemo::blockedInDrawMode("Light.xml"));
  EXPECT_FALSE(ParticlesDemo::blockedInDrawMode("campfire 01c"));
}

// "ParticlesDemo: <state> at rest", once each time it comes to rest: the
// panel and the preset shown (the last change drawn), no stroke and no touch
// held.
TEST_F(ParticlesDemoTest, SaysOnceEachTimeItComesToRest) {
  LogRecorder log;
  const std::string presets = "[notice] ParticlesDemo: presets at rest";
  const std::string drawing = "[notice] ParticlesDemo: drawing at rest";
  // A frame as the program runs it: input, update, and the draw it asks for
  // (headless: nothing is painted, the frame counts as shown).
  auto shown = [&](int frames, const std::vector<TouchShape>& touches = {}) {
    for (int i = 0; i < frames; ++i) {
      clock.advanceMillis(17);
      demo->followTouches(touches);
      demo->update();
      if (demo->needsDraw()) demo->draw();
    }
  };
  // A panel with nothing that changes by itself (no preset, no lit button)
  // waits for input once shown, but first for the update that says so.
  data.write("still.xml", "<particlesDemo><button posX=\"70\" posY=\"20\" type=\"clear\"/></particlesDemo>");
  load("still.xml");
  frame();
  demo->draw();
  EXPECT_EQ(demo->idleWaitMillis(), 0u);
  frame();
  EXPECT_EQ(log.count(presets), 1);
  EXPECT_GT(demo->idleWaitMillis(), 0u);

  load();
  frame();
  EXPECT_EQ(log.count(presets), 1) << "nothing shown yet";
  demo->draw();
  frame();
  EXPECT_EQ(log.count(presets), 2);
  EXPECT_EQ(demo->reportedRest(), "presets");
  shown(30);
  EXPECT_EQ(log.count(presets), 2) << "said once";

  struct Step {
    const char* what;
    std::function<void()> act;
    int presetsAfter, drawingAfter;
  };
  const TouchShape finger{7, {0.5f, 0.6f}, {}};
  const auto stroke = [&] {
    demo->mousePressed(900, 700, 0);
    shown(5);
    EXPECT_EQ(demo->reportedRest(), "") << "held";
    demo->mouseReleased(900, 700, 0);
  };
  const Step steps[] = {
      {"another preset, once shown", [&] { tap(buttonX(1), buttonY()); }, 3, 0},
      {"a stroke, once let go", stroke, 4, 0},
      {"a touch, once lifted",
       [&] {
         shown(5, {finger});
         EXPECT_EQ(demo->reportedRest(), "") << "held";
       },
       5, 0},
      {"draw mode on", [&] { tap(buttonX(3), buttonY()); }, 5, 1},
      {"a stroke in draw mode, its stamp shown", stroke, 5, 2},
      {"clear", [&] { tap(buttonX(4), buttonY()); }, 5, 3},
      {"draw mode off", [&] { tap(buttonX(3), buttonY()); }, 6, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    shown(30);
    EXPECT_EQ(log.count(presets), step.presetsAfter);
    EXPECT_EQ(log.count(drawing), step.drawingAfter);
  }
}

TEST_F(ParticlesDemoTest, ClearEmptiesTheParticlesAndItsLightFadesAfter200Ms) {
  load();
  demo->mousePressed(900, 700, 0);
  for (int i = 0; i < 20; ++i) frame();
  demo->mouseReleased(900, 700, 0);
  ASSERT_FALSE(demo->getParticles().empty());
  tap(buttonX(4), buttonY());
  EXPECT_TRUE(demo->getParticles().empty());
  EXPECT_TRUE(button(4).active);
  EXPECT_EQ(button(4).delay, 200);
  clock.advanceMillis(180);
  frame();  // 197 ms
  EXPECT_TRUE(button(4).active);
  frame();  // 214 ms
  EXPECT_FALSE(button(4).active);
  EXPECT_EQ(button(4).targetAlpha, 0);
  const float lit = button(4).alpha;
  frame();
  EXPECT_LT(button(4).alpha, lit);  // the look fades out
  EXPECT_GT(button(4).alpha, 0);
  // Effect buttons stay lit.
  clock.advanceMillis(5000);
  frame();
  EXPECT_TRUE(button(0).active);
}

TEST_F(ParticlesDemoTest, PhotoPathGetsJpgUnlessItEndsInIt) {
  struct Case {
    const char* chosen;
    const char* saved;
  };
  for (Case c : {Case{"a.jpg", "a.jpg"}, Case{"a", "a.jpg"}, Case{"a.JPG", "a.JPG.jpg"}, Case{"a.", "a..jpg"},
                 Case{"/x.y/photo", "/x.y/photo.jpg"}, Case{"b.jpeg", "b.jpeg.jpg"}}) {
    EXPECT_EQ(ParticlesDemo::photoPath(c.chosen), c.saved) << c.chosen;
  }
}

TEST_F(ParticlesDemoTest, PhotoSavesTheCanvasOnlyInDrawModeAndCancelChangesNothing) {
  const std::string chosen = data.path("out/my photo");
  std::filesystem::create_directories(data.path("out"));
  // The dialog opens in the user's pictures folder.
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string keptConfig = savedConfig ? savedConfig : "";
  std::filesystem::create_directories(data.path("home/Фото"));
  data.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Фото\"\n");
  setenv("HOME", data.path("home").c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  platform::FileDialogRecorder dialog(chosen);
  platform::ScopedFileDialogSink route(dialog);
  load();
  tap(buttonX(5), buttonY());  // outside draw mode: nothing
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_FALSE(button(5).active);

  tap(buttonX(3), buttonY());
  ASSERT_TRUE(demo->isDrawMode());
  dialog.answer.reset();  // cancel
  tap(buttonX(5), buttonY());
  setenv("HOME", savedHome.c_str(), 1);
  if (savedConfig) setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].startPath, data.path("home/Фото") + "/");
  EXPECT_EQ(dialog.requests[0].kind, platform::FileDialogRequest::Kind::Save);
  EXPECT_EQ(dialog.requests[0].filters.at(0).patterns, std::vector<std::string>{"*.jpg"});
  EXPECT_FALSE(button(5).active);
  EXPECT_TRUE(std::filesystem::is_empty(data.path("out")));

  dialog.answer = chosen;
  tap(buttonX(5), buttonY());
  EXPECT_TRUE(button(5).active);
  const std::string saved = chosen + ".jpg";
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(commandOutput("identify -format '%m %w %h' '" + saved + "'"), "JPEG 1920 1080");

  // The appended name exists: the user is asked, and "no" keeps the file.
  std::filesystem::resize_file(saved, 10);
  platform::DialogRecorder question(false);
  platform::ScopedDialogSink questionRoute(question);
  tap(buttonX(5), buttonY());
  ASSERT_EQ(question.calls.size(), 1u);
  EXPECT_NE(question.calls[0].text.find("my photo.jpg"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(saved), 10u);
  question.answer = true;
  tap(buttonX(5), buttonY());
  EXPECT_GT(std::filesystem::file_size(saved), 10u);
}

TEST_F(ParticlesDemoTest, KeysAreWrittenToTheConsole) {
  load();
  ::testing::internal::CaptureStdout();
  demo->keyPressed(97);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "key = 97\n");
}
