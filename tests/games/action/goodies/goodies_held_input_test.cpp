// A finger or the mouse held down while one screen of goodies gives way to
// another belongs to the screen it pressed:
//  - the one that pressed "play", held into the match, takes no pill it
//    slides over;
//  - one held while the menu comes back (the match won, or "exit"), let go
//    over "play", starts nothing.
// The next press acts as always.

#include <string>

#include "tests/games/action/goodies/GoodiesFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::goodies;
using goodies_test::GameFixture;
using test_support::PointerKind;

namespace {

enum class Way { MatchWon, Exit };

struct Case {
  const char* name;
  PointerKind input;
  Way way;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HeldFromTheMenu : public test_support::WithHeldPointer<GameFixture>,
                        public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    pointerKind = GetParam();
    WithHeldPointer::SetUp();
  }
};

class HeldIntoTheMenu : public test_support::WithHeldPointer<GameFixture>,
                        public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    pointerKind = GetParam().input;
    WithHeldPointer::SetUp();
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
    {"FingerMatchWon", PointerKind::Finger, Way::MatchWon},
    {"FingerExit", PointerKind::Finger, Way::Exit},
    {"MouseMatchWon", PointerKind::Mouse, Way::MatchWon},
    {"MouseExit", PointerKind::Mouse, Way::Exit},
};

INSTANTIATE_TEST_SUITE_P(Inputs, HeldFromTheMenu, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });
INSTANTIATE_TEST_SUITE_P(Ways, HeldIntoTheMenu, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
