// The colouring screen in a program window smaller than its 1920 x 1080
// frame (scaled by 2/3), drawing only the part of a frame that changed:
// each frame drawn in part must show what the whole frame of the same state
// shows, pixel for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h). On the menu the options panel's
// buttons drift a pixel at a time, and those steps are drawn in small parts;
// then a level is chosen, and the way to the picture and the picture with
// its drifting pots and rising fireflies must match too. There the pots and
// fireflies, when they alone move, are drawn at their own lower rate while
// their motion keeps its pace in time, and a tap that paints shows in the
// next frame. Headless on the stepped clock, on the generated sample
// content.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/pictures/coloring/ColoringGame.h"
#include "ofLoopClock.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace coloring_test {
namespace {


constexpr int kWindowWidth = 1280, kWindowHeight = 720;

test_support::PartialFrameCheck<ColoringGame>& check() {
  return test_support::partialFrameCheck<ColoringGame>(kWindowWidth, kWindowHeight);
}

class ColoringPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(11);
    game = std::make_unique<ColoringGame>();
    ASSERT_TRUE(check().show(*game, clock));
    ASSERT_TRUE(check().frames(clock, 1200, [&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { check().app.screen = nullptr; }

  using Run = test_support::PartialFrameCheck<ColoringGame>::Run;
  // Compared frames until `done` holds, at most `limit`.
  Run compare(int limit, const std::function<bool()>& done = [] { return false; }) {
    return check().steps(clock, limit, done, [&] { return game->reportedRest(); });
  }

  ofManualClock clock{1000};
  std::unique_ptr<ColoringGame> game;
};

TEST_F(ColoringPartialFrames, TheMenuDrawsThePanelsDriftInSmallParts) {
  ASSERT_TRUE(game->play().options().isActive()) << "the menu shows the options panel";
  const Run seen = compare(600);  // 10 s
  ASSERT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  EXPECT_GT(seen.drawn, 10) << "the panel's buttons drift";
  // The first frame is whole: the loop asked for it.
  EXPECT_GE(seen.inPart, seen.drawn - 1);
  EXPECT_LT(seen.largestPart, kWindowWidth * kWindowHeight / 8) << "a step of the drift";
}

// A tap as the window system sends it (a move, a press, a release), at a
// point of the 1920 x 1080 layout.
void tapAt(ColoringGame& game, float layoutX, float layoutY) {
  const int x = static_cast<int>(layoutX * kWindowWidth / 1920), y = static_cast<int>(layoutY * kWindowHeight / 1080);
  game.mouseMoved(x, y);
  game.mousePressed(x, y, 0);
  game.mouseReleased(x, y, 0);
}

class ColoringPaintingFrames : public ColoringPartialFrames {
 protected:
  void SetUp() override {
    ColoringPartialFrames::SetUp();
    if (HasFatalFailure()) return;
    start("btn_hard");
  }
  void start(const std::string& level) {
    const ofxInteractiveObject* button = game->gameScene()->getObject("buttons", level);
    ASSERT_NE(button, nullptr);
    const ofVec2f centre = ofVec2f(button->getPosition().x, button->getPosition().y) + button->getSize() / 2;
    tapAt(*game, centre.x, centre.y);
    compare(1200, [&] { return game->reportedRest() == "painting"; });
    ASSERT_EQ(game->reportedRest(), "painting");
  }
  // As compare, with the program loop's sleeps, which the stepped clock's
  // loop leaves out: after a frame that drew nothing, the clock runs on by
  // the time the screen says the loop may sleep.
  Run compareSleeping(int limit, const std::function<bool()>& done = [] { return false; }) {
    Run run;
    for (int frame = 0; frame < limit && !done(); ++frame) {
      const auto s = check().step(clock);
      if (s.drawn) {
        ++run.drawn;
        EXPECT_EQ(s.differing, 0) << "frame " << frame;
        continue;
      }
      const uint64_t wait = game->idleWaitMillis();
      if (wait < 1000) clock.advanceMicros(wait * 1000);
    }
    return run;
  }
};

class ColoringEasyFrames : public ColoringPaintingFrames {
 protected:
  void SetUp() override {
    ColoringPartialFrames::SetUp();
    if (HasFatalFailure()) return;
    start("btn_easy");
  }
};

// The loop sleeps between the decorations' steps, but not past the hint's
// time: the flash starts in the frame its three seconds run out.
TEST_F(ColoringEasyFrames, TheHintFlashesOnTimeBetweenTheDecorationsSteps) {
  for (int flash = 0; flash < 2; ++flash) {
    const int64_t set = game->play().hintTimer();
    compareSleeping(600, [&] { return game->play().hintTimer() != set; });
    ASSERT_NE(game->play().hintTimer(), set) << "the hint flashed";
    EXPECT_GT(game->play().hintTimer() - set, 3000);
    EXPECT_LE(game->play().hintTimer() - set, 3000 + 18) << "within a frame of its time";
    compareSleeping(600, [&] { return game->play().atRest() && !game->play().animating(); });
  }
}

TEST_F(ColoringPaintingFrames, TheDecorationsAreDrawnAtTheirOwnRateAndKeepTheirPace) {
  // The fireflies wake two at a time, two seconds after the picture is ready.
  const Firefly* riser = nullptr;
  const auto rising = [&] {
    for (const Firefly& f : game->play().fireflies()) {
      if (f.active && f.current.y > 600) riser = &f;
    }
    return riser != nullptr;
  };
  compare(600, rising);
  ASSERT_NE(riser, nullptr) << "a firefly rises low on its side";
  const float y0 = riser->current.y;
  const uint64_t start = ofGetElapsedTimeMillis();
  const Run picture = compareSleeping(120);
  // The run may end asleep, past its last update: one more frame updates
  // the firefly to the time measured.
  const auto last = check().step(clock);
  EXPECT_EQ(last.differing, 0);
  const double seconds = double(ofGetElapsedTimeMillis() - start) / 1000;
  ASSERT_GT(seconds, 1.5);
  const double steps = seconds * ColoringGame::kDecorationFrameRate;
  EXPECT_GE(picture.drawn, steps * 0.8) << "the pots drift and the fireflies rise";
  EXPECT_LE(picture.drawn, steps + 2) << "drawn at their own rate, not in every frame";
  // Half a pixel up for every frame at the frame rate (60 here), the frames
  // the loop slept through too.
  EXPECT_NEAR(y0 - riser->current.y, seconds * 60 * 0.5, 1.0) << "the firefly climbs at its pace";
}

// The pots, their badges and the fireflies drift apart: each step draws
// again about the boxes of those that moved, not the ground between them
// (a pot and a firefly passing by, two pots of a column in one box).
TEST_F(ColoringPaintingFrames, TheDecorationsStepsDrawLittleMoreThanWhatMoved) {
  const float scale = float(kWindowWidth) / 1920;
  // Window pixels of the parts the screen names, and of the boxes of the
  // decorations that changed, each as a part of its own would be drawn
  // (the edge margins in the frame and in the window).
  double named = 0, moved = 0;
  int steps = 0;
  check().app.asked = [&] {
    std::vector<ofRectangle> areas;
    ASSERT_TRUE(game->changedAreas(areas)) << "the screen tells where the decorations changed";
    if (areas.empty()) return;
    ++steps;
    for (const ofRectangle& a : areas) named += double(a.width) * a.height;
    for (ofxInteractiveLayer* layer : game->gameScene()->getLayers()) {
      const std::string name = layer->getName();
      if (name != "painters" && name != "numbers" && name != "firefly" && name != "swimming_firefly") continue;
      for (const ofxInteractiveObject* o : layer->getObjects()) {
        ofRectangle then, now;
        if (!o->changedSinceDrawn() || !o->drawnBox(then) || !o->boxNow(now)) continue;
        const ofRectangle both = scene::uniteBoxes(then, now);
        const float grow = 2 * ofxInteractive::kEdgeMargin;
        moved += double((both.width + grow) * scale + 4) * ((both.height + grow) * scale + 4);
      }
    }
  };
  const Run run = compareSleeping(240);
  check().app.asked = nullptr;
  ASSERT_GT(run.drawn, 20);
  ASSERT_GT(steps, 20);
  // A badge lies on its pot: both are drawn in one part, counted once.
  EXPECT_LT(named, 1.1 * moved) << "parts drawn as one box cover ground that did not change";
}

// A change under the pots and fireflies between their steps (the backdrop
// tinted and back) shows, and so do their parts drawn over it afterwards.
TEST_F(ColoringPaintingFrames, AChangeUnderTheDecorationsShowsInTheirLaterParts) {
  ofxInteractiveObject* backdrop = game->gameScene()->getObject("background", "backdrop");
  ASSERT_NE(backdrop, nullptr);
  const Run before = compareSleeping(60);
  ASSERT_GT(before.drawn, 2) << "the decorations were drawn in their steps";
  const ofColor original = backdrop->getTargetColor();
  backdrop->setTargetColor(ofColor(170, 200, 120, 255), true);
  const Run after = compareSleeping(120);
  EXPECT_GT(after.drawn, 4) << "the backdrop and then the decorations' steps";
  // And back: the kept picture follows again.
  backdrop->setTargetColor(original, true);
  const Run back = compareSleeping(120);
  EXPECT_GT(back.drawn, 4);
}

// The backdrop drawn translucent: the parts no longer lie under an opaque
// picture, and each starts again from the buffer's clear, as whole frames do.
TEST_F(ColoringPaintingFrames, PartsUnderATranslucentBackdropShowWhatWholeFramesShow) {
  ofxInteractiveObject* backdrop = game->gameScene()->getObject("background", "backdrop");
  ASSERT_NE(backdrop, nullptr);
  backdrop->setTargetColor(ofColor(255, 255, 255, 128), true);
  const Run run = compareSleeping(120);
  EXPECT_GT(run.drawn, 4) << "the backdrop and then the decorations' steps";
}

TEST_F(ColoringPaintingFrames, ATapThatPaintsShowsInTheNextFrame) {
  ofxInteractiveObject* region = nullptr;
  for (ofxInteractiveObject* o : game->play().pictureLayer()->getObjects()) {
    if (o->getName().find("background") != std::string::npos) break;
    if (o->getName().find("static") == std::string::npos && game->play().isUnpainted(o)) region = o;
  }
  ASSERT_NE(region, nullptr) << "a region to paint";
  int paint = 0;
  for (int n = 1; n <= kPaintCount && paint == 0; ++n) {
    if (sameRgb(paintColour(paintName(n)), region->getPaintingColor())) paint = n;
  }
  ASSERT_NE(paint, 0);
  // Right after a frame that drew the decorations, inside their step.
  bool drew = false;
  for (int i = 0; i < 60 && !drew; ++i) drew = check().step(clock).drawn;
  ASSERT_TRUE(drew);
  game->play().setPaint(paint);
  const ofVec2f centre = ofVec2f(region->getPosition().x, region->getPosition().y) + region->getSize() / 2;
  tapAt(*game, centre.x, centre.y);
  const auto next = check().step(clock);
  EXPECT_FALSE(game->play().isUnpainted(region)) << "the tap painted the region";
  EXPECT_TRUE(next.drawn) << "the painted region shows at once";
  EXPECT_EQ(next.differing, 0);
}

}  // namespace
}  // namespace coloring_test
