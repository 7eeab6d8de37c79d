// A finger or the mouse held down while a race gives way to the menu (the
// race over, or "exit" during it) belongs to the race: once the menu is
// back, its moves drag no slider and its release presses no button. The
// next press after it acts as always.

#include <string>

#include "tests/games/action/balloons/BalloonsFixture.h"

using namespace action::balloons;
using balloons_test::BalloonsGameTest;

namespace {

using S = BalloonsGameState;

enum class Input { Finger, Mouse };
enum class Way { RaceOver, Exit };

struct Case {
  const char* name;
  Input input;
  Way way;
};

class BalloonsHeldInputTest : public BalloonsGameTest, public ::testing::WithParamInterface<Case> {
 protected:
  // A click of the mouse: the release is the tap (no touch seen yet).
  void click(ofVec2f at) {
    game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    frame();
    game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    frame();
  }
  void press(Input input, ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchDown(77, at.x, at.y);
    } else {
      game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void moveTo(Input input, ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchMoved(77, at.x, at.y);
    } else {
      game->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void release(Input input, ofVec2f at) {
    if (input == Input::Finger) {
      tracker.touchUp(77, at.x, at.y);
    } else {
      game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Down over the hidden pip while the race still runs; once the menu is back
// the pointer slides along the slider and lets go over the exit button.
TEST_P(BalloonsHeldInputTest, APointerHeldWhileTheMenuComesBackActsOnlyAfterItsNextPress) {
  const Case& c = GetParam();
  const ofVec2f play = centre(object("menu", "play")), exitButton = centre(object("menu", "exit"));
  ofxInteractiveObject* pip = object("menu", "pip");
  const ofVec2f pipAt = centre(pip);
  const int players = game->menu().players();
  // The race, started and played with the same input (a touch would stop
  // the mouse's releases from tapping).
  if (c.input == Input::Mouse) {
    click(play);
  } else {
    tap(play);
  }
  ASSERT_TRUE(until([&] { return game->state() == S::Race; }));
  if (c.way == Way::RaceOver) {
    const int n = game->race().numberToPump();
    for (std::size_t p = 0; p < game->race().pumps().size(); ++p) {
      for (int i = 0; i < n; ++i) {
        if (c.input == Input::Mouse) {
          click(pumpPoint(static_cast<int>(p)));
        } else {
          pump(static_cast<int>(p), 1);
        }
      }
    }
    ASSERT_TRUE(until([&] { return game->state() == S::WellDone; }));
  }
  press(c.input, pipAt);
  if (c.way == Way::Exit) {
    ASSERT_TRUE(game->handlesExit());
  }
  sent.clear();
  ASSERT_TRUE(toMenu());
  const float pipY = pip->getPosition().y;
  frame();
  for (int i = 1; i <= 10; ++i) moveTo(c.input, pipAt + ofVec2f(0, 10.0f * i));
  EXPECT_EQ(pip->getPosition().y, pipY) << "the pip followed a pointer held since the race";
  moveTo(c.input, exitButton);
  EXPECT_EQ(object("menu", "exit")->getTargetScale().x, 1.0f) << "the exit button pressed in under it";
  release(c.input, exitButton);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(sentMessage("exit")) << "its release pressed the exit button";
  EXPECT_EQ(game->menu().players(), players);
  EXPECT_EQ(game->state(), S::Menu);
  // The next press acts.
  if (c.input == Input::Mouse) {
    click(exitButton);
  } else {
    tap(exitButton);
  }
  EXPECT_TRUE(sentMessage("exit"));
}

const Case kCases[] = {
    {"FingerRaceOver", Input::Finger, Way::RaceOver},
    {"FingerExit", Input::Finger, Way::Exit},
    {"MouseRaceOver", Input::Mouse, Way::RaceOver},
    {"MouseExit", Input::Mouse, Way::Exit},
};

INSTANTIATE_TEST_SUITE_P(Ways, BalloonsHeldInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
