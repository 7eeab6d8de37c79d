// A control of the balloon race acts only for a tap made on it. A finger
// taps where it goes down; the mouse where it is released, and only on what
// it went down on too. So a stroke that begins elsewhere presses nothing
// where it lifts: slid from the menu's background onto exit, play or sound,
// from a button onto the background, along the slider onto the pip, or in a
// race onto a pump. And once exit is tapped, play starts no race, even when
// both fingers land in one frame.

#include <string>

#include "tests/games/action/balloons/BalloonsFixture.h"
#include "tests/support/HeldPointer.h"

using namespace action::balloons;
using balloons_test::BalloonsGameTest;
using test_support::PointerKind;

namespace {

using S = BalloonsGameState;

// Empty background of the sample menu: right of the title, above the
// buttons; and above the players slider.
const ofVec2f kBackground(1500, 350);
const ofVec2f kAboveSlider(60, 400);

struct Stroke {
  const char* name;
  PointerKind input;
  const char* from;  // a menu object, or "" for the background
  const char* to;
};

void PrintTo(const Stroke& s, std::ostream* out) { *out << s.name; }

class BalloonsStrokeTest : public test_support::WithHeldPointer<BalloonsGameTest>,
                           public ::testing::WithParamInterface<Stroke> {
 protected:
  void SetUp() override {
    pointerKind = GetParam().input;
    WithHeldPointer::SetUp();
  }
  ofVec2f point(const char* name) { return *name == '\0' ? kBackground : centre(object("menu", name)); }
};

TEST_P(BalloonsStrokeTest, AStrokeThatBeganElsewherePressesNothingWhereItLifts) {
  const Stroke& s = GetParam();
  const bool sound = game->menu().soundOn();
  const ofVec2f from = point(s.from), to = point(s.to);
  press(from);
  slide(from, to);
  release(to);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(sentMessage("exit")) << "the stroke's lift pressed exit";
  EXPECT_FALSE(sentMessage("show_pause")) << "the stroke's lift pressed play";
  EXPECT_EQ(game->state(), S::Menu);
  EXPECT_EQ(game->menu().soundOn(), sound) << "the stroke's lift pressed sound";
}

const Stroke kStrokes[] = {
    {"MouseFromTheBackgroundOntoExit", PointerKind::Mouse, "", "exit"},
    {"MouseFromTheBackgroundOntoPlay", PointerKind::Mouse, "", "play"},
    {"MouseFromTheBackgroundOntoSound", PointerKind::Mouse, "", "sound"},
    {"MouseFromSoundOntoExit", PointerKind::Mouse, "sound", "exit"},
    {"MouseFromExitOntoTheBackground", PointerKind::Mouse, "exit", ""},
    {"FingerFromTheBackgroundOntoExit", PointerKind::Finger, "", "exit"},
    {"FingerFromTheBackgroundOntoPlay", PointerKind::Finger, "", "play"},
};

INSTANTIATE_TEST_SUITE_P(Strokes, BalloonsStrokeTest, ::testing::ValuesIn(kStrokes),
                         [](const ::testing::TestParamInfo<Stroke>& info) { return std::string(info.param.name); });

class BalloonsPointerTest : public test_support::WithHeldPointer<BalloonsGameTest>,
                            public ::testing::WithParamInterface<PointerKind> {
 protected:
  void SetUp() override {
    pointerKind = GetParam();
    WithHeldPointer::SetUp();
  }
};

// Down above the slider, slid along its track over the pip to the last
// stop: the pip stays where it was and the players count with it. Pressed
// on the pip, the same slide takes it along.
TEST_P(BalloonsPointerTest, ThePipFollowsOnlyAPointerThatWentDownOnIt) {
  ofxInteractiveObject* pip = object("menu", "pip");
  const int players = game->menu().players();
  const ofVec2f pipAt = centre(pip);
  const ofVec2f last(pipAt.x, BalloonSlider::kStopPoints[3].y + pip->getSize().y * 0.5f);
  ASSERT_NE(players, 4);
  press(ofVec2f(pipAt.x, kAboveSlider.y));
  slide(ofVec2f(pipAt.x, kAboveSlider.y), pipAt);
  slide(pipAt, last);
  release(last);
  ASSERT_TRUE(toMenu());
  EXPECT_EQ(game->menu().players(), players) << "a stroke begun above the slider dragged the pip";
  EXPECT_EQ(pip->getPosition().y, pipAt.y - pip->getSize().y * 0.5f);

  press(pipAt);
  slide(pipAt, last);
  release(last);
  ASSERT_TRUE(toMenu());
  EXPECT_EQ(game->menu().players(), 4);
}

INSTANTIATE_TEST_SUITE_P(Pointers, BalloonsPointerTest, ::testing::Values(PointerKind::Finger, PointerKind::Mouse),
                         [](const ::testing::TestParamInfo<PointerKind>& info) {
                           return test_support::pointerKindName(info.param);
                         });

// With the mouse alone (a touch would stop its releases from tapping): a
// stroke from beside the pump onto it pumps nothing; a click on it pumps.
TEST_F(BalloonsGameTest, AMouseStrokeOntoAPumpPumpsNothing) {
  test_support::HeldPointer mouse{PointerKind::Mouse, tracker, [&]() -> InteractiveEffect& { return *game; }};
  const auto click = [&](ofVec2f at) {
    mouse.press(at);
    frame();
    mouse.lift(at);
    frame();
  };
  click(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "race"; }));
  const ofVec2f pumpAt = pumpPoint(0);
  const ofVec2f beside = pumpAt + ofVec2f(0, -400);
  mouse.press(beside);
  frame();
  for (int i = 1; i <= 10; ++i) {
    mouse.move(beside + (pumpAt - beside) * (static_cast<float>(i) / 10));
    frame();
  }
  mouse.lift(pumpAt);
  frame();
  EXPECT_EQ(game->race().pumps()[0].count(), 0) << "the stroke's lift pumped";
  click(pumpAt);
  EXPECT_EQ(game->race().pumps()[0].count(), 1);
}

// Two fingers landing in one frame, the first on exit: the game closes and
// play starts no race beside it.
TEST_F(BalloonsGameTest, PlayStartsNoRaceOnceExitIsTappedEvenInTheSameFrame) {
  const ofVec2f exitAt = centre(object("menu", "exit")), playAt = centre(object("menu", "play"));
  tracker.touchDown(1000, exitAt.x, exitAt.y);
  tracker.touchDown(1001, playAt.x, playAt.y);
  frame();
  tracker.touchUp(1000, exitAt.x, exitAt.y);
  tracker.touchUp(1001, playAt.x, playAt.y);
  frame();
  EXPECT_EQ(count("exit"), 1);
  EXPECT_FALSE(sentMessage("show_pause")) << "play started a race beside exit";
  EXPECT_EQ(game->state(), S::Menu);
}

}  // namespace
