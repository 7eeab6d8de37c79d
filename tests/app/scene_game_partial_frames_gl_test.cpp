// A game on the shared game screen that draws its scene alone, in a program
// window smaller than its 1920 x 1080 frame (the frame is scaled down by
// 2/3), over one scripted animation: a button slides, another fades, one
// grows, and at last a whole layer moves. Each frame drawn in part must show
// what the whole frame of the same state shows, pixel for pixel, as the X
// server shows the window (tests/support/PartialFrameCheck.h); the small
// changes are drawn in part, and a frame where nothing moves draws nothing.
// Headless on the stepped clock, on the generated sample content (the main
// menu's scene).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/screens/SceneGameScreen.h"
#include "menu_test_support.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/PartialFrameCheck.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// The scene alone, drawn by the base.
class SceneAlone : public tesmira::SceneGameScreen {
 public:
  SceneAlone() : SceneGameScreen("SceneAlone") { loadScenes("", "mainMenuZR/game.xml"); }
};

test_support::PartialFrameCheck<SceneAlone>& check() {
  static test_support::PartialFrameCheck<SceneAlone> c(kWindowWidth, kWindowHeight);
  return c;
}

TEST(SceneGamePartialFrames, PartsShowWhatWholeFramesShow) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  SceneAlone game;
  // The scene is read by its loader thread in real time: a bound against a
  // hang only.
  for (int i = 0; i < 200000 && !game.isReady(); ++i) {
    game.update();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  ASSERT_TRUE(game.isReady());
  check().app.screen = &game;
  check().window().requestRedraw();

  ofxInteractive& scene = *game.gameScene();
  ofxInteractiveObject* chess = scene.getObject("buttons", "button_game_chess");
  ofxInteractiveObject* checkers = scene.getObject("buttons", "button_game_checkers");
  ofxInteractiveObject* close = scene.getObject("main", "button_close");
  ofxInteractiveLayer* buttons = scene.getLayer("buttons");
  ASSERT_TRUE(chess && checkers && close && buttons);

  // The script: frame number, then what starts there.
  struct Cue {
    int frame;
    std::function<void()> start;
  };
  const std::vector<Cue> script = {
      {10, [&] { chess->setTargetPosition(chess->getPosition() + ofVec3f(60, 35, 0)); }},
      {30, [&] { checkers->setTargetColor(ofColor(255, 255, 255, 90)); }},
      {50, [&] { close->setTargetScale(1.4f, 1.4f, 1); }},
      {80, [&] { buttons->setTargetPosition(buttons->getPosition() + ofVec3f(-300, 40, 0)); }},
  };
  TempFolder pictures;
  int drawn = 0, inPart = 0, stillDrawn = 0;
  bool kept = false;
  ofFramePlan firstPart;
  for (int frame = 0; frame < 120; ++frame) {
    for (const Cue& cue : script) {
      if (cue.frame == frame) cue.start();
    }
    const bool still = frame > 0 && frame < 10;
    // The first frame of the slide drawn in part is kept for ImageMagick.
    const std::string keep = frame > 10 && !kept ? pictures.path() + "/slide-" : "";
    const auto step = check().step(clock, keep);
    if (!step.drawn) continue;
    ++drawn;
    stillDrawn += still;
    if (step.plan.kind == ofFramePlan::kPart) {
      if (inPart++ == 0) firstPart = step.plan;
      kept = kept || !keep.empty();
    }
    EXPECT_EQ(step.differing, 0) << "frame " << frame << " (drawn "
                                 << (step.plan.kind == ofFramePlan::kPart ? "in part" : "whole") << ")";
  }
  check().app.screen = nullptr;

  EXPECT_EQ(stillDrawn, 0) << "frames where nothing moves";
  EXPECT_GE(inPart, 20) << "of " << drawn << " frames drawn";
  ASSERT_EQ(firstPart.kind, ofFramePlan::kPart);
  EXPECT_LT(firstPart.width * firstPart.height, kWindowWidth * kWindowHeight / 10) << "the sliding button's part";
  // An outside count of the slide's picture: ImageMagick finds no pixel
  // that differs.
  ASSERT_TRUE(kept);
  const std::string command = "compare -metric AE '" + pictures.path() + "/slide-part.ppm' '" + pictures.path() +
                              "/slide-whole.ppm' null: 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char text[128] = {};
  const size_t n = fread(text, 1, sizeof text - 1, pipe);
  pclose(pipe);
  EXPECT_EQ(std::string(text, n), "0");
}

}  // namespace
