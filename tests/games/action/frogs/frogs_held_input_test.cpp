// A finger or the mouse that holds a slider's flower while another finger
// starts a match, and stays down through the match, belongs to the menu it
// pressed: when the menu comes back (the match over, or "exit" during it),
// the flower does not follow it and its release chooses nothing. The next
// press on the flower moves it as always.

#include <string>

#include "tests/games/action/frogs/FrogsFixture.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::frogs;
using test_support::PointerKind;

namespace {

enum class Way { MatchOver, Exit };

struct Case {
  const char* name;
  PointerKind input;
  Way way;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FrogsGameScreen : public test_support::GameScreenFixture<FrogsGame> {
 protected:
  FrogsGameScreen() : GameScreenFixture(60, 3000) {}
};

class FrogsHeldInputTest : public test_support::WithHeldPointer<FrogsGameScreen>,
                           public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    pointerKind = GetParam().input;
    start(45);
    openScreen();
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  // A second finger drags the zone's frog leaf by leaf to the finish.
  void finish(FrogsZone& zone) {
    for (int jumps = 0; jumps < 20 && zone.frog().state() != FrogState::Finished; ++jumps) {
      ASSERT_TRUE(until([&] {
        return zone.frog().state() == FrogState::Finished || (!zone.busy() && zone.leaves().size() > 1);
      }));
      if (zone.frog().state() == FrogState::Finished) break;
      drag(zone.frog().point(), zone.leaves()[1].home, 2000 + jumps);
    }
  }
};

TEST_P(FrogsHeldInputTest, AFlowerHeldThroughAMatchIsNotDraggedWhenTheMenuIsBack) {
  const FrogsSlider& players = game->menu().playersSlider();
  const ofVec2f flowerAt = centre(players.flower());
  const int before = game->menu().players();
  press(flowerAt);
  ASSERT_NE(players.grab(), 0);
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Playing; }));
  if (GetParam().way == Way::Exit) {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
    ASSERT_TRUE(game->handlesExit());
  } else {
    ASSERT_EQ(game->session().zones().size(), static_cast<std::size_t>(before));
    finish(*game->session().zones().front());
  }
  ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Menu; }));
  const ofVec3f shown = players.flower()->getPosition();
  slide(flowerAt, flowerAt + ofVec2f(0, 200));
  EXPECT_EQ(players.flower()->getPosition(), shown) << "the flower followed a pointer held since the menu before";
  release(flowerAt + ofVec2f(0, 200));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->menu().players(), before);
  // The next press drags it.
  drag(centre(players.flower()), players.stops()[2]);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->menu().players(), 3);
}

const Case kCases[] = {
    {"FingerMatchOver", PointerKind::Finger, Way::MatchOver},
    {"FingerExit", PointerKind::Finger, Way::Exit},
    {"MouseMatchOver", PointerKind::Mouse, Way::MatchOver},
    {"MouseExit", PointerKind::Mouse, Way::Exit},
};

INSTANTIATE_TEST_SUITE_P(Ways, FrogsHeldInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
