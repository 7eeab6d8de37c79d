// A finger or the mouse held down while one screen of goodies gives way to
// another belongs to the screen it pressed:
//  - the one that pressed "play", held into the match, takes no pill it
//    slides over;
//  - one held while the menu comes back (the match won, or "exit"), let go
//    over "play", starts nothing.
// The next press acts as always.

#include <string>

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action::goodies;
using goodies_test::GameFixture;

namespace {

enum class Input { Finger, Mouse };
enum class Way { MatchWon, Exit };

struct Case {
  const char* name;
  Input input;
  Way way;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HeldPointer : public GameFixture {
 protected:
  void press(ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchDown(77, at.x, at.y);
    } else {
      game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void moveTo(ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchMoved(77, at.x, at.y);
    } else {
      game->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void release(ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchUp(77, at.x, at.y);
    } else {
      game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void slide(ofVec2f from, ofVec2f to) {
    for (int i = 1; i <= 20; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / 20));
  }
  Input input = Input::Finger;
};

class HeldFromTheMenu : public HeldPointer, public ::testing::WithParamInterface<Input> {
 protected:
  void SetUp() override {
    input = GetParam();
    HeldPointer::SetUp();
  }
};

class HeldIntoTheMenu : public HeldPointer, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    input = GetParam().input;
    HeldPointer::SetUp();
  }
};

TEST_P(HeldFromTheMenu, ThePointerThatPressedPlayTakesNoPill) {
  const ofVec2f play = centre(object("menu", "play"));
  press(play);
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::Play; }));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  const Dainty& pill = *match().pills()->pills().front();
  const ofVec2f at = pill.position();
  slide(play, at);
  slide(at, at + ofVec2f(at.x < 960 ? 200.0f : -200.0f, 0));
  EXPECT_EQ(pill.holder, -1);
  EXPECT_LT(pill.position().distance(at), 1.0f) << "a pointer held since the menu moved a pill";
  release(at);
  // The next press takes it.
  press(pill.modelPoint());
  EXPECT_NE(pill.holder, -1);
  release(pill.modelPoint());
}

TEST_P(HeldIntoTheMenu, APointerHeldWhenTheMenuComesBackStartsNoMatch) {
  play();
  const ofVec2f clear(960, 1040);  // below the pills' scatter, between the gluttons
  if (GetParam().way == Way::Exit) {
    press(clear);
    ASSERT_TRUE(game->handlesExit());
  } else {
    // The other fingers feed every glutton; the pointer goes down before the
    // last pill is pushed.
    press(clear);
    feedAll();
    ASSERT_NE(match().state(), GoodiesState::Play);
  }
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  const ofVec2f playButton = centre(object("menu", "play"));
  slide(clear, playButton);
  release(playButton);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(match().state(), GoodiesState::Menu) << "its release over play started a match";
  // The next press starts one.
  press(playButton);
  release(playButton);
  EXPECT_TRUE(until([&] { return match().state() == GoodiesState::MenuHide; }));
}

const Case kCases[] = {
    {"FingerMatchWon", Input::Finger, Way::MatchWon},
    {"FingerExit", Input::Finger, Way::Exit},
    {"MouseMatchWon", Input::Mouse, Way::MatchWon},
    {"MouseExit", Input::Mouse, Way::Exit},
};

INSTANTIATE_TEST_SUITE_P(Inputs, HeldFromTheMenu, ::testing::Values(Input::Finger, Input::Mouse),
                         [](const ::testing::TestParamInfo<Input>& info) {
                           return std::string(info.param == Input::Finger ? "Finger" : "Mouse");
                         });
INSTANTIATE_TEST_SUITE_P(Ways, HeldIntoTheMenu, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
