// A tap acts once however short it is: a finger or the mouse that goes
// down and up between two frames (a quick tap, a mouse click the window
// system hands over at once) still sounds its key or asks its pad's note,
// once, as a tap held over several frames does.

#include <string>
#include <vector>

#include "tests/games/action/live_piano/PianoFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::live_piano;
using piano_test::PianoTest;
using test_support::HeldPointer;
using test_support::PointerKind;

namespace {

class PianoQuickTapsTest : public PianoTest, public ::testing::WithParamInterface<PointerKind> {
 protected:
  // Down and up with `framesDown` frames between, then half a second.
  void tapFor(ofVec2f p, int framesDown) {
    HeldPointer pointer{GetParam(), tracker, [this]() -> InteractiveEffect& { return *game; }, kFinger};
    pointer.press(p);
    for (int i = 0; i < framesDown; ++i) frame();
    pointer.lift(p);
    for (int i = 0; i < 45; ++i) frame();
  }

  static constexpr int kFinger = 3000;
};

TEST_P(PianoQuickTapsTest, ATapBetweenTwoFramesSoundsOnceAsALongerOneDoes) {
  ASSERT_TRUE(toPlay());
  struct Case {
    const char* what;
    ofVec2f at;
    int framesDown;
    const char* line;
  };
  const Case cases[] = {
      {"key do, between two frames", key("do"), 0, "key do in piano"},
      {"key do, one frame", key("do"), 1, "key do in piano"},
      {"key mi, 80 ms", key("mi"), 7, "key mi in piano"},
      {"the cow's pad, between two frames", pad("cow"), 0, "cow asks "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogRecorder log;
    tapFor(c.at, c.framesDown);
    const std::vector<std::string> lines = pressLines(log);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "the tap did nothing" : "the tap acted more than once");
    EXPECT_EQ(lines.front().rfind(c.line, 0), 0u) << lines.front();
    EXPECT_EQ(alpha("piano_body", "do_active"), 0) << "the key stays pressed after the tap";
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PianoQuickTapsTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

}  // namespace
