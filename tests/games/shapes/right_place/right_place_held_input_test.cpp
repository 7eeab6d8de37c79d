// A press belongs to the screen it pressed: a finger or the mouse held while
// the right-place game gives way to another of its screens (the menu back by
// "exit" during play or after the well-done screen, a level begun from the
// menu) acts on the new one neither by its moves nor by its release; the
// next press acts as always.

#include <string>

#include "tests/games/shapes/right_place/RightPlaceFixture.h"
#include "tests/support/HeldPointer.h"

using namespace shapes::right_place;

namespace {

using right_place_test::RightPlaceScreen;
using test_support::HeldPointer;

enum class Way { ExitDuringPlay, WellDoneOver, LevelBegunFromTheMenu };

class RightPlaceHeldInput : public RightPlaceScreen {
 protected:
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  void giveWayWhileHeld(Way way, HeldPointer held);
};

void RightPlaceHeldInput::giveWayWhileHeld(Way way, HeldPointer held) {
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  const int level = core().menu().level();
  const int shows = count("show_pause");
  auto& items = core().board().items();
  if (way == Way::LevelBegunFromTheMenu) {
    held.press(centre(object("menu", "pip")));
    frame();
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
    // Slides onto an item and lifts beside it: items take only presses, and
    // the switch is gone with the menu.
    const ofVec3f c = items.front()->centre();
    const ofVec3f before = items.front()->position;
    held.move({c.x, c.y});
    frame();
    held.move({c.x + 60, c.y});
    frame();
    held.lift({c.x + 60, c.y});
    frame();
    EXPECT_EQ(items.front()->position, before);
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; })) << "the switch is still held";
  } else {
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
    if (way == Way::WellDoneOver) {
      held.press({960, 1000});  // on the picture, on no item
      frame();
      for (const auto& item : items) {
        const ofVec3f c = item->centre();
        drag(ofVec2f(c.x, c.y), baseCentre(object("places", item->type())));
      }
      ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::WellDone; }));
    } else {
      const ofVec3f c = items.front()->centre();
      held.press({c.x, c.y});
      frame();
      ASSERT_FALSE(items.front()->touches().empty());
      EXPECT_TRUE(game->handlesExit());
    }
    ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Menu; }));
    // Across the switch and up on the play button.
    const ofVec2f pip = centre(object("menu", "pip"));
    for (ofVec2f at : {pip, pip + ofVec2f(0, 225), centre(object("menu", "play"))}) {
      held.move(at);
      frame();
    }
    held.lift(centre(object("menu", "play")));
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(core().state(), RightPlaceState::Menu) << "a level began";
    EXPECT_EQ(count("show_pause"), shows + 1);
    EXPECT_EQ(core().menu().level(), level) << "the switch moved";
    EXPECT_TRUE(items.front()->touches().empty()) << "an item is held for ever";
  }
  // The next tap acts.
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  tap(centre(object("menu", "play")));
  EXPECT_TRUE(until([&] { return core().state() == RightPlaceState::Play; })) << "the next tap on play";
}

TEST_F(RightPlaceHeldInput, APointerHeldWhileTheScreenGivesWayActsNotOnTheNewOne) {
  const struct {
    const char* what;
    Way way;
  } ways[] = {
      {"the menu back by exit while an item is held", Way::ExitDuringPlay},
      {"the menu back after the well-done screen while a finger lies on the picture", Way::WellDoneOver},
      {"a level begun while another pointer holds the level switch", Way::LevelBegunFromTheMenu},
  };
  for (const auto& way : ways) {
    for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
      HeldPointer held = pointer(kind);
      SCOPED_TRACE(std::string(way.what) + ", " + held.name());
      giveWayWhileHeld(way.way, held);
      if (core().state() != RightPlaceState::Menu && game->handlesExit()) {
        until([&] { return game->reportedRest() == "menu"; });
      }
    }
  }
}

}  // namespace
