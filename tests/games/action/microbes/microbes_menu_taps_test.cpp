// Exit and play of the microbes menu tapped together (two fingers 30 ms
// apart, each also handed over as the application's second press, or the
// mouse twice): the button tapped first acts and the other starts nothing,
// then or later. Exit then play leaves without a game; play then exit plays
// a game, and the menu stays when it comes back after the win.

#include <string>

#include "tests/games/action/microbes/MicrobesFixture.h"
#include "tests/support/ChildTaps.h"

using namespace action::microbes;
using test_support::PointerKind;
using test_support::TapPair;

namespace {

class MicrobesMenuTapsTest : public microbes_test::MicrobesGameTest, public ::testing::WithParamInterface<TapPair> {
 protected:
  // The second button pressed three frames (33 ms) after the first; each
  // finger also reaches the game as the application's second press of a
  // touch (mouse button 7).
  void tapTogether(const char* first, const char* second) {
    test_support::ChildTaps taps{tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }, rate};
    taps.touchPressButton = 7;
    taps.together(GetParam().input, centre(object("menu", first)), centre(object("menu", second)), 3);
  }
};

TEST_P(MicrobesMenuTapsTest, TheButtonTappedFirstActsAndTheOtherNeverDoes) {
  const TapPair& c = GetParam();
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

const TapPair kMenuTapPairs[] = {
    {"FingersExitThenPlay", PointerKind::Finger, "button_exit", "button_play"},
    {"MouseExitThenPlay", PointerKind::Mouse, "button_exit", "button_play"},
    {"FingersPlayThenExit", PointerKind::Finger, "button_play", "button_exit"},
    {"MousePlayThenExit", PointerKind::Mouse, "button_play", "button_exit"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, MicrobesMenuTapsTest, ::testing::ValuesIn(kMenuTapPairs),
                         [](const ::testing::TestParamInfo<TapPair>& info) { return std::string(info.param.name); });

}  // namespace
