// The panel's buttons and the repeat button act once, on the screen that
// took the tap, with a finger or the mouse:
//  - the close button and a category tapped together (one lifted 30 ms
//    before the other goes down, or both down): the first acts and the
//    other starts nothing, no click of its own either;
//  - the repeat button, left shown by a category that "exit" ended, lies
//    hidden on the panel: a tap or a hover where it lies does nothing there.

#include <string>

#include "scene/SceneSound.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::guess_sound;
using guess_sound_test::GuessSoundTest;
using test_support::HeldPointer;
using test_support::PointerKind;

namespace {

constexpr int kTapFrames = 7;    // about 80 ms at 90 frames a second
constexpr int kApartFrames = 3;  // about 30 ms

class GuessSoundPanelTapsTest : public GuessSoundTest, public ::testing::WithParamInterface<PointerKind> {
 protected:
  bool finger() const { return GetParam() == PointerKind::Finger; }
  // Pointer `n`: a finger of its own, or the mouse.
  HeldPointer pointer(int n) {
    return HeldPointer{GetParam(), tracker, [this]() -> InteractiveEffect& { return *game; }, kFirstFinger + n};
  }
  // Frames while watching whether a category button was clicked.
  void watch(int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      categoryClicked = categoryClicked || core().options().player.isPlaying("clickCategoryButton");
    }
  }
  void twoTaps(ofVec2f first, ofVec2f second, bool overlapping) {
    pointer(0).press(first);
    if (overlapping) {
      watch(kApartFrames);
      pointer(1).press(second);
      watch(kTapFrames - kApartFrames);
      pointer(0).lift(first);
      watch(kApartFrames);
      pointer(1).lift(second);
    } else {
      watch(kTapFrames);
      pointer(0).lift(first);
      watch(kApartFrames);
      pointer(1).press(second);
      watch(kTapFrames);
      pointer(1).lift(second);
    }
    watch(1);
  }

  static constexpr int kFirstFinger = 3000;
  bool categoryClicked = false;
};

TEST_P(GuessSoundPanelTapsTest, OfTheCloseAndACategoryTappedTogetherTheFirstActsAndTheOtherStartsNothing) {
  struct Case {
    bool closeFirst;
    bool overlapping;
  };
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    if (c.overlapping && !finger()) continue;  // one mouse button
    SCOPED_TRACE(std::string(c.closeFirst ? "close" : "category") + " first" +
                 (c.overlapping ? ", both down" : ", one after the other"));
    open();
    sent.clear();
    categoryClicked = false;
    const ofVec2f close = centre(panelButton("btn_close")), birds = centre(panelButton("btn_category_birds"));
    if (c.closeFirst) {
      twoTaps(close, birds, c.overlapping);
      ASSERT_TRUE(until([&] { return sentMessage("exit"); })) << "the close tapped first did not close";
      watch(300);
      EXPECT_FALSE(categoryClicked) << "the category tapped after the close clicked";
      EXPECT_EQ(core().stage(), GuessSoundStage::Closing);
      EXPECT_TRUE(core().categoryName().empty()) << "chose " << core().categoryName();
      EXPECT_FLOAT_EQ(panelButton("btn_category_birds")->getScale().x, 1.0f) << "the category left pressed in";
    } else {
      twoTaps(birds, close, c.overlapping);
      ASSERT_TRUE(untilRest("turn")) << "stage " << guessSoundStageName(core().stage());
      EXPECT_EQ(core().categoryName(), "birds");
      EXPECT_FALSE(sentMessage("exit")) << "the close tapped after the category acted";
      EXPECT_NE(core().stage(), GuessSoundStage::Closing);
    }
  }
}

TEST_P(GuessSoundPanelTapsTest, TheRepeatButtonHiddenOnThePanelNeitherPlaysNorSwells) {
  open();
  click(centre(panelButton("btn_category_transport")));
  ASSERT_TRUE(untilRest("turn"));
  ofxInteractiveObject* repeat = core().repeatButton();
  ASSERT_NE(repeat, nullptr);
  ASSERT_TRUE(core().repeatVisible());
  const std::string picture = core().currentName();
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(untilRest("panel"));
  ASSERT_EQ(repeat->getColor().a, 0) << "the panel hides the repeat button";
  const ofVec2f at = centre(repeat);
  pointer(0).press(at);
  frame();
  EXPECT_FALSE(scene::soundPlaying(sound(picture))) << "a tap on the panel played the last picture's sound";
  EXPECT_FALSE(core().player().isPlaying("hideRepeatSoundButton"));
  pointer(0).lift(at);
  frame();
  game->mouseMoved(static_cast<int>(at.x), static_cast<int>(at.y));
  frame();
  EXPECT_NE(repeat->getTargetScale().x, 1.2f) << "the hidden button swelled under the mouse";
  // The panel still takes a category.
  click(centre(panelButton("btn_category_toys")));
  ASSERT_TRUE(untilRest("turn"));
  EXPECT_EQ(core().categoryName(), "toys");
}

INSTANTIATE_TEST_SUITE_P(Inputs, GuessSoundPanelTapsTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
