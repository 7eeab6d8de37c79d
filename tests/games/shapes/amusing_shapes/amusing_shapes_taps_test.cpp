// A tap acts once, for the control it pressed, on the screen that took it:
// play and exit of the amusing shapes menu tapped together (either first,
// fingers or the mouse) give one action and nothing after it, a series
// begun played to its end; a stroke begun off a button presses nothing
// where it lifts; a finger held still on a button or on the mode knob,
// moving a pixel now and then, acts once, on its lift.

#include <algorithm>
#include <string>

#include "games/shapes/amusing_shapes/ModeKnob.h"
#include "tests/games/shapes/amusing_shapes/ShapesScreenFixture.h"
#include "tests/support/ChildTaps.h"

namespace {

using shapes::amusing_shapes::ModeKnob;
using shapes::amusing_shapes::ShapesPhase;
using shapes::amusing_shapes::ShapesState;
using test_support::PointerKind;
using test_support::TwoTaps;

class AmusingShapesTaps : public test_support::WithChildTaps<shapes_test::ShapesScreenFixture> {
 protected:
  int clicks() const {
    const auto& played = game->game().soundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "click"));
  }
  // Wins every level of the series begun, back to the standing menu.
  void playToTheEnd() {
    const auto& g = game->game();
    ASSERT_TRUE(rests("game"));
    for (int level = 0; level < 10 && g.state() == ShapesState::Play; ++level) {
      winLevel();
      ASSERT_TRUE(until([&] { return g.phase() == ShapesPhase::Placing || g.state() == ShapesState::Menu; }));
      if (g.phase() == ShapesPhase::Placing) {
        ASSERT_TRUE(rests("game"));
      }
    }
    ASSERT_TRUE(rests("menu"));
  }
};

TEST_F(AmusingShapesTaps, PlayAndExitTappedTogetherGiveOneActionAndNothingAfterIt) {
  const auto& g = game->game();
  for (TwoTaps way : test_support::kAllTwoTaps) {
    for (bool playFirst : {true, false}) {
      SCOPED_TRACE(twoTapsName(way) + (playFirst ? ", play first" : ", exit first"));
      ASSERT_TRUE(rests("menu"));
      const int shows = count("show_pause"), hides = count("hide_pause"), exits = count("exit"), closed = closes;
      const ofVec2f play = middle("menu", "play"), exit = middle("menu", "exit");
      taps().together(way, playFirst ? play : exit, playFirst ? exit : play);
      if (playFirst) {
        ASSERT_TRUE(until([&] { return g.state() == ShapesState::Play; })) << "play did not act";
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        EXPECT_EQ(count("exit"), exits) << "the exit tapped with play acted";
        EXPECT_EQ(closes, closed);
        EXPECT_EQ(count("show_pause"), shows + 1);
        EXPECT_EQ(count("hide_pause"), hides + 1) << "the series did not run to its end";
      } else {
        ASSERT_NO_FATAL_FAILURE(expectExitAlone(exits, shows, closed));
        EXPECT_EQ(g.phase(), ShapesPhase::Menu) << "the play tapped with exit acted";
      }
    }
  }
}

// The sound switch acts at its release; its click cut short by play's
// leaves the crossed-out mark as the switch stands: hidden in play with the
// sound on, shown on the menu with it off.
TEST_F(AmusingShapesTaps, TheSoundSwitchTappedWithPlayLeavesItsMarkAsTheSwitchStands) {
  const auto& g = game->game();
  ofxInteractiveObject* mark = object("menu", "sound_off");
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "switched on with play" : "switched off with play");
    ASSERT_TRUE(rests("menu"));
    ASSERT_NE(g.soundEnabled(), on);
    taps().together(TwoTaps::FingersTogether, middle("menu", "play"), middle("menu", "sound"));
    ASSERT_TRUE(rests("game"));
    EXPECT_EQ(g.soundEnabled(), on);
    EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0)) << "the mark stands over the game";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(rests("menu"));
    const float shown = on ? 0.f : 1.f;
    EXPECT_EQ(mark->getTargetScale(), ofVec3f(shown, shown, shown));
  }
}

TEST_F(AmusingShapesTaps, AStrokeBegunOffAButtonPressesNothingWhereItLifts) {
  const auto& g = game->game();
  // On the menu's panel, clear of every control.
  const ofVec2f away(700, 700);
  for (const char* name : {"play", "exit", "sound", "logo", "level"}) {
    ASSERT_FALSE(object("menu", name)->hitTest(away.x, away.y)) << name;
  }
  const struct {
    const char* from;  // a control, or null for the panel
    const char* onto;
  } strokes[] = {{nullptr, "play"}, {nullptr, "exit"}, {nullptr, "sound"}, {"exit", "play"}, {"level", "play"}};
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (const auto& stroke : strokes) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + " from " + (stroke.from ? stroke.from : "the panel") +
                   " onto " + stroke.onto);
      ASSERT_TRUE(rests("menu"));
      const std::string mode = g.gameMode();
      const int exits = count("exit");
      const bool sound = g.soundEnabled();
      taps().strokeOnto(kind, stroke.from ? middle("menu", stroke.from) : away, middle("menu", stroke.onto));
      frames(90);
      EXPECT_FALSE(g.isAnimationRunning("_menu_button_scale", true)) << "a button clicked";
      EXPECT_EQ(count("exit"), exits);
      EXPECT_EQ(g.phase(), ShapesPhase::Menu);
      EXPECT_EQ(g.soundEnabled(), sound);
      EXPECT_EQ(g.gameMode(), mode);
    }
  }
}

TEST_F(AmusingShapesTaps, AFingerHeldStillOnAControlActsOnceOnItsLift) {
  const auto& g = game->game();
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    const std::string who = test_support::pointerKindName(kind);
    {
      SCOPED_TRACE(who + " on the mode knob");
      ASSERT_TRUE(rests("menu"));
      const int before = clicks();
      const std::string mode = g.gameMode();
      taps().holdStill(kind, middle("menu", "level"));
      ASSERT_TRUE(rests("menu"));
      EXPECT_EQ(clicks(), before + 1) << "the knob snaps once, with a click";
      EXPECT_EQ(g.gameMode(), mode);
      EXPECT_EQ(object("menu", "level")->getTargetPosition(), ofVec3f(ModeKnob::kSlotX, ModeKnob::slotY(0), 0));
    }
    {
      SCOPED_TRACE(who + " on sound");
      holdOnSoundTwice(kind, middle("menu", "sound"), [&] { return g.soundEnabled(); }, [&] { return rests("menu"); });
    }
    {
      SCOPED_TRACE(who + " on play");
      holdOnPlay(kind, middle("menu", "play"), "game");
    }
    {
      SCOPED_TRACE(who + " on exit");
      ASSERT_TRUE(rests("menu"));
      holdOnExit(kind, middle("menu", "exit"));
    }
  }
}

}  // namespace
