// A finger or the mouse held on a key during the intro belongs to the
// intro: when the piano takes play it sounds nothing and shows no key
// pressed, however long it stays. The next press plays.

#include <string>

#include "tests/games/action/live_piano/PianoFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::live_piano;
using piano_test::PianoTest;
using test_support::PointerKind;

namespace {

class PianoHeldInputTest : public test_support::WithHeldPointer<PianoTest>,
                           public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    pointerKind = GetParam();
    WithHeldPointer::SetUp();
  }
};

TEST_P(PianoHeldInputTest, AKeyHeldSinceTheIntroSoundsOnlyWhenPressedAgain) {
  ASSERT_FALSE(play().introDone());
  press(key("la"));
  LogRecorder log;
  ASSERT_TRUE(until([&] { return play().introDone(); }));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(pressLines(log).empty()) << "a key held since the intro sounded: " << pressLines(log).front();
  EXPECT_EQ(alpha("piano_body", "la_active"), 0);
  EXPECT_TRUE(play().heldBefore().empty());
  release(key("la"));
  // The next press plays.
  press(key("la"));
  EXPECT_EQ(pressLines(log), (std::vector<std::string>{"key la in piano"}));
  release(key("la"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, PianoHeldInputTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
