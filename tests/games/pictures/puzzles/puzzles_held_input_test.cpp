// A press belongs to the screen it pressed: a finger or the mouse held while
// the puzzles' screen gives way to another of its screens (the menu back by
// "exit" during a game, a game begun from the menu, the delete question
// opened by the press itself) acts on the new one neither by its moves nor
// by its release; the next press acts as always. The whole screen, on a
// working folder of its own holding the sample store.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/pictures/puzzles/Puzzles.h"
#include "platform/folders/WorkFolder.h"
#include "tests/games/pictures/puzzles/PuzzlesFixture.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/HeldPointer.h"
#include "tests/support/TempFolder.h"

namespace {

using pictures::puzzles::CarouselManager;
using pictures::puzzles::Puzzles;
using pictures::puzzles::PuzzlesScreen;
using pictures::puzzles::RemoveButton;
using test_support::HeldPointer;

enum class Way { ExitDuringTheGame, GameBegunFromTheMenu, QuestionOpenedByThePress };

class PuzzlesHeldInput : public test_support::GameScreenFixture<Puzzles> {
 protected:
  PuzzlesHeldInput() : GameScreenFixture(60, 3000) {}
  void SetUp() override {
    environment.set("TESMIRA_PROGRAMDATA", base.path());
    std::filesystem::create_directories(getWorkFolderPath());
    puzzles_test::seedStore(getWorkFolderPath());
    start(9);
    openScreen();
  }
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  const pictures::puzzles::PuzzlesCore& core() const { return game->game(); }
  bool rests(const std::string& state) {
    return until([&] { return game->reportedRest() == state; });
  }
  // The picture named in the working folder's store.
  bool stored(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(getWorkFolderPath()) / "Puzzles" / "images" / name);
  }
  void giveWayWhileHeld(Way way, HeldPointer held);

  TempFolder base;
  test_support::EnvironmentGuard environment;
};

void PuzzlesHeldInput::giveWayWhileHeld(Way way, HeldPointer held) {
  ASSERT_TRUE(rests("menu"));
  const int shows = count("show_pause");
  const int level = core().level();
  if (way == Way::QuestionOpenedByThePress) {
    tap(centre(object("main_menu", "button_add_image")));
    ASSERT_TRUE(rests("add image"));
    const RemoveButton& remove = CarouselManager::getInstance().findTile(2)->removeButton();
    const ofVec2f spot(remove.x + remove.originX, remove.y + remove.originY);
    held.press(spot);
    frame();
    ASSERT_EQ(core().deleteDialogTarget(), 1) << "the press asks";
    // The answers grow in (the row may still hold the press).
    ASSERT_TRUE(until([&] { return object("add", "yes_del")->getScale().x >= 1 && core().runningAnimations().empty(); }));
    const ofVec2f yes = centre(object("add", "yes_del"));
    held.move(yes);
    frame();
    held.lift(yes);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(stored("Зима.png")) << "deleted by the press that asked";
    EXPECT_EQ(core().deleteDialogTarget(), 1) << "the question closed";
    ASSERT_TRUE(until([&] { return core().atRest(); })) << "the picture row still holds the press";
    // The next tap answers.
    tap(centre(object("add", "no_del")));
    ASSERT_TRUE(rests("add image"));
    EXPECT_EQ(core().deleteDialogTarget(), 0);
    EXPECT_TRUE(stored("Зима.png"));
    tap(centre(object("add", "button_exit")));
  } else if (way == Way::GameBegunFromTheMenu) {
    const ofVec2f onRow(764, 245);
    held.press(onRow);
    frame();
    tap(centre(object("main_menu", "play")));
    ASSERT_TRUE(rests("game"));
    const bool hint = core().board().hintValue() > 0.5f;
    const ofVec2f button = centre(object("game", "button_hint"));
    held.move(button);
    frame();
    held.lift(button);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_EQ(core().board().hintValue() > 0.5f, hint) << "the hint button took a pointer pressed on the menu";
    EXPECT_TRUE(game->handlesExit());
  } else {
    tap(centre(object("main_menu", "play")));
    ASSERT_TRUE(rests("game"));
    const ofVec2f piece = core().board().pieces().front().centre();
    held.press(piece);
    frame();
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(rests("menu"));
    // Across the level choice and up on the play button.
    for (ofVec2f at : {centre(object("main_menu", "level_selector_hard")), centre(object("main_menu", "play"))}) {
      held.move(at);
      frame();
    }
    held.lift(centre(object("main_menu", "play")));
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(core().screen(), PuzzlesScreen::Menu) << "a game began";
    EXPECT_EQ(count("show_pause"), shows + 1);
    EXPECT_EQ(core().level(), level) << "the level changed";
  }
  // The next tap acts.
  ASSERT_TRUE(rests("menu"));
  tap(centre(object("main_menu", "play")));
  EXPECT_TRUE(rests("game")) << "the next tap on play";
}

TEST_F(PuzzlesHeldInput, APointerHeldWhileTheScreenGivesWayActsNotOnTheNewOne) {
  const struct {
    const char* what;
    Way way;
  } ways[] = {
      {"the menu back by exit while a piece is held", Way::ExitDuringTheGame},
      {"a game begun while another pointer holds the picture row", Way::GameBegunFromTheMenu},
      {"the delete question opened by the press on a remove button", Way::QuestionOpenedByThePress},
  };
  for (const auto& way : ways) {
    for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
      HeldPointer held = pointer(kind);
      SCOPED_TRACE(std::string(way.what) + ", " + held.name());
      giveWayWhileHeld(way.way, held);
      if (core().screen() == PuzzlesScreen::Game && game->handlesExit()) rests("menu");
    }
  }
}

}  // namespace
