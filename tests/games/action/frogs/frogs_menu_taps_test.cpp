// Two buttons of the frogs menu tapped together (two fingers 30 ms apart, or
// the mouse twice): the button tapped first acts, and the other's click,
// already started, ends with the menu and does nothing later. Play then exit
// starts a match, and the game stays open when the menu comes back after it;
// exit then play leaves without starting a match; play then sound starts a
// match and the sound stays as it was.

#include <string>

#include "tests/games/action/frogs/FrogsFixture.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/ChildTaps.h"

using namespace action::frogs;
using test_support::PointerKind;
using test_support::TapPair;

namespace {

class FrogsMenuTapsTest : public test_support::GameScreenFixture<FrogsGame>,
                          public ::testing::WithParamInterface<TapPair> {
 protected:
  FrogsMenuTapsTest() : GameScreenFixture(60, 3000) {}
  void SetUp() override {
    start(45);
    openScreen();
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  // The second button pressed two frames (33 ms) after the first.
  void tapTogether(const char* first, const char* second) {
    test_support::ChildTaps{tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }, rate}.together(
        GetParam().input, centre(object("menu", first)), centre(object("menu", second)));
  }
  // A child drags the zone's frog leaf by leaf to the finish.
  void finish(FrogsZone& zone) {
    for (int jumps = 0; jumps < 20 && zone.frog().state() != FrogState::Finished; ++jumps) {
      ASSERT_TRUE(until(
          [&] { return zone.frog().state() == FrogState::Finished || (!zone.busy() && zone.leaves().size() > 1); }));
      if (zone.frog().state() == FrogState::Finished) break;
      drag(zone.frog().point(), zone.leaves()[1].home, 3000 + jumps);
    }
  }
};

TEST_P(FrogsMenuTapsTest, TheButtonTappedFirstActsAndTheOtherNeverDoes) {
  const TapPair& c = GetParam();
  const bool soundBefore = game->menu().soundOn();
  tapTogether(c.first, c.second);

  if (std::string(c.first) == "exit") {
    ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu" || game->state() != FrogsGameState::Menu; }));
    EXPECT_EQ(count("exit"), 1);
    EXPECT_FALSE(sentMessage("show_pause")) << "play started a match after exit";
    EXPECT_EQ(game->state(), FrogsGameState::Menu) << "play began to hide the menu after exit";
    EXPECT_EQ(object("menu", "play")->getScale().x, 1.0f) << "play's click is left at its rest size";
    return;
  }

  ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Playing; }));
  ASSERT_EQ(game->session().zones().size(), 1u);
  finish(*game->session().zones().front());
  ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Menu; }));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(sentMessage("exit")) << c.second << " acted once the menu was back after the match";
  EXPECT_EQ(game->menu().soundOn(), soundBefore) << c.second << " acted once the menu was back after the match";
  for (const char* button : {"play", "sound", "exit"}) {
    EXPECT_EQ(object("menu", button)->getScale().x, 1.0f) << button << " stands at its rest size";
  }
  EXPECT_EQ(object("menu", "sound_off")->getScale().x, soundBefore ? 0.0f : 1.0f);
  // The menu takes its next tap as always.
  tap(centre(object("menu", "exit")));
  ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
}

const TapPair kTapPairs[] = {
    {"FingersPlayThenExit", PointerKind::Finger, "play", "exit"},
    {"MousePlayThenExit", PointerKind::Mouse, "play", "exit"},
    {"FingersExitThenPlay", PointerKind::Finger, "exit", "play"},
    {"MouseExitThenPlay", PointerKind::Mouse, "exit", "play"},
    {"FingersPlayThenSound", PointerKind::Finger, "play", "sound"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, FrogsMenuTapsTest, ::testing::ValuesIn(kTapPairs),
                         [](const ::testing::TestParamInfo<TapPair>& info) { return std::string(info.param.name); });

}  // namespace
