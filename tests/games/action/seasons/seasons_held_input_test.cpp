// A finger or the mouse held down while one screen of the seasons gives way
// to another belongs to the screen it pressed:
//  - held while a season ends early and the menu comes back, it presses no
//    menu button in and its release over the exit button does not leave;
//  - held on the season button that started autumn, it chases no leaf.
// The next press after it acts as always.

#include <string>

#include "tests/games/action/seasons/SeasonsFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;
using test_support::PointerKind;

namespace {

class SeasonsHeldInputTest : public test_support::WithHeldPointer<SeasonsGameTest>,
                            public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    pointerKind = GetParam();
    WithHeldPointer::SetUp();
  }
  void click(ofVec2f at) {
    press(at);
    release(at);
  }
};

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
  slide(button, onLeaf, 10);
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

INSTANTIATE_TEST_SUITE_P(Inputs, SeasonsHeldInputTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
