// The season menu's buttons act once, for a tap made on them, on the menu
// that took it, with a finger or the mouse, the application answering
// "exit" as it does (handlesExit; false closes the game):
//  - two buttons tapped together (one lifted 30 ms before the next goes
//    down, or the second down while the first still is): the first to act
//    acts (the exit on its lift, a season on its press) and the other
//    starts nothing, not even once the next screen stands;
//  - a stroke begun on the menu's background and lifted on the exit button
//    does not leave;
//  - a finger held still on the exit button for three seconds, moving a
//    pixel now and then as a real finger does, leaves once on its lift.

#include <string>
#include <vector>

#include "tests/games/action/seasons/SeasonsFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;
using test_support::HeldPointer;
using test_support::PointerKind;

namespace {

// Frames at 90 a second.
constexpr int kTapFrames = 7;      // a tap: about 80 ms down
constexpr int kApartFrames = 3;    // about 30 ms
constexpr int kWatchFrames = 450;  // five seconds: past a season's first voice and any timer

const char* buttonName(SeasonsMenu::Button b) {
  static const char* const names[] = {"summer", "autumn", "winter", "spring", "exit"};
  return names[b];
}

class SeasonsMenuTapsTest : public SeasonsGameTest, public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    SeasonsGameTest::SetUp();
    // The application: "exit" asks the game first; false closes it.
    application = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      if (m.message != "exit") return;
      if (game->handlesExit()) {
        ++exitsHandled;
      } else {
        ++closes;
      }
    });
  }

  bool finger() const { return GetParam() == PointerKind::Finger; }
  ofVec2f at(SeasonsMenu::Button b) { return centre(game->menu().button(b)); }

  // Pointer `n`: a finger of its own, or the mouse.
  HeldPointer pointer(int n) {
    return HeldPointer{GetParam(), tracker, [this]() -> InteractiveEffect& { return *game; }, kFirstFinger + n};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // `first` tapped, then `second` 30 ms after its lift; with `overlapping`
  // (fingers only) the second goes down 30 ms after the first did, while
  // the first is still down.
  void twoTaps(ofVec2f first, ofVec2f second, bool overlapping) {
    pointer(0).press(first);
    if (overlapping) {
      frames(kApartFrames);
      pointer(1).press(second);
      frames(kTapFrames - kApartFrames);
      pointer(0).lift(first);
      frames(kApartFrames);
      pointer(1).lift(second);
    } else {
      frames(kTapFrames);
      pointer(0).lift(first);
      frames(kApartFrames);
      pointer(1).press(second);
      frames(kTapFrames);
      pointer(1).lift(second);
    }
    frame();
  }

  static constexpr int kFirstFinger = 3000;
  int closes = 0;
  int exitsHandled = 0;
  ofEventListener application;
};

// The exit acts on its lift, a season on its press: the one that acts first
// is the exit lifted before the season's press, else the season. When the
// exit acts the game closes once and no season starts; when a season does,
// it plays on and nothing leaves.
TEST_P(SeasonsMenuTapsTest, OfTwoButtonsTappedTogetherTheFirstToActActsAndTheOtherStartsNothing) {
  struct Case {
    SeasonsMenu::Button first, second;
    bool overlapping;
    bool exitActs;
  };
  const Case cases[] = {
      {SeasonsMenu::Exit, SeasonsMenu::Summer, false, true},  {SeasonsMenu::Exit, SeasonsMenu::Spring, false, true},
      {SeasonsMenu::Summer, SeasonsMenu::Exit, false, false}, {SeasonsMenu::Winter, SeasonsMenu::Exit, false, false},
      {SeasonsMenu::Exit, SeasonsMenu::Autumn, true, false},  {SeasonsMenu::Autumn, SeasonsMenu::Exit, true, false},
  };
  for (const Case& c : cases) {
    if (c.overlapping && !finger()) continue;  // one mouse button
    SCOPED_TRACE(std::string(buttonName(c.first)) + " then " + buttonName(c.second) +
                 (c.overlapping ? ", both down" : ", one after the other"));
    open(45);
    sent.clear();
    closes = exitsHandled = 0;
    twoTaps(at(c.first), at(c.second), c.overlapping);
    frames(kWatchFrames);
    if (c.exitActs) {
      EXPECT_EQ(closes, 1) << "the exit tapped first did not close the game";
      EXPECT_EQ(exitsHandled, 0) << "\"exit\" came while a season played";
      EXPECT_FALSE(sentMessage("show_pause")) << "a season started after the exit";
      EXPECT_EQ(game->season(), Season::None);
    } else {
      EXPECT_EQ(count("exit"), 0) << "the exit lifted after a season began acted";
      EXPECT_EQ(count("show_pause"), 1);
      EXPECT_NE(game->season(), Season::None) << "the season tapped first was taken back";
      EXPECT_NE(game->state(), SeasonsState::Leaving);
    }
  }
}

// Begun on the background (or on a season's title, between the buttons) and
// lifted on the exit button, or begun there and lifted there after a
// detour: only a tap made on the button leaves.
TEST_P(SeasonsMenuTapsTest, AStrokeLiftedOnTheExitButtonLeavesOnlyWhenItBeganThere) {
  const ofVec2f exitButton = at(SeasonsMenu::Exit);
  struct Case {
    ofVec2f from;
    bool leaves;
  };
  const Case cases[] = {{{960, 200}, false}, {{1500, 1000}, false}, {exitButton, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from.x) + ", " + std::to_string(c.from.y));
    open(45);
    sent.clear();
    closes = 0;
    pointer(0).press(c.from);
    frame();
    const ofVec2f away(960, 300);
    for (int i = 1; i <= 10; ++i) {
      pointer(0).move(c.from + (away - c.from) * (static_cast<float>(i) / 10));
      frame();
    }
    for (int i = 1; i <= 10; ++i) {
      pointer(0).move(away + (exitButton - away) * (static_cast<float>(i) / 10));
      frame();
    }
    pointer(0).lift(exitButton);
    frames(kWatchFrames);
    EXPECT_EQ(game->exiting() || closes > 0, c.leaves)
        << (c.leaves ? "a tap on the exit did not leave" : "a stroke begun off the exit left");
    EXPECT_EQ(closes, c.leaves ? 1 : 0);
    EXPECT_EQ(game->state(), SeasonsState::Menu);
  }
}

TEST_P(SeasonsMenuTapsTest, AFingerHeldStillOnTheExitButtonLeavesOnceOnItsLift) {
  const ofVec2f exitButton = at(SeasonsMenu::Exit);
  pointer(0).press(exitButton);
  frame();
  // Three seconds, a pixel this way or that every 0.1 to 0.3 s.
  const std::vector<ofVec2f> jitter = {{1, 0}, {0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}};
  int framesHeld = 0;
  for (int step = 0; framesHeld < 270; ++step) {
    pointer(0).move(exitButton + jitter[step % jitter.size()]);
    const int wait = 9 + (step * 7) % 19;  // 9 to 27 frames
    frames(wait);
    framesHeld += wait;
    EXPECT_FALSE(game->exiting()) << "the exit acted before its lift";
  }
  pointer(0).lift(exitButton + ofVec2f(1, 0));
  frames(kWatchFrames);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(count("exit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SeasonsMenuTapsTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
