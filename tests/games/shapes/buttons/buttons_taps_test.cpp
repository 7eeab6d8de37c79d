// A tap acts once, for the control it pressed, on the screen that took it:
// play and exit of the buttons game's menu tapped together (either first,
// fingers or the mouse) give one action and nothing after it, through every
// stage back to the menu; a stroke begun off a button presses nothing where
// it lifts; a finger held still on a button or a knob, moving a pixel now
// and then, acts once, on its lift; a finger left on the table through a
// stage change takes no token of the next stage, and once "exit" brings the
// menu back the table behind it takes no touch.

#include <algorithm>
#include <string>

#include "tests/games/shapes/buttons/ButtonsFixture.h"
#include "tests/support/ChildTaps.h"

using namespace shapes::buttons;

namespace {

using test_support::PointerKind;
using test_support::TwoTaps;

class ButtonsTaps : public test_support::WithChildTaps<buttons_test::ButtonsScreen> {
 protected:
  ofVec2f at(const std::string& name) { return centre(object("menu", name)); }
  bool menuAtRest() { return until([&] { return game->reportedRest() == "menu"; }); }
  // Plays the stages to their end once they have begun, back to the
  // standing menu.
  void playToTheEnd() {
    ButtonsCore& g = game->game();
    ASSERT_TRUE(until([&] { return g.phase() != ButtonsPhase::Menu; })) << "play did not act";
    for (int stage = 0; stage < 8 && g.phase() != ButtonsPhase::Menu; ++stage) {
      ASSERT_TRUE(until([&] { return game->reportedRest() == "play" || g.phase() == ButtonsPhase::Menu; }));
      placeAll();
      ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Win || g.phase() == ButtonsPhase::Menu; }));
      ASSERT_TRUE(until([&] { return g.phase() != ButtonsPhase::Win && g.phase() != ButtonsPhase::PlatesOut; }));
    }
    ASSERT_TRUE(menuAtRest());
  }
};

TEST_F(ButtonsTaps, PlayAndExitTappedTogetherGiveOneActionAndNothingAfterIt) {
  for (TwoTaps way : test_support::kAllTwoTaps) {
    for (bool playFirst : {true, false}) {
      SCOPED_TRACE(twoTapsName(way) + (playFirst ? ", play first" : ", exit first"));
      ASSERT_TRUE(menuAtRest());
      const int shows = count("show_pause"), hides = count("hide_pause"), exits = count("exit"), closed = closes;
      const ofVec2f play = at("play"), exit = at("exit");
      taps().together(way, playFirst ? play : exit, playFirst ? exit : play);
      if (playFirst) {
        // The stages run to their end and the menu stands again: no exit on
        // the way, the game not closed.
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        EXPECT_EQ(count("show_pause"), shows + 1);
        EXPECT_EQ(count("hide_pause"), hides + 1) << "the stages did not run to their end";
        EXPECT_EQ(count("exit"), exits) << "the exit tapped with play acted";
        EXPECT_EQ(closes, closed);
      } else {
        ASSERT_NO_FATAL_FAILURE(expectExitAlone(exits, shows, closed));
        EXPECT_EQ(game->game().phase(), ButtonsPhase::Menu);
      }
      EXPECT_TRUE(game->menu().isVisible());
    }
  }
}

// The sound switch acts at its release; its click cut short by play's
// leaves the crossed-out mark as the switch stands: hidden over the table
// with the sound on, shown on the menu with it off.
TEST_F(ButtonsTaps, TheSoundSwitchTappedWithPlayLeavesItsMarkAsTheSwitchStands) {
  ofxInteractiveObject* mark = object("menu", "sound_off");
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "switched on with play" : "switched off with play");
    ASSERT_TRUE(menuAtRest());
    ASSERT_NE(game->menu().soundOn(), on);
    taps().together(TwoTaps::FingersTogether, at("play"), at("sound"));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
    EXPECT_EQ(game->menu().soundOn(), on);
    EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0)) << "the mark stands over the table";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(menuAtRest());
    const float shown = on ? 0.f : 1.f;
    EXPECT_EQ(mark->getTargetScale(), ofVec3f(shown, shown, shown));
  }
}

TEST_F(ButtonsTaps, AStrokeBegunOffAButtonPressesNothingWhereItLifts) {
  // On the menu's panel, clear of every control.
  const ofVec2f away(960, 700);
  for (const char* name : {"play", "exit", "sound", "logo"}) ASSERT_FALSE(object("menu", name)->hitTest(away.x, away.y));
  const struct {
    const char* from;  // a control, or null for the panel
    const char* onto;
  } strokes[] = {{nullptr, "play"}, {nullptr, "exit"}, {nullptr, "sound"}, {"exit", "play"}, {"play", "exit"}};
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (const auto& stroke : strokes) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + " from " + (stroke.from ? stroke.from : "the panel") +
                   " onto " + stroke.onto);
      ASSERT_TRUE(menuAtRest());
      const int clicks = game->menu().clicks(), exits = count("exit"), shows = count("show_pause");
      const bool sound = game->menu().soundOn();
      taps().strokeOnto(kind, stroke.from ? at(stroke.from) : away, at(stroke.onto));
      frames(60);
      EXPECT_EQ(game->menu().clicks(), clicks) << "a button clicked";
      EXPECT_EQ(count("exit"), exits);
      EXPECT_EQ(count("show_pause"), shows);
      EXPECT_EQ(game->menu().soundOn(), sound);
      EXPECT_EQ(game->game().phase(), ButtonsPhase::Menu);
    }
  }
}

TEST_F(ButtonsTaps, AFingerHeldStillOnAControlActsOnceOnItsLift) {
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    const std::string who = test_support::pointerKindName(kind);
    for (const char* knob : {"level", "game_type"}) {
      SCOPED_TRACE(who + " on the knob " + knob);
      ASSERT_TRUE(menuAtRest());
      const int clicks = game->menu().clicks();
      const std::string level = game->menu().level(), type = game->menu().gameType();
      const ofVec3f stop = object("menu", knob)->getTargetPosition();
      taps().holdStill(kind, at(knob));
      ASSERT_TRUE(menuAtRest());
      EXPECT_EQ(game->menu().clicks(), clicks + 1) << "the knob snaps once, with a click";
      EXPECT_EQ(game->menu().level(), level);
      EXPECT_EQ(game->menu().gameType(), type);
      EXPECT_EQ(object("menu", knob)->getTargetPosition(), stop) << "the knob is back on its stop";
    }
    {
      SCOPED_TRACE(who + " on sound");
      holdOnSoundTwice(kind, at("sound"), [&] { return game->menu().soundOn(); }, [&] { return menuAtRest(); });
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

TEST_F(ButtonsTaps, AFingerLeftOnTheTableThroughAStageChangeTakesNoTokenOfTheNext) {
  ButtonsCore& g = game->game();
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    SCOPED_TRACE(test_support::pointerKindName(kind));
    ASSERT_TRUE(menuAtRest());
    play();
    const std::size_t stages = g.stages().size();
    ASSERT_GT(stages, 1u);
    test_support::HeldPointer held{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
    // Down on the table's corner, clear of plates and tokens.
    held.press({1700, 1040});
    frame();
    placeAll();
    ASSERT_TRUE(until([&] {
      return g.stages().size() < stages && g.phase() == ButtonsPhase::Play && game->reportedRest() == "play";
    }));
    // Slides onto a token of the new stage and on.
    const ButtonsToken& token = *g.tokens().front();
    const ofVec2f on(token.position.x, token.position.y);
    const ofVec3f before = token.position;
    for (ofVec2f to : {on, on + ofVec2f(40, 0), on + ofVec2f(80, 0)}) {
      held.move(to);
      frame();
    }
    EXPECT_TRUE(std::none_of(g.tokens().begin(), g.tokens().end(), [](const auto& t) { return t->held(); }))
        << "a token taken by a finger that rested through the stage change";
    held.lift(on + ofVec2f(80, 0));
    frames(30);
    EXPECT_EQ(token.position, before);
    EXPECT_TRUE(game->handlesExit());
  }
}

TEST_F(ButtonsTaps, TheTableTakesNoTouchOnceExitBringsTheMenuBack) {
  ButtonsCore& g = game->game();
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (bool slideOn : {false, true}) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + (slideOn ? " sliding onto a token" : " pressing a token"));
      ASSERT_TRUE(menuAtRest());
      play();
      const ButtonsToken& token = *g.tokens().front();
      const ofVec2f on(token.position.x, token.position.y);
      const ofVec3f before = token.position;
      const int placed = g.sounds().played("button");
      ASSERT_TRUE(game->handlesExit());
      ASSERT_FALSE(game->menu().isVisible()) << "the menu stands at once";
      // While the menu comes in over the table: a stroke that takes the
      // token (pressed on it, or sliding onto it) and lays it on its plate.
      ofVec2f plate;
      for (const auto& p : g.plates()) {
        if (ButtonsCore::matches(*p, token)) plate.set(p->position.x, p->position.y);
      }
      // From behind the token as seen from the plate: the stroke crosses it.
      const ofVec2f behind = on + (on - plate).getNormalized() * 120;
      taps().strokeOnto(kind, slideOn ? behind : on, plate, 16);
      EXPECT_FALSE(game->menu().isVisible()) << "the stroke came too late to show anything";
      EXPECT_EQ(token.position, before) << "the table behind the menu took a touch";
      EXPECT_EQ(g.sounds().played("button"), placed);
      ASSERT_TRUE(menuAtRest());
    }
  }
}

}  // namespace
