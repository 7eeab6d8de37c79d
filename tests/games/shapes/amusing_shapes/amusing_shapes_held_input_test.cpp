// A press belongs to the screen it pressed: a finger or the mouse held while
// the amusing shapes game gives way to another of its screens (the menu back
// by "exit" during play or after the last level, play begun from the menu)
// acts on the new one neither by its moves nor by its release; the next
// press acts as always, the mouse too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/shapes/amusing_shapes/ShapesScreenFixture.h"
#include "tests/support/HeldPointer.h"

namespace {

using shapes::amusing_shapes::ShapesPhase;
using shapes::amusing_shapes::ShapesState;
using test_support::HeldPointer;

enum class Way { ExitDuringPlay, LastLevelOver, PlayBegunFromTheMenu };

class AmusingShapesHeldInput : public shapes_test::ShapesScreenFixture {
 protected:
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  void clickPlay() {
    const ofVec2f p = middle("menu", "play");
    game->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    game->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  void giveWayWhileHeld(Way way, HeldPointer held);
};

void AmusingShapesHeldInput::giveWayWhileHeld(Way way, HeldPointer held) {
  const auto& g = game->game();
  ASSERT_TRUE(rests("menu"));
  const std::string mode = g.gameMode();
  const int shows = count("show_pause");
  if (way == Way::PlayBegunFromTheMenu) {
    held.press(middle("menu", "level"));
    frame();
    tap(middle("menu", "play"));
    ASSERT_TRUE(rests("game")) << "the knob is still held";
    // Slides onto a cover and lifts beside it.
    const ofVec2f at = middle("covers", g.covers().front().object->getName());
    held.move(at);
    frame();
    held.move(at + ofVec2f(40, 0));
    frame();
    held.lift(at + ofVec2f(40, 0));
    frame();
    EXPECT_EQ(middle("covers", g.covers().front().object->getName()), at) << "a cover taken";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(rests("menu"));
    EXPECT_EQ(g.gameMode(), mode);
  } else {
    tap(middle("menu", "play"));
    ASSERT_TRUE(rests("game"));
    if (way == Way::LastLevelOver) {
      for (int level = 0; level < 10 && g.state() == ShapesState::Play; ++level) {
        if (g.levels().size() == 1) {  // the last level: the list holds those left
          held.press({20, 1060});
          frame();
        }
        winLevel();
        ASSERT_TRUE(until([&] { return g.phase() == ShapesPhase::Placing || g.state() == ShapesState::Menu; }));
        if (g.phase() == ShapesPhase::Placing) {
          ASSERT_TRUE(rests("game"));
        }
      }
    } else {
      const ofVec2f at = middle("covers", g.covers().front().object->getName());
      held.press(at);
      frame();
      ASSERT_TRUE(g.coverHeld());
      EXPECT_TRUE(game->handlesExit());
    }
    ASSERT_TRUE(until([&] { return g.menuReady(); }));
    // Across the knob and up on the play button.
    const ofVec2f knob = middle("menu", "level");
    for (ofVec2f at : {knob, knob + ofVec2f(0, 200), middle("menu", "play")}) {
      held.move(at);
      frame();
    }
    held.lift(middle("menu", "play"));
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(g.state(), ShapesState::Menu) << "play began";
    EXPECT_EQ(count("show_pause"), shows + 1);
    EXPECT_EQ(g.gameMode(), mode) << "the knob moved";
  }
  // The next press acts, the mouse's too.
  ASSERT_TRUE(rests("menu"));
  EXPECT_EQ(game->activeTouches(), 0);
  clickPlay();
  EXPECT_TRUE(until([&] { return g.state() == ShapesState::Play; })) << "the next click on play";
}

TEST_F(AmusingShapesHeldInput, APointerHeldWhileTheScreenGivesWayActsNotOnTheNewOne) {
  const struct {
    const char* what;
    Way way;
  } ways[] = {
      {"the menu back by exit while a cover is held", Way::ExitDuringPlay},
      {"the menu back after the last level while a finger lies on the table", Way::LastLevelOver},
      {"play begun while another pointer holds the mode knob", Way::PlayBegunFromTheMenu},
  };
  for (const auto& way : ways) {
    for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
      HeldPointer held = pointer(kind);
      SCOPED_TRACE(std::string(way.what) + ", " + held.name());
      giveWayWhileHeld(way.way, held);
      if (game->game().state() == ShapesState::Play && game->handlesExit()) rests("menu");
    }
  }
}

}  // namespace
