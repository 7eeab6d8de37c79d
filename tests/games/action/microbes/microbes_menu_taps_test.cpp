// Exit and play of the microbes menu tapped together (two fingers 30 ms
// apart, each also handed over as the application's second press, or the
// mouse twice): the button tapped first acts and the other starts nothing,
// then or later. Exit then play leaves without a game; play then exit plays
// a game, and the menu stays when it comes back after the win.

#include <string>

#include "tests/games/action/microbes/MicrobesFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::microbes;
using test_support::PointerKind;

namespace {

struct MenuTapPair {
  const char* name;
  PointerKind input;
  const char* first;
  const char* second;
};

void PrintTo(const MenuTapPair& c, std::ostream* out) { *out << c.name; }

class MicrobesMenuTapsTest : public microbes_test::MicrobesGameTest,
                             public ::testing::WithParamInterface<MenuTapPair> {
 protected:
  // A finger down on the button as the application hands it over (the
  // touch, then the same press as mouse button 7), or a mouse click.
  void pressOn(const char* button, int finger) {
    const ofVec2f at = centre(object("menu", button));
    if (GetParam().input == PointerKind::Finger) {
      tracker.touchDown(finger, at.x, at.y);
      game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 7);
    } else {
      game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void liftFrom(const char* button, int finger) {
    const ofVec2f at = centre(object("menu", button));
    if (GetParam().input == PointerKind::Finger) {
      tracker.touchUp(finger, at.x, at.y);
    } else {
      game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  // The second button pressed three frames (33 ms) after the first.
  void tapTogether(const char* first, const char* second) {
    pressOn(first, 1000);
    if (GetParam().input == PointerKind::Mouse) liftFrom(first, 1000);
    frame();
    pressOn(second, 1001);
    if (GetParam().input == PointerKind::Finger) liftFrom(first, 1000);
    liftFrom(second, 1001);
  }
};

TEST_P(MicrobesMenuTapsTest, TheButtonTappedFirstActsAndTheOtherNeverDoes) {
  const MenuTapPair& c = GetParam();
  tapTogether(c.first, c.second);

  if (std::string(c.first) == "button_exit") {
    ASSERT_TRUE(until([&] { return sentMessage("exit") || sentMessage("show_pause"); }));
    ASSERT_FALSE(sentMessage("show_pause")) << "play started a game while exit's press was under way";
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu" || game->state() != MicrobesGameState::Menu; }));
    EXPECT_EQ(count("exit"), 1);
    EXPECT_EQ(game->state(), MicrobesGameState::Menu);
    return;
  }

  ASSERT_TRUE(until([&] { return game->reportedRest() == "game"; }));
  ageSwarm();
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->state() == MicrobesGameState::Won; }, 10));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(sentMessage("exit")) << "exit acted once the menu was back after the game";
  EXPECT_FALSE(game->session().menu().exitPressed());
}

const MenuTapPair kMenuTapPairs[] = {
    {"FingersExitThenPlay", PointerKind::Finger, "button_exit", "button_play"},
    {"MouseExitThenPlay", PointerKind::Mouse, "button_exit", "button_play"},
    {"FingersPlayThenExit", PointerKind::Finger, "button_play", "button_exit"},
    {"MousePlayThenExit", PointerKind::Mouse, "button_play", "button_exit"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, MicrobesMenuTapsTest, ::testing::ValuesIn(kMenuTapPairs),
                         [](const ::testing::TestParamInfo<MenuTapPair>& info) { return std::string(info.param.name); });

}  // namespace
