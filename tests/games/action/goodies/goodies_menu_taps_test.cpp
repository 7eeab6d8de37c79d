// Two buttons of the goodies menu tapped together (two fingers 30 ms apart,
// or the mouse twice): the button tapped first acts and the other starts
// nothing, then or later. Play and exit share one press animation, which
// runs at its own pace. Play then exit plays a match and the game stays
// open when the menu comes back after it; exit then play leaves without a
// match; play then sound plays a match with the sound as it was, its
// cross hidden throughout.

#include <string>

#include "tests/games/action/goodies/GoodiesFixture.h"
#include "tests/support/ChildTaps.h"

using namespace action::goodies;
using goodies_test::GameFixture;
using test_support::PointerKind;
using test_support::TapPair;

namespace {

class GoodiesMenuTapsTest : public GameFixture, public ::testing::WithParamInterface<TapPair> {
 protected:
  // The second button pressed two frames (33 ms) after the first.
  void tapTogether(const char* first, const char* second) {
    test_support::ChildTaps{tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }, rate}.together(
        GetParam().input, centre(object("menu", first)), centre(object("menu", second)));
  }
};

TEST_P(GoodiesMenuTapsTest, TheButtonTappedFirstActsAndTheOtherNeverDoes) {
  const TapPair& c = GetParam();
  const bool soundBefore = match().menu().soundOn();
  const uint64_t pressedAt = ofGetElapsedTimeMillis();
  tapTogether(c.first, c.second);

  if (std::string(c.first) == "exit") {
    ASSERT_TRUE(until([&] { return sentMessage("exit") || sentMessage("show_pause"); }));
    ASSERT_FALSE(sentMessage("show_pause")) << "play started a match while exit's press was under way";
    EXPECT_GE(ofGetElapsedTimeMillis() - pressedAt, 250u) << "the press animation ran faster than its 0.25 s";
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu" || match().state() != GoodiesState::Menu; }));
    EXPECT_EQ(count("exit"), 1);
    EXPECT_EQ(match().state(), GoodiesState::Menu) << "play began a match after exit";
    return;
  }

  ASSERT_TRUE(until([&] { return sentMessage("exit") || sentMessage("show_pause"); }));
  ASSERT_FALSE(sentMessage("exit")) << c.second << " acted in place of play, tapped first";
  EXPECT_GE(ofGetElapsedTimeMillis() - pressedAt, 250u) << "the press animation ran faster than its 0.25 s";
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::Play; }));
  EXPECT_EQ(object("menu", "soundOff")->getScale().x, soundBefore ? 0.0f : 1.0f)
      << "the sound's cross shows over the match";
  ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  feedAll();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(sentMessage("exit")) << c.second << " acted once the menu was back after the match";
  EXPECT_EQ(match().menu().soundOn(), soundBefore) << c.second << " acted once the menu was back after the match";
  EXPECT_FALSE(match().menu().busy());
}

const TapPair kMenuTapPairs[] = {
    {"FingersPlayThenExit", PointerKind::Finger, "play", "exit"},
    {"MousePlayThenExit", PointerKind::Mouse, "play", "exit"},
    {"FingersExitThenPlay", PointerKind::Finger, "exit", "play"},
    {"MouseExitThenPlay", PointerKind::Mouse, "exit", "play"},
    {"FingersPlayThenSound", PointerKind::Finger, "play", "sound"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, GoodiesMenuTapsTest, ::testing::ValuesIn(kMenuTapPairs),
                         [](const ::testing::TestParamInfo<TapPair>& info) { return std::string(info.param.name); });

}  // namespace
