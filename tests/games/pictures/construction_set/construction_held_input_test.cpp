// A press belongs to the screen it pressed: a finger or the mouse held while
// the construction set gives way to another of its screens (the start menu
// back by "exit" during the game, the game begun from the menu) acts on the
// new one neither by its moves nor by its release; the next press acts as
// always, and the barrel answers a new finger.

#include <gtest/gtest.h>

#include <string>

#include "tests/games/pictures/construction_set/ConstructionScreenFixture.h"
#include "tests/support/HeldPointer.h"

namespace {

using pictures::construction_set::GamePhase;
using test_support::HeldPointer;

enum class Way { ExitDuringTheGame, GameBegunFromTheMenu };

class ConstructionHeldInput : public construction_test::ConstructionScreenFixture {
 protected:
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  void giveWayWhileHeld(Way way, HeldPointer held);
};

void ConstructionHeldInput::giveWayWhileHeld(Way way, HeldPointer held) {
  ASSERT_TRUE(inMenu());
  const std::string level = core().level();
  const int shows = count("show_pause");
  const ofVec2f hub(960, 540);
  if (way == Way::GameBegunFromTheMenu) {
    held.press(middle("menu", "level"));
    frame();
    tap(middle("menu", "play"));
    ASSERT_TRUE(inGame());
    // Slides into the barrel's middle and across: a finger pressed on the
    // menu must not move the barrel.
    for (ofVec2f at : {hub, hub + ofVec2f(120, 60)}) {
      held.move(at);
      frame();
    }
    held.lift(hub + ofVec2f(120, 60));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(core().centre(), ofVec3f(960, 540, 0)) << "the barrel moved";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(inMenu());
    EXPECT_EQ(core().level(), level);
  } else {
    tap(middle("menu", "play"));
    ASSERT_TRUE(inGame());
    held.press(hub);
    frame();
    held.move(hub + ofVec2f(30, 0));
    frame();
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(until([&] { return core().menuActive(); }));
    const int clicksBefore = clicks();
    // Across the level knob and up on the play button.
    const ofVec2f knob = middle("menu", "level");
    for (ofVec2f at : {knob, knob + ofVec2f(0, 160), middle("menu", "play")}) {
      held.move(at);
      frame();
    }
    held.lift(middle("menu", "play"));
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(core().phase(), GamePhase::Menu) << "the game began";
    EXPECT_EQ(count("show_pause"), shows + 1);
    EXPECT_EQ(clicks(), clicksBefore) << "a menu button clicked";
    EXPECT_EQ(core().level(), level) << "the knob moved";
  }
  // The next press acts: play begins the game, whose barrel a new finger
  // moves.
  ASSERT_TRUE(inMenu());
  tap(middle("menu", "play"));
  ASSERT_TRUE(inGame()) << "the next tap on play";
  drag(hub, hub + ofVec2f(100, 0));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_GT(core().centre().x, 1000) << "the barrel follows a new finger";
}

TEST_F(ConstructionHeldInput, APointerHeldWhileTheScreenGivesWayActsNotOnTheNewOne) {
  const struct {
    const char* what;
    Way way;
  } ways[] = {
      {"the start menu back by exit while a finger moves the barrel", Way::ExitDuringTheGame},
      {"the game begun while another pointer holds the level knob", Way::GameBegunFromTheMenu},
  };
  for (const auto& way : ways) {
    for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
      HeldPointer held = pointer(kind);
      SCOPED_TRACE(std::string(way.what) + ", " + held.name());
      giveWayWhileHeld(way.way, held);
      if (core().phase() == GamePhase::Playing && game->handlesExit()) inMenu();
    }
  }
}

}  // namespace
