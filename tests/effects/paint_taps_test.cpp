// The paint screen's buttons act for a tap made on them, pressed there and
// lifted there, with a finger or the mouse: a rub lifted on "next" or
// "prev" steps to no other picture (which would hide all the child has
// uncovered), a press slid from one button to the other presses neither,
// a finger held still on a button for seconds (moving a pixel now and then,
// as a finger does) steps once on its lift, and two buttons tapped together
// step once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/effects/PaintEffectFixture.h"
#include "tests/support/ChildTaps.h"
#include "tests/support/HeldPointer.h"

using effects::PaintEffect;
using test_support::ChildTaps;
using test_support::HeldPointer;
using test_support::PointerKind;
using test_support::TwoTaps;

namespace {

class PaintTaps : public paint_test::PaintScreen, public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    PaintScreen::SetUp();
    effect = make(3);
    untilButtonsShown(*effect);
  }
  HeldPointer pointer() {
    return HeldPointer{GetParam(), tracker, [this]() -> InteractiveEffect& { return *effect; }};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame(*effect);
  }
  // Frames until the click animation of a pressed button has ended.
  void untilNoButtonPressed() {
    for (int i = 0; i < 200 && effect->getPressedButton() != nullptr; ++i) frame(*effect);
    ASSERT_EQ(effect->getPressedButton(), nullptr);
  }
  ofVec2f centre(ofxInteractiveObject* button) const {
    const auto [x, y] = middle(button);
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  // A stroke: down at `from`, 20 moves a frame apart to `to`, up there.
  void stroke(HeldPointer held, ofVec2f from, ofVec2f to) {
    held.press(from);
    frame(*effect);
    for (int i = 1; i <= 20; ++i) {
      held.move(from + (to - from) * (static_cast<float>(i) / 20));
      frame(*effect);
    }
    held.lift(to);
    frame(*effect);
  }

  std::unique_ptr<PaintEffect> effect;
};

TEST_P(PaintTaps, AStrokeLiftedOnAButtonItDidNotStartOnPressesNothing) {
  struct Row {
    const char* what;
    bool fromPicture;  // from the picture, or from the other button
    bool onNext;       // lifted on "next", or on "prev"
  };
  for (const Row& row : {Row{"a rub lifted on next", true, true}, Row{"a rub lifted on prev", true, false},
                         Row{"a press on prev slid onto next", false, true},
                         Row{"a press on next slid onto prev", false, false}}) {
    SCOPED_TRACE(std::string(row.what) + ", " + pointer().name());
    ofxInteractiveObject* target = row.onNext ? effect->getNextButton() : effect->getPrevButton();
    ofxInteractiveObject* other = row.onNext ? effect->getPrevButton() : effect->getNextButton();
    const unsigned shown = effect->getCurrent();
    stroke(pointer(), row.fromPicture ? ofVec2f(700, 500) : centre(other), centre(target));
    EXPECT_EQ(effect->getCurrent(), shown) << "the picture changed";
    EXPECT_EQ(effect->getPressedButton(), nullptr) << "a button clicked";
    frames(30);
    EXPECT_EQ(effect->getCurrent(), shown) << "the picture changed later";
    untilNoButtonPressed();
  }
  // The next tap acts.
  pointer().press(centre(effect->getNextButton()));
  frame(*effect);
  pointer().lift(centre(effect->getNextButton()));
  frame(*effect);
  EXPECT_EQ(effect->getPressedButton(), effect->getNextButton()) << "the next tap on next";
}

TEST_P(PaintTaps, AFingerHeldStillOnAButtonStepsOnceOnItsLift) {
  HeldPointer held = pointer();
  for (ofxInteractiveObject* button : {effect->getNextButton(), effect->getPrevButton()}) {
    const bool next = button == effect->getNextButton();
    SCOPED_TRACE(std::string(next ? "next, " : "prev, ") + held.name());
    const unsigned shown = effect->getCurrent();
    const ofVec2f at = centre(button);
    held.press(at);
    frame(*effect);
    // 3 s at 60 frames a second, a pixel off and back every 0.1 to 0.3 s.
    const int gaps[] = {6, 12, 18, 9, 15};
    int elapsed = 0, move = 0;
    while (elapsed < 180) {
      const int gap = gaps[move % 5];
      frames(gap);
      elapsed += gap;
      const float d = (move % 2 == 0) ? 1.0f : -1.0f;
      held.move(at + ofVec2f(move % 4 < 2 ? d : 0, move % 4 < 2 ? 0 : d));
      ++move;
    }
    frame(*effect);
    EXPECT_EQ(effect->getCurrent(), shown) << "it stepped before the lift";
    held.lift(at);
    frame(*effect);
    EXPECT_EQ(effect->getCurrent(), (shown + (next ? 1u : 2u)) % 3u) << "it did not step once";
    EXPECT_EQ(effect->getPressedButton(), button);
    untilNoButtonPressed();
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, PaintTaps, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const auto& info) { return test_support::pointerKindName(info.param); });

using PaintTwoFingers = paint_test::PaintScreen;

// Two fingers on the two buttons, the second 30 ms after the first, each
// lifted 80 ms after it went down: the first steps, the second starts
// nothing then or later.
TEST_F(PaintTwoFingers, TwoButtonsTappedTogetherStepOnce) {
  auto effect = make(3);
  untilButtonsShown(*effect);
  auto centre = [](ofxInteractiveObject* b) {
    const auto [x, y] = middle(b);
    return ofVec2f(static_cast<float>(x), static_cast<float>(y));
  };
  for (bool nextFirst : {true, false}) {
    SCOPED_TRACE(nextFirst ? "next, then prev" : "prev, then next");
    ofxInteractiveObject* first = nextFirst ? effect->getNextButton() : effect->getPrevButton();
    ofxInteractiveObject* second = nextFirst ? effect->getPrevButton() : effect->getNextButton();
    const unsigned shown = effect->getCurrent();
    ChildTaps{tracker, [&]() -> InteractiveEffect& { return *effect; }, [&] { frame(*effect); }, 60}.together(
        TwoTaps::FingersTogether, centre(first), centre(second));
    EXPECT_EQ(effect->getCurrent(), (shown + (nextFirst ? 1u : 2u)) % 3u);
    EXPECT_EQ(effect->getPressedButton(), first);
    for (int i = 0; i < 200; ++i) frame(*effect);
    EXPECT_EQ(effect->getCurrent(), (shown + (nextFirst ? 1u : 2u)) % 3u) << "the second acted later";
  }
}

}  // namespace
