// The paint-reveal screen headless on the stepped clock: start, entrances,
// presses on its buttons, stepping through the pictures, and which input
// paints. The buttons, sound and animations are the generated sample content.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "effects/paint/PaintEffect.h"
#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofEvents.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/effects/PaintEffectFixture.h"

using namespace effects;

namespace {

class PaintEffectTest : public paint_test::PaintScreen {};

}  // namespace

TEST_F(PaintEffectTest, StartsWithShowPauseAndFliesTheButtonsIn) {
  auto effect = make(3);
  EXPECT_EQ(effect->getPictureCount(), 3u);
  EXPECT_EQ(effect->getChangeTime(), 30);
  EXPECT_EQ(effect->getRevealPercent(), 70);
  EXPECT_FALSE(effect->isStarted());
  EXPECT_TRUE(sent.empty());
  frame(*effect);
  EXPECT_TRUE(effect->isStarted());
  EXPECT_EQ(sent, std::vector<std::string>{"show_pause"});
  EXPECT_EQ(effect->getMask()->secondTracker, &tracker);
  // Pivots: prev at its bottom-left, next at its bottom-right corner.
  EXPECT_EQ(effect->getPrevButton()->getPivot(), ofVec3f(0, 160, 0));
  EXPECT_EQ(effect->getNextButton()->getPivot(), ofVec3f(160, 160, 0));

  // Releases on a button do nothing while the entrances run.
  const unsigned first = effect->getCurrent();
  tap(*effect, effect->getNextButton());
  EXPECT_EQ(effect->getPressedButton(), nullptr);
  untilButtonsShown(*effect);
  EXPECT_EQ(effect->getPrevButton()->getPosition(), ofVec3f(40, 880, 0));
  EXPECT_EQ(effect->getNextButton()->getPosition(), ofVec3f(1720, 880, 0));
  EXPECT_EQ(effect->getCurrent(), first);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PaintEffectTest, NextAndPrevWrapAndClicksBlockPresses) {
  auto effect = make(3);
  untilButtonsShown(*effect);
  struct Step {
    bool next;
    unsigned expected;
  } steps[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}, {false, 0}, {false, 2}};
  for (const Step& s : steps) {
    ofxInteractiveObject* button = s.next ? effect->getNextButton() : effect->getPrevButton();
    tap(*effect, button);
    EXPECT_EQ(effect->getCurrent(), s.expected);
    EXPECT_EQ(effect->getPressedButton(), button);
    // Only the picture on show holds its images.
    for (unsigned i = 0; i < effect->getPictureCount(); ++i) {
      const PaintPicture& picture = effect->getPicture(i);
      EXPECT_EQ(picture.isShown(), i == s.expected) << i;
      EXPECT_EQ(picture.top.isAllocated(), i == s.expected) << i;
      EXPECT_EQ(picture.bottom.isAllocated(), i == s.expected) << i;
    }
    // A second release during the click animation is ignored.
    tap(*effect, button);
    EXPECT_EQ(effect->getCurrent(), s.expected);
    // The click scales the button and ends.
    bool scaled = false;
    for (int i = 0; i < 100 && effect->getPressedButton() != nullptr; ++i) {
      frame(*effect);
      scaled = scaled || button->getTargetScale().x < 0.99f;
    }
    EXPECT_TRUE(scaled);
    EXPECT_EQ(effect->getPressedButton(), nullptr);
  }
  // A tap beside the buttons presses none.
  effect->mousePressed(960, 540, 0);
  effect->mouseReleased(960, 540, 0);
  EXPECT_EQ(effect->getPressedButton(), nullptr);
}

TEST_F(PaintEffectTest, OnePictureOnlyAnimatesAndNoPictureStillRuns) {
  for (int pictures : {1, 0}) {
    auto effect = make(pictures);
    untilButtonsShown(*effect);
    tap(*effect, effect->getNextButton());
    EXPECT_EQ(effect->getCurrent(), 0u) << pictures;
    EXPECT_EQ(effect->getPressedButton(), effect->getNextButton()) << pictures;
    EXPECT_EQ(effect->getCurrentPicture() != nullptr, pictures == 1);
    for (int i = 0; i < 100 && effect->getPressedButton() != nullptr; ++i) frame(*effect);
    tap(*effect, effect->getPrevButton());
    EXPECT_EQ(effect->getPressedButton(), effect->getPrevButton()) << pictures;
    effect->draw();  // headless: draws nothing, fails on nothing
  }
}

TEST_F(PaintEffectTest, MapsPointsThroughTheFittedFrame) {
  // The screen is 1920 x 1080; native frames of other shapes get bars.
  struct Case {
    int nativeW, nativeH;
    int x, y;
    int nativeX, nativeY;
  } cases[] = {
      {1920, 1080, 960, 540, 960, 540},
      {2560, 1080, 960, 135, 1280, 0},  // letterboxed: scale 3/4, a 135 px bar above
      {2560, 1080, 0, 0, 0, -180},      // the screen's top edge lies above the frame
      {1920, 1200, 96, 540, 0, 600},    // pillarboxed: scale 9/10, a 96 px bar on the left
      {1920, 1200, 0, 540, -106, 600},  // the left edge lies beside the frame
      {960, 540, 480, 270, 240, 135},   // half the native size
  };
  for (const Case& c : cases) {
    auto effect = make(1, c.nativeW, c.nativeH);
    const ofVec2f p = effect->toNative(static_cast<float>(c.x), static_cast<float>(c.y));
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    EXPECT_EQ(x, c.nativeX) << c.nativeW << "x" << c.nativeH << " at " << c.x << "," << c.y;
    EXPECT_EQ(y, c.nativeY) << c.nativeW << "x" << c.nativeH << " at " << c.x << "," << c.y;
  }
}

namespace {

TEST_F(PaintEffectTest, DrawsWhileAStrokeClosesThenNothingUntilTheNextTouch) {
  auto effect = make(2);
  untilButtonsShown(*effect);
  effect->draw();  // headless: the frame counts as drawn
  EXPECT_FALSE(effect->needsDraw());
  EXPECT_EQ(effect->reportedRest(), "picture");

  effect->mousePressed(960, 540, 0);
  frame(*effect);
  EXPECT_TRUE(effect->needsDraw());
  EXPECT_EQ(effect->reportedRest(), "");  // a stroke is open
  effect->mouseReleased(960, 540, 0);
  // The sample mask loses 4 / 1000 a frame: a full stroke is black after
  // 250 drawn frames.
  ASSERT_FLOAT_EQ(effect->getMask()->getSettings().decay, 0.004f);
  int drawn = 0;
  while (effect->needsDraw() && drawn < 1000) {
    effect->draw();
    frame(*effect);
    ++drawn;
  }
  EXPECT_GE(drawn, 250);
  EXPECT_LE(drawn, 253);
  EXPECT_EQ(effect->reportedRest(), "picture");  // closed again: said once more
  // A step to the next picture clears the mask: one frame shows it.
  tap(*effect, effect->getNextButton());
  EXPECT_TRUE(effect->needsDraw());
}

}  // namespace

// A settings file from the working folder may name any native size: the
// native frame and every buffer of the mask are that size, so a side beyond
// kMaxNativeSide is read as kMaxNativeSide (a million a side asked for
// terabytes of mask and frame buffers).
TEST_F(PaintEffectTest, NativeSizeIsKeptWithinWhatCanBeAllocated) {
  struct Case {
    int asked;
    int kept;
  };
  for (const Case& c : {Case{800, 800}, Case{PaintEffect::kMaxNativeSide, PaintEffect::kMaxNativeSide},
                        Case{1000000, PaintEffect::kMaxNativeSide}, Case{2147483647, PaintEffect::kMaxNativeSide}}) {
    auto effect = make(1, c.asked, c.asked / 2);
    ASSERT_NE(effect->getMask(), nullptr);
    EXPECT_EQ(effect->getMask()->getWidth(), c.kept) << c.asked;
    EXPECT_EQ(effect->getMask()->getHeight(), std::min(c.asked / 2, PaintEffect::kMaxNativeSide)) << c.asked;
  }
}
