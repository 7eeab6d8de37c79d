// A press belongs to the screen it pressed: a finger or the mouse held while
// the buttons game gives way to another of its screens (the menu back by
// "exit" during play or after the last stage, a stage begun from the menu)
// acts on the new one neither by its moves nor by its release; the next
// press acts as always.

#include <algorithm>
#include <string>

#include "tests/games/shapes/buttons/ButtonsFixture.h"
#include "tests/support/HeldPointer.h"

using namespace shapes::buttons;

namespace {

using buttons_test::ButtonsScreen;
using test_support::HeldPointer;

enum class Way;

class ButtonsHeldInput : public ButtonsScreen {
 protected:
  void giveWayWhileHeld(Way way, HeldPointer held);
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  bool anyTokenHeld() {
    const auto& tokens = game->game().tokens();
    return std::any_of(tokens.begin(), tokens.end(), [](const auto& t) { return t->held(); });
  }
  // The held pointer crosses the menu (the level knob to another stop) and
  // lifts on its play button: none of it may reach the menu.
  void crossTheMenuAndLiftOnPlay(HeldPointer& held) {
    const ofVec2f knob = centre(object("menu", "level"));
    for (ofVec2f at : {knob, knob + ofVec2f(0, ButtonsMenu::levelStops()[2].y - ButtonsMenu::levelStops()[0].y)}) {
      held.move(at);
      frame();
    }
    const ofVec2f play = centre(object("menu", "play"));
    held.move(play);
    frame();
    held.lift(play);
    for (int i = 0; i < 120; ++i) frame();
  }
};

enum class Way { ExitDuringPlay, LastStageOver, StageBegunFromTheMenu };

// One way the screen gives way, with one kind of pointer held through it,
// from the standing menu.
void ButtonsHeldInput::giveWayWhileHeld(Way way, HeldPointer held) {
  ButtonsCore& g = game->game();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  const std::string level = game->menu().level();
  const int shows = count("show_pause");
  if (way == Way::StageBegunFromTheMenu) {
    held.press(centre(object("menu", "level")));
    frame();
    ASSERT_TRUE(game->menu().knobHeld());
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Play && !g.moving(); }));
    // (Every finger on the menu moves a held knob: the tap on play may have.)
    const std::string chosen = game->menu().level();
    // Slides from the knob onto a token and lifts beside it.
    const ButtonsToken& token = *g.tokens().front();
    const ofVec2f at(token.position.x, token.position.y);
    const ofVec3f before = token.position;
    held.move(at);
    frame();
    held.move(at + ofVec2f(60, 0));
    frame();
    EXPECT_FALSE(anyTokenHeld()) << "a token taken by a pointer pressed on the menu";
    held.lift(at + ofVec2f(60, 0));
    frame();
    EXPECT_EQ(token.position, before);
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; })) << "the level knob is still held";
    EXPECT_EQ(game->menu().level(), chosen);
    const ofVec3f knob = object("menu", "level")->getTargetPosition();
    EXPECT_TRUE(std::any_of(ButtonsMenu::levelStops().begin(), ButtonsMenu::levelStops().end(),
                            [&](const ofVec2f& stop) { return stop == ofVec2f(knob.x, knob.y); }))
        << "the knob rests between stops";
  } else {
    play();
    if (way == Way::LastStageOver) {
      while (g.stages().size() > 1) {
        const std::size_t left = g.stages().size();
        placeAll();
        ASSERT_TRUE(until([&] { return g.stages().size() < left && g.phase() == ButtonsPhase::Play && !g.moving(); }));
      }
      held.press({1700, 1040});
      frame();
      placeAll();
      ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Menu; }));
    } else {
      const ButtonsToken& token = *g.tokens().front();
      held.press({token.position.x, token.position.y});
      frame();
      ASSERT_TRUE(anyTokenHeld());
      EXPECT_TRUE(game->handlesExit());
    }
    ASSERT_TRUE(until([&] { return game->menu().isVisible(); }));
    const int clicks = game->menu().clicks();
    crossTheMenuAndLiftOnPlay(held);
    EXPECT_EQ(game->menu().clicks(), clicks) << "a menu button clicked";
    EXPECT_EQ(game->menu().level(), level) << "the level knob moved";
    EXPECT_EQ(g.phase(), ButtonsPhase::Menu) << "a stage began";
    EXPECT_EQ(count("show_pause"), shows + 1);
  }
  // The next tap acts: play starts a stage.
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  tap(centre(object("menu", "play")));
  EXPECT_TRUE(until([&] { return g.phase() == ButtonsPhase::Play; })) << "the next tap on play";
}

TEST_F(ButtonsHeldInput, APointerHeldWhileTheScreenGivesWayActsNotOnTheNewOne) {
  const struct {
    const char* what;
    Way way;
  } ways[] = {
      {"the menu back by exit while a token is held", Way::ExitDuringPlay},
      {"the menu back after the last stage while a finger lies on the table", Way::LastStageOver},
      {"a stage begun while another pointer holds the level knob", Way::StageBegunFromTheMenu},
  };
  for (const auto& way : ways) {
    for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
      HeldPointer held = pointer(kind);
      SCOPED_TRACE(std::string(way.what) + ", " + held.name());
      giveWayWhileHeld(way.way, held);
      // Whatever happened, back to the standing menu for the next case.
      if (game->menu().isVisible() || game->handlesExit()) {
        until([&] { return game->reportedRest() == "menu"; });
      }
    }
  }
}

}  // namespace
