// A finger or the mouse held down while a race gives way to the menu (the
// race over, or "exit" during it) belongs to the race: once the menu is
// back, its moves drag no slider and its release presses no button. The
// next press after it acts as always.

#include <string>

#include "tests/games/action/balloons/BalloonsFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::balloons;
using balloons_test::BalloonsGameTest;
using test_support::PointerKind;

namespace {

using S = BalloonsGameState;

enum class Way { RaceOver, Exit };

struct Case {
  const char* name;
  PointerKind input;
  Way way;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BalloonsHeldInputTest : public test_support::WithHeldPointer<BalloonsGameTest>,
                              public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    pointerKind = GetParam().input;
    WithHeldPointer::SetUp();
  }
  // A tap of the same input (a touch would stop the mouse's releases from
  // tapping): the mouse's tap is its release.
  void click(ofVec2f at) {
    press(at);
    release(at);
  }
};

// Down over the hidden pip while the race still runs; once the menu is back
// the pointer slides along the slider and lets go over the exit button.
TEST_P(BalloonsHeldInputTest, APointerHeldWhileTheMenuComesBackActsOnlyAfterItsNextPress) {
  const Case& c = GetParam();
  const ofVec2f play = centre(object("menu", "play")), exitButton = centre(object("menu", "exit"));
  ofxInteractiveObject* pip = object("menu", "pip");
  const ofVec2f pipAt = centre(pip);
  const int players = game->menu().players();
  click(play);
  ASSERT_TRUE(until([&] { return game->state() == S::Race; }));
  if (c.way == Way::RaceOver) {
    const int n = game->race().numberToPump();
    for (std::size_t p = 0; p < game->race().pumps().size(); ++p) {
      for (int i = 0; i < n; ++i) click(pumpPoint(static_cast<int>(p)));
    }
    ASSERT_TRUE(until([&] { return game->state() == S::WellDone; }));
  }
  press(pipAt);
  if (c.way == Way::Exit) {
    ASSERT_TRUE(game->handlesExit());
  }
  sent.clear();
  ASSERT_TRUE(toMenu());
  const float pipY = pip->getPosition().y;
  frame();
  for (int i = 1; i <= 10; ++i) moveTo(pipAt + ofVec2f(0, 10.0f * i));
  EXPECT_EQ(pip->getPosition().y, pipY) << "the pip followed a pointer held since the race";
  moveTo(exitButton);
  EXPECT_EQ(object("menu", "exit")->getTargetScale().x, 1.0f) << "the exit button pressed in under it";
  release(exitButton);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(sentMessage("exit")) << "its release pressed the exit button";
  EXPECT_EQ(game->menu().players(), players);
  EXPECT_EQ(game->state(), S::Menu);
  // The next press acts.
  click(exitButton);
  EXPECT_TRUE(sentMessage("exit"));
}

const Case kCases[] = {
    {"FingerRaceOver", PointerKind::Finger, Way::RaceOver},
    {"FingerExit", PointerKind::Finger, Way::Exit},
    {"MouseRaceOver", PointerKind::Mouse, Way::RaceOver},
    {"MouseExit", PointerKind::Mouse, Way::Exit},
};

INSTANTIATE_TEST_SUITE_P(Ways, BalloonsHeldInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
