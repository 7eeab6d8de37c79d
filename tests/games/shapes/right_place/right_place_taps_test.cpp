// A tap acts once, for the control it pressed, on the screen that took it:
// play and exit of the right-place menu tapped together (either first,
// fingers or the mouse) give one action and nothing after it, a level begun
// played to its end; a stroke begun off a button presses nothing where it
// lifts; a finger held still on a button or on the level switch, moving a
// pixel now and then, acts once, on its lift.

#include <string>

#include "tests/games/shapes/right_place/RightPlaceFixture.h"
#include "tests/support/ChildTaps.h"

using namespace shapes::right_place;

namespace {

using test_support::PointerKind;
using test_support::TwoTaps;

class RightPlaceTaps : public test_support::WithChildTaps<right_place_test::RightPlaceScreen> {
 protected:
  ofVec2f at(const std::string& name) { return centre(object("menu", name)); }
  bool menuAtRest() { return until([&] { return game->reportedRest() == "menu"; }); }
  // Places every item of the level begun and waits for the menu.
  void playToTheEnd() {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
    for (const auto& item : core().board().items()) {
      const ofVec3f c = item->centre();
      drag(ofVec2f(c.x, c.y), baseCentre(object("places", item->type())));
    }
    ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Logo; }, 20000));
    ASSERT_TRUE(menuAtRest());
  }
};

TEST_F(RightPlaceTaps, PlayAndExitTappedTogetherGiveOneActionAndNothingAfterIt) {
  realTimePause = true;  // the well-done voice plays in real time
  for (TwoTaps way : test_support::kAllTwoTaps) {
    for (bool playFirst : {true, false}) {
      SCOPED_TRACE(twoTapsName(way) + (playFirst ? ", play first" : ", exit first"));
      ASSERT_TRUE(menuAtRest());
      const int shows = count("show_pause"), exits = count("exit"), closed = closes;
      const ofVec2f play = at("play"), exit = at("exit");
      taps().together(way, playFirst ? play : exit, playFirst ? exit : play);
      ASSERT_TRUE(until([&] { return closes > closed || core().inLevel(); })) << "neither acted";
      if (core().inLevel()) {
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        EXPECT_EQ(count("exit"), exits) << "the exit tapped with play acted";
        EXPECT_EQ(closes, closed);
        EXPECT_EQ(count("show_pause"), shows + 1);
      } else {
        ASSERT_NO_FATAL_FAILURE(expectExitAlone(exits, shows, closed));
        EXPECT_EQ(core().state(), RightPlaceState::Menu);
      }
    }
  }
}

TEST_F(RightPlaceTaps, AStrokeBegunOffAButtonPressesNothingWhereItLifts) {
  // On the menu's panel, clear of every control.
  const ofVec2f away(960, 700);
  for (const char* name : {"play", "exit", "sound", "logo", "pip"}) {
    ASSERT_FALSE(object("menu", name)->hitTest(away.x, away.y)) << name;
  }
  const struct {
    const char* from;  // a control, or null for the panel
    const char* onto;
  } strokes[] = {{nullptr, "play"}, {nullptr, "exit"}, {nullptr, "sound"}, {"exit", "play"}, {"sound", "exit"}};
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (const auto& stroke : strokes) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + " from " + (stroke.from ? stroke.from : "the panel") +
                   " onto " + stroke.onto);
      ASSERT_TRUE(menuAtRest());
      const int selects = core().sounds().played("select"), exits = count("exit"), shows = count("show_pause");
      const bool sound = core().menu().soundOn();
      taps().strokeOnto(kind, stroke.from ? at(stroke.from) : away, at(stroke.onto));
      frames(90);
      EXPECT_EQ(core().sounds().played("select"), selects) << "a button clicked";
      EXPECT_EQ(count("exit"), exits);
      EXPECT_EQ(count("show_pause"), shows);
      EXPECT_EQ(core().menu().soundOn(), sound);
      EXPECT_EQ(core().state(), RightPlaceState::Menu);
    }
  }
}

TEST_F(RightPlaceTaps, AFingerHeldStillOnAControlActsOnceOnItsLift) {
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    const std::string who = test_support::pointerKindName(kind);
    {
      SCOPED_TRACE(who + " on the level switch");
      ASSERT_TRUE(menuAtRest());
      const int selects = core().sounds().played("select");
      const int level = core().menu().level();
      taps().holdStill(kind, at("pip"));
      ASSERT_TRUE(menuAtRest());
      EXPECT_EQ(core().sounds().played("select"), selects + 1) << "the switch snaps once";
      EXPECT_EQ(core().menu().level(), level);
      const ofVec2f& snap = RightPlaceMenu::snapPoints()[static_cast<std::size_t>(level)];
      EXPECT_EQ(object("menu", "pip")->getTargetPosition(), ofVec3f(snap.x, snap.y, 0));
    }
    {
      SCOPED_TRACE(who + " on sound");
      holdOnSoundTwice(kind, at("sound"), [&] { return core().menu().soundOn(); }, [&] { return menuAtRest(); });
    }
    {
      SCOPED_TRACE(who + " on play");
      holdOnPlay(kind, at("play"), "play");
    }
    {
      SCOPED_TRACE(who + " on exit");
      ASSERT_TRUE(menuAtRest());
      holdOnExit(kind, at("exit"));
    }
  }
}

}  // namespace
