// A game on the shared game screen that draws its scene alone, in a program
// window smaller than its 1920 x 1080 frame (the frame is scaled down by
// 2/3), over one scripted animation: a button slides, another fades, one
// grows, and at last a whole layer moves. Each frame drawn in part must show
// what the whole frame of the same state shows, pixel for pixel, as the X
// server shows the window (tests/support/PartialFrameCheck.h); the small
// changes are drawn in part, and a frame where nothing moves draws nothing.
// Then two squares drifting in opposite corners, drawn as two parts, and
// the same under a translucent veil over a coloured window background.
// Headless on the stepped clock, on the generated sample content (the main
// menu's scene).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "menu_test_support.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofGraphics.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/PartialFrameCheck.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

namespace {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// The scene alone, drawn by the base.
class SceneAlone : public tesmira::SceneGameScreen {
 public:
  SceneAlone() : SceneGameScreen("SceneAlone") { loadScenes("", "mainMenuZR/game.xml"); }
};

test_support::PartialFrameCheck<tesmira::SceneGameScreen>& check() {
  static test_support::PartialFrameCheck<tesmira::SceneGameScreen> c(kWindowWidth, kWindowHeight);
  return c;
}

// The scene at rest and two squares drawn beside it that drift in opposite
// corners, in half-pixel steps; each tells the box it was drawn in and the
// one it would draw in now. A veil with some alpha may be blended over all
// of it last, leaving alpha blending on, as the checkers blackout does: the
// buffer is then copied onto the window blended.
class TwoDrifting : public tesmira::SceneGameScreen {
 public:
  TwoDrifting() : SceneGameScreen("TwoDrifting") { loadScenes("", "mainMenuZR/game.xml"); }
  // Each square's top-left corner, native frame.
  ofVec2f squares[2] = {{100, 120}, {1700, 880}};
  ofVec2f drawn[2] = {};
  static constexpr float kSide = 60;
  ofColor veil = ofColor(0, 0, 0, 0);

 private:
  void drawGame() override {
    SceneGameScreen::drawGame();
    const ofColor colours[2] = {ofColor(230, 40, 40), ofColor(40, 40, 230)};
    for (int i = 0; i < 2; ++i) {
      ofSetColor(colours[i]);
      ofDrawRectangle(squares[i].x, squares[i].y, kSide, kSide);
      drawn[i] = squares[i];
    }
    if (veil.a > 0) {
      ofEnableAlphaBlending();
      ofSetColor(veil);
      ofDrawRectangle(0, 0, 1920, 1080);
    }
    ofSetColor(255);
  }
  bool gameMoving() const override { return squares[0] != drawn[0] || squares[1] != drawn[1]; }
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override {
    ofRectangle inScene;
    if (!gameScene()->changedBounds(inScene)) return false;
    native.clear();
    if (!scene::isEmptyBox(inScene)) native.push_back(inScene);
    for (int i = 0; i < 2; ++i) {
      if (squares[i] == drawn[i]) continue;
      native.push_back(scene::growBox(
          scene::uniteBoxes(ofRectangle(drawn[i].x, drawn[i].y, kSide, kSide),
                            ofRectangle(squares[i].x, squares[i].y, kSide, kSide)),
          1));
    }
    return true;
  }
};

TEST(SceneGamePartialFrames, PartsShowWhatWholeFramesShow) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  SceneAlone game;
  // The scene is read by its loader thread in real time: a bound against a
  // hang only.
  test_support::stepUntilReady([&] { return game.isReady(); }, [&](int) { game.update(); });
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

// What the squares' drift showed: each drawn frame compared with the whole
// frame of the same state.
struct DriftSeen {
  int drawn = 0, inTwoParts = 0;
  long largest = 0;  // window pixels of the largest part
};

// Shows the game, lets its first frames settle, then drifts the squares
// towards each other half a pixel a frame for `frames` frames.
DriftSeen drift(TwoDrifting& game, int frames) {
  DriftSeen seen;
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  if (!check().show(game, clock)) {
    ADD_FAILURE() << "the game did not load";
    return seen;
  }
  check().frames(clock, 10, [] { return false; });
  for (int frame = 0; frame < frames; ++frame) {
    game.squares[0] += ofVec2f(0.5f, 0.5f);
    game.squares[1] -= ofVec2f(0.5f, 0.5f);
    const auto step = check().step(clock);
    if (!step.drawn) continue;
    ++seen.drawn;
    if (step.plan.kind == ofFramePlan::kPart && step.plan.parts.size() == 2) {
      ++seen.inTwoParts;
      for (const ofFramePlan::Box& b : step.plan.parts) {
        seen.largest = std::max(seen.largest, static_cast<long>(b.width) * b.height);
      }
    }
    EXPECT_EQ(step.differing, 0) << "frame " << frame << " ("
                                 << (step.plan.kind == ofFramePlan::kPart ? step.plan.parts.size() : 0)
                                 << " parts)";
  }
  check().app.screen = nullptr;
  return seen;
}

// Two squares drifting in opposite corners: each frame is drawn in two
// parts, each clipped to its own square's box, and shows what the whole
// frame shows.
TEST(SceneGamePartialFrames, PartsApartAreDrawnEachAndShowWhatWholeFramesShow) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  TwoDrifting game;
  const DriftSeen seen = drift(game, 40);
  EXPECT_EQ(seen.inTwoParts, seen.drawn) << "frames drawn in two parts";
  EXPECT_GT(seen.drawn, 30);
  // Each part holds its square alone (scaled by 2/3, with margins).
  EXPECT_LT(seen.largest, 60L * 60L);
}

// The two squares drifting under the veil. Where a translucent layer was
// blended into the screen's buffer its alpha is below 255, and the buffer is
// blended onto the window: the window's background shows through there, so
// each part must start from that colour again (the window clears only
// colour here, the screen drawing no depth into the window).
TEST(SceneGamePartialFrames, PartsUnderATranslucentVeilShowTheWindowBackgroundAsWholeFramesDo) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  TwoDrifting game;
  game.veil = ofColor(0, 0, 0, 64);
  EXPECT_FALSE(game.windowPartsUseDepth());
  const ofColor background = ofGetBackgroundColor();
  ofSetBackgroundColor(ofColor(40, 90, 160));
  const DriftSeen seen = drift(game, 30);
  ofSetBackgroundColor(background);
  EXPECT_EQ(seen.inTwoParts, seen.drawn) << "frames drawn in two parts";
  EXPECT_GT(seen.drawn, 20);
}

// A frame of one opaque colour, of the given native size, that says
// whether it covers its frame.
class OpaqueFill : public tesmira::SceneGameScreen {
 public:
  OpaqueFill(float width, float height, bool covers) : SceneGameScreen("OpaqueFill"), covers_(covers) {
    useNativeSize(width, height);
  }

 private:
  void drawGame() override {
    ofPushStyle();
    ofDisableAlphaBlending();
    ofSetColor(20, 140, 60);
    ofDrawRectangle(0, 0, frame().getNativeWidth(), frame().getNativeHeight());
    ofPopStyle();
  }
  bool gameCoversFrame() const override { return covers_; }
  bool covers_;
};

// The window leaves its clear to the game screen, which clears only the bars
// beside a frame its unblended copy covers on whole pixels, and the whole
// window under a frame on fractions of pixels or a copy blended over the
// background (a game that does not say it covers its frame). Each way the
// window shows what a window cleared first shows: the game's colour over
// the frame and the background colour in the bars.
TEST(SceneGamePartialFrames, TheScreenClearsWhatItsCopyLeavesOfTheWindow) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  // 960 x 1080 fits as 640 x 720 at x = 320; 1000 x 1080 at x = 306.67.
  OpaqueFill full(1920, 1080, true), narrow(960, 1080, true), fractional(1000, 1080, true),
      uncovered(1920, 1080, false), uncoveredNarrow(960, 1080, false);
  const std::vector<OpaqueFill*> games{&full, &narrow, &fractional, &uncovered, &uncoveredNarrow};
  for (OpaqueFill* game : games) {
    test_support::stepUntilReady([&] { return game->isReady(); }, [&](int) { game->update(); });
    ASSERT_TRUE(game->isReady());
    game->windowResized(kWindowWidth, kWindowHeight);
    EXPECT_TRUE(game->windowCoveredByDraw());
  }

  const ofColor background = ofGetBackgroundColor();
  ofSetBackgroundColor(ofColor(255, 0, 255));
  std::map<const OpaqueFill*, std::pair<int, int>> seen;  // background, fill pixels
  for (OpaqueFill* game : games) {
    // A frame of another colour first, so that nothing the window held
    // before shows by chance.
    ofSetBackgroundColor(ofColor(0, 255, 255));
    check().app.screen = game;
    check().window().requestRedraw();
    check().frame(clock);
    ofSetBackgroundColor(ofColor(255, 0, 255));
    check().window().requestRedraw();
    const auto step = check().step(clock);
    EXPECT_TRUE(step.drawn);
    EXPECT_EQ(step.differing, 0);
    std::vector<uint8_t> rgb;
    check().grabWindow(rgb);
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
      const bool magenta = rgb[i] == 255 && rgb[i + 1] == 0 && rgb[i + 2] == 255;
      const bool fill = rgb[i] == 20 && rgb[i + 1] == 140 && rgb[i + 2] == 60;
      seen[game].first += magenta ? 1 : 0;
      seen[game].second += fill ? 1 : 0;
    }
  }
  check().app.screen = nullptr;
  ofSetBackgroundColor(background);
  for (const OpaqueFill* game : {&narrow, &uncoveredNarrow}) {
    EXPECT_EQ(seen[game].first, 2 * 320 * kWindowHeight) << "the bars show the background";
    EXPECT_EQ(seen[game].second, 640 * kWindowHeight);
  }
  for (const OpaqueFill* game : {&full, &uncovered}) {
    EXPECT_EQ(seen[game].first, 0);
    EXPECT_EQ(seen[game].second, kWindowWidth * kWindowHeight);
  }
  EXPECT_GT(seen[&fractional].first, 2 * 300 * kWindowHeight) << "the bars beside a frame between pixels";
}

}  // namespace
