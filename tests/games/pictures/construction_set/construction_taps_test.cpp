// A tap acts once, for the control it pressed, on the screen that took it:
// play and exit of the construction set's start menu tapped together (either
// first, fingers or the mouse) give one action and nothing after it; a
// stroke begun off a button (of the menu, of the barrel, a colour button)
// presses nothing where it lifts; a finger held still on a button or on the
// level knob, moving a pixel now and then, acts once, on its lift; and a
// click under way in the game when "exit" brings the menu back changes
// nothing once the menu is there.

#include <string>

#include "tests/games/pictures/construction_set/ConstructionScreenFixture.h"
#include "tests/support/ChildTaps.h"

namespace {

using pictures::construction_set::GamePhase;
using pictures::construction_set::LevelSlider;
using test_support::PointerKind;
using test_support::TwoTaps;

class ConstructionTaps : public test_support::WithChildTaps<construction_test::ConstructionScreenFixture> {
 protected:
  int colourOf(const std::string& shape) const { return core().palette().item(shape)->colourIndex; }
  bool backInTheMenu() {
    if (core().phase() == GamePhase::Playing && !game->handlesExit()) return false;
    return inMenu();
  }
};

TEST_F(ConstructionTaps, PlayAndExitTappedTogetherGiveOneActionAndNothingAfterIt) {
  for (TwoTaps way : test_support::kAllTwoTaps) {
    for (bool playFirst : {true, false}) {
      SCOPED_TRACE(twoTapsName(way) + (playFirst ? ", play first" : ", exit first"));
      ASSERT_TRUE(inMenu());
      const int shows = count("show_pause"), exits = count("exit"), closed = closes;
      const ofVec2f play = middle("menu", "play"), exit = middle("menu", "exit");
      taps().together(way, playFirst ? play : exit, playFirst ? exit : play);
      if (playFirst) {
        // The game has no end of its own: it stands, and the menu comes back
        // only by "exit".
        ASSERT_TRUE(inGame()) << "play did not act";
        frames(180);
        EXPECT_EQ(count("exit"), exits) << "the exit tapped with play acted";
        EXPECT_EQ(closes, closed);
        EXPECT_EQ(core().phase(), GamePhase::Playing);
        EXPECT_EQ(count("show_pause"), shows + 1);
        ASSERT_TRUE(backInTheMenu());
      } else {
        ASSERT_NO_FATAL_FAILURE(expectExitAlone(exits, shows, closed));
        EXPECT_EQ(core().phase(), GamePhase::Menu) << "the play tapped with exit acted";
        EXPECT_TRUE(core().menuActive());
      }
    }
  }
}

TEST_F(ConstructionTaps, AStrokeBegunOffAMenuButtonPressesNothingWhereItLifts) {
  const ofVec2f away(600, 800);  // the menu's open ground
  for (const char* name : {"play", "exit", "sound", "logo", "level"}) {
    ASSERT_FALSE(object("menu", name)->hitTest(away.x, away.y)) << name;
  }
  const struct {
    const char* from;  // a control, or null for the open ground
    const char* onto;
  } strokes[] = {{nullptr, "play"}, {nullptr, "exit"}, {nullptr, "sound"}, {"level", "play"}};
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (const auto& stroke : strokes) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + " from " + (stroke.from ? stroke.from : "the ground") +
                   " onto " + stroke.onto);
      ASSERT_TRUE(inMenu());
      const int before = clicks(), exits = count("exit");
      const bool sound = core().soundOn();
      const std::string level = core().level();
      taps().strokeOnto(kind, stroke.from ? middle("menu", stroke.from) : away, middle("menu", stroke.onto));
      frames(60);
      EXPECT_EQ(clicks(), before) << "a button clicked";
      EXPECT_EQ(count("exit"), exits);
      EXPECT_EQ(core().phase(), GamePhase::Menu);
      EXPECT_EQ(core().soundOn(), sound);
      EXPECT_EQ(core().level(), level);
    }
  }
}

// The ring stays closed: its colour buttons still answer taps where they
// lie, and no stroke from the open table turns the ring or the barrel.
TEST_F(ConstructionTaps, AStrokeFromTheOpenTableOntoABarrelOrColourButtonPressesNothing) {
  ASSERT_TRUE(inMenu());
  tap(middle("menu", "play"));
  ASSERT_TRUE(inGame());
  const ofVec2f open(1700, 540);
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    for (const char* button : {"change_picture_right", "change_picture_left", "select_shape_top", "ball_palette"}) {
      SCOPED_TRACE(test_support::pointerKindName(kind) + " onto " + button);
      const std::string layer = std::string(button) == "ball_palette" ? "shape_ring" : "barrel";
      const int picture = core().pictureIndex(), ball = colourOf("ball"), before = clicks();
      taps().strokeOnto(kind, open, middle(layer, button));
      ASSERT_TRUE(inGame());
      EXPECT_EQ(clicks(), before) << "a button clicked";
      EXPECT_EQ(core().pictureIndex(), picture);
      EXPECT_FALSE(core().ringShown());
      EXPECT_EQ(colourOf("ball"), ball);
    }
  }
  // A tap there acts as always.
  const int picture = core().pictureIndex();
  tap(middle("barrel", "change_picture_right"));
  ASSERT_TRUE(inGame());
  EXPECT_NE(core().pictureIndex(), picture) << "a tap on the barrel's button";
}

TEST_F(ConstructionTaps, AFingerHeldStillOnAControlActsOnceOnItsLift) {
  for (PointerKind kind : {PointerKind::Finger, PointerKind::Mouse}) {
    const std::string who = test_support::pointerKindName(kind);
    {
      SCOPED_TRACE(who + " on the level knob");
      ASSERT_TRUE(inMenu());
      const std::string level = core().level();
      taps().holdStill(kind, middle("menu", "level"));
      ASSERT_TRUE(inMenu());
      EXPECT_EQ(core().level(), level);
      EXPECT_EQ(object("menu", "level")->getTargetPosition(),
                ofVec3f(LevelSlider::kStopX, level == "hard" ? LevelSlider::kHardY : LevelSlider::kEasyY, 0));
    }
    {
      SCOPED_TRACE(who + " on sound");
      holdOnSoundTwice(kind, middle("menu", "sound"), [&] { return core().soundOn(); }, [&] { return inMenu(); });
    }
    {
      SCOPED_TRACE(who + " on play, then on the barrel's buttons");
      const int shows = count("show_pause");
      taps().holdStill(kind, middle("menu", "play"));
      ASSERT_TRUE(inGame()) << "play did not act";
      EXPECT_EQ(count("show_pause"), shows + 1);
      // Held on a button of the barrel's rim, the finger turns the barrel
      // by its pixels and back; the button still acts, once.
      const int picture = core().pictureIndex();
      taps().holdStill(kind, middle("barrel", "change_picture_right"));
      ASSERT_TRUE(inGame());
      EXPECT_NE(core().pictureIndex(), picture);
      taps().holdStill(kind, middle("barrel", "select_shape_bottom"));
      ASSERT_TRUE(inGame());
      EXPECT_TRUE(core().ringShown());
      ASSERT_TRUE(backInTheMenu());
    }
    {
      SCOPED_TRACE(who + " on exit");
      holdOnExit(kind, middle("menu", "exit"));
    }
  }
}

TEST_F(ConstructionTaps, AClickUnderWayInTheGameChangesNothingOnceExitHasBroughtTheMenuBack) {
  const struct {
    const char* layer;
    const char* button;
  } buttons[] = {{"barrel", "change_picture_right"}, {"barrel", "select_shape_top"}, {"shape_ring", "ball_palette"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    ASSERT_TRUE(inMenu());
    tap(middle("menu", "play"));
    ASSERT_TRUE(inGame());
    const int ball = colourOf("ball");
    const ofVec3f size = object(b.layer, b.button)->getScale();
    tap(middle(b.layer, b.button));
    ASSERT_TRUE(core().isAnimationRunning("_scale", true)) << "the click has not begun";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(inMenu());
    frames(60);
    EXPECT_EQ(core().pictureIndex(), 0);
    EXPECT_FALSE(core().ringShown());
    EXPECT_EQ(core().ringScale(), 0);
    EXPECT_EQ(colourOf("ball"), ball);
    EXPECT_EQ(object(b.layer, b.button)->getScale(), size) << "the button is not back at its size";
    for (ofxInteractiveObject* picture : game->gameScene()->getLayer("pictures_" + core().level())->getObjects()) {
      EXPECT_EQ(picture->getColor().a, 0) << "a picture shows behind the menu: " << picture->getName();
    }
  }
}

}  // namespace
