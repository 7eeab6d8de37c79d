// A finger or the mouse held down while the options panel gives way to a
// category (the one that chose it), or while a category gives way to the
// panel again, belongs to the screen it pressed: it chases no particle of
// the turn, and its release chooses nothing on the panel. The next press
// acts as always.

#include <string>

#include "scene/SceneSound.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::guess_sound;
using guess_sound_test::GuessSoundTest;
using test_support::PointerKind;

namespace {

class GuessSoundHeldInputTest : public test_support::WithHeldPointer<GuessSoundTest>,
                                public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    pointerKind = GetParam();
    WithHeldPointer::SetUp();
  }
  int moving() {
    int n = 0;
    for (const effects::FleeParticle& p : particles().particles) n += p.moving ? 1 : 0;
    return n;
  }
  // The pointer swept over the frame in rows.
  void sweep() {
    for (int y = 60; y < 1080; y += 160) {
      for (int x = 0; x <= 1920; x += 120) moveTo(ofVec2f(static_cast<float>(x), static_cast<float>(y)));
    }
  }
};

TEST_P(GuessSoundHeldInputTest, ThePointerThatChoseACategoryChasesNothingInIt) {
  open();
  const ofVec2f choiceAt = centre(panelButton("btn_category_birds"));
  press(choiceAt);
  ASSERT_TRUE(untilRest("turn")) << "stage " << guessSoundStageName(core().stage());
  ASSERT_TRUE(core().repeatVisible());
  sweep();
  EXPECT_EQ(moving(), 0) << "particles fled from a pointer held since the panel";
  EXPECT_EQ(particles().presentCount, particles().particleCount);
  release(ofVec2f(1900, 1000));
  // The next press chases.
  press(particles().particles.front().current);
  sweep();
  EXPECT_GT(moving(), 0);
  release(ofVec2f(1900, 1000));
}

// The pointer goes down in a turn, where it chases what lies under it, and
// stays down through "exit". The panel rests once it is back, though
// particles were left in flight (they are not shown there).
TEST_P(GuessSoundHeldInputTest, APointerHeldWhenThePanelComesBackChoosesNothing) {
  open();
  choose("wild_animals");
  const ofVec2f toys = centre(panelButton("btn_category_toys"));
  press(toys);
  frame();
  ASSERT_GT(moving(), 0);
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(untilRest("panel"));
  moveTo(toys + ofVec2f(3, 0));
  release(toys);
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(core().stage(), GuessSoundStage::Panel) << "its release chose " << core().categoryName();
  // The next press chooses.
  press(toys);
  release(toys);
  ASSERT_TRUE(untilRest("turn"));
  EXPECT_EQ(core().categoryName(), "toys");
}

INSTANTIATE_TEST_SUITE_P(Inputs, GuessSoundHeldInputTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
