// A finger or the mouse held down while one screen of the seasons gives way
// to another belongs to the screen it pressed:
//  - held while a season ends early and the menu comes back, it presses no
//    menu button in and its release over the exit button does not leave;
//  - held on the season button that started autumn, it chases no leaf.
// The next press after it acts as always.

#include <string>

#include "tests/games/action/seasons/SeasonsFixture.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

enum class Input { Finger, Mouse };

class SeasonsHeldInputTest : public SeasonsGameTest, public ::testing::WithParamInterface<Input> {
 protected:
  void press(ofVec2f at) {
    if (GetParam() == Input::Finger) {
      tracker.touchDown(77, at.x, at.y);
    } else {
      game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void moveTo(ofVec2f at) {
    if (GetParam() == Input::Finger) {
      tracker.touchMoved(77, at.x, at.y);
    } else {
      game->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  void release(ofVec2f at) {
    if (GetParam() == Input::Finger) {
      tracker.touchUp(77, at.x, at.y);
    } else {
      game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    frame();
  }
  // A press and release with the same input, a few frames apart.
  void click(ofVec2f at) {
    press(at);
    release(at);
  }
};

std::string name(const ::testing::TestParamInfo<Input>& info) {
  return info.param == Input::Finger ? "Finger" : "Mouse";
}

TEST_P(SeasonsHeldInputTest, HeldWhileTheMenuComesBackItNeitherPressesNorLeaves) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  const ofVec2f exitButton = centre(game->menu().button(SeasonsMenu::Exit));
  press(exitButton + ofVec2f(0, 40));
  ASSERT_TRUE(game->handlesExit());
  sent.clear();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  moveTo(exitButton);
  frame();
  EXPECT_EQ(game->menu().button(SeasonsMenu::Exit)->getTargetScale().x, 1.0f)
      << "the exit button pressed in under a pointer held since the season";
  release(exitButton);
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_FALSE(game->exiting()) << "its release pressed the exit button";
  EXPECT_FALSE(sentMessage("exit"));
  EXPECT_EQ(game->state(), SeasonsState::Menu);
  // The next press acts.
  click(exitButton);
  EXPECT_TRUE(game->exiting());
}

TEST_P(SeasonsHeldInputTest, HeldOnTheButtonThatStartedAutumnItChasesNoLeaf) {
  ASSERT_EQ(game->reportedRest(), "menu");
  const ofVec2f button = centre(game->menu().button(SeasonsMenu::Autumn));
  press(button);
  ASSERT_EQ(game->season(), Season::Autumn);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  auto& leaves = game->leaves().particles;
  ASSERT_FALSE(leaves.empty());
  leaves.resize(1);
  auto& leaf = leaves[0];
  ASSERT_FALSE(leaf.moving);
  // The pointer slides onto the leaf and stays there.
  const ofVec2f onLeaf = leaf.current + ofVec2f(5, 0);
  for (int i = 1; i <= 10; ++i) moveTo(button + (onLeaf - button) * (static_cast<float>(i) / 10));
  for (int i = 0; i < 30; ++i) moveTo(onLeaf + ofVec2f(static_cast<float>(i % 2), 0));
  EXPECT_FALSE(leaf.moving) << "a leaf fled from a pointer held since the menu";
  EXPECT_EQ(game->leaves().getMousePoint().x, -1.0f);
  release(onLeaf);
  frame();
  // The next press chases it.
  press(leaf.current + ofVec2f(5, 0));
  EXPECT_TRUE(until([&] { return leaf.moving; }, 90));
  release(leaf.current);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SeasonsHeldInputTest, ::testing::Values(Input::Finger, Input::Mouse), name);

}  // namespace
