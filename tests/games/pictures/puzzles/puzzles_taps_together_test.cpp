// The picture puzzles' controls tapped as a child taps them, headless on the
// sample store: two controls that take the screen away tapped together (two
// fingers 30 ms apart) act once, the first, and the other starts nothing
// later; a stroke, a piece or the crop window dragged onto a control and
// lifted there presses nothing; a finger held on play for three seconds,
// trembling by a pixel, starts the game on its lift.

#include <filesystem>
#include <string>
#include <vector>

#include "PuzzlesFixture.h"
#include "games/pictures/puzzles/RemoveButton.h"
#include "games/pictures/puzzles/Tile.h"
#include "ofEvents.h"
#include "tests/support/ChildTaps.h"

namespace puzzles_test {
namespace {

class PuzzlesTapsTest : public PuzzlesFixture {
 protected:
  // The application's part: "exit" asks the game, which takes it (in the
  // game) or lets the application close it.
  void SetUp() override {
    PuzzlesFixture::SetUp();
    application = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      if (m.message == "exit" && game && !game->handlesExit()) closed = true;
    });
  }
  void restart() {
    game.reset();
    scene.reset();
    closed = false;
    std::filesystem::remove_all(std::filesystem::path(work.path()) / "Puzzles");
    SetUp();
    ASSERT_TRUE(settle());
  }
  // Two fingers on `a` and `b`, the second `apart` frames after the first,
  // each lifted five frames (80 ms at 60 a second) after it went down.
  void tapTogether(ofVec2f a, ofVec2f b, int apart = 2) {
    game->pointerDown(static_cast<int>(a.x), static_cast<int>(a.y), 2001);
    for (int f = 1; f <= apart + 5; ++f) {
      frame();
      if (f == apart) game->pointerDown(static_cast<int>(b.x), static_cast<int>(b.y), 2002);
      if (f == 5) game->pointerUp(static_cast<int>(a.x), static_cast<int>(a.y), 2001);
      if (f == apart + 5) game->pointerUp(static_cast<int>(b.x), static_cast<int>(b.y), 2002);
    }
  }
  // One finger from `from` to `to` in small steps, lifted there.
  void stroke(ofVec2f from, ofVec2f to, int id = 2003) {
    game->pointerDown(static_cast<int>(from.x), static_cast<int>(from.y), id);
    frame();
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
      const ofVec2f p = from + (to - from) * (static_cast<float>(i) / steps);
      game->pointerMoved(static_cast<int>(p.x), static_cast<int>(p.y), id);
      frame();
    }
    game->pointerUp(static_cast<int>(to.x), static_cast<int>(to.y), id);
  }
  void enterAddScreen() {
    ASSERT_TRUE(settle());
    tapButton("main_menu", "button_add_image");
    ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::AddImage && game->atRest(); }));
  }
  // Where the remove button of the tile with this key lies.
  ofVec2f removeOf(int key) {
    const RemoveButton& remove = carousel().findTile(key)->removeButton();
    return ofVec2f(remove.x + remove.originX, remove.y + remove.originY);
  }
  bool stored(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(work.path()) / "Puzzles" / "images" / name);
  }
  // Frames until the game rests (or the application closed it), and three
  // seconds more: nothing may act later.
  void runOut() {
    until([&] { return closed || game->atRest(); });
    for (int i = 0; i < 180 && !closed; ++i) frame();
  }

  ofEventListener application;
  bool closed = false;
};

TEST_F(PuzzlesTapsTest, TwoMenuButtonsTappedTogetherActOnceTheFirst) {
  enum class Then { Game, Closed, AddScreen };
  const struct Row {
    const char *first, *second;
    Then then;
  } rows[] = {
      {"play", "exit", Then::Game},
      {"exit", "play", Then::Closed},
      {"button_add_image", "exit", Then::AddScreen},
      {"exit", "button_add_image", Then::Closed},
      {"play", "button_add_image", Then::Game},
      {"button_add_image", "play", Then::AddScreen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " then " + row.second);
    ASSERT_NO_FATAL_FAILURE(restart());
    tapTogether(centreOf("main_menu", row.first), centreOf("main_menu", row.second));
    runOut();
    switch (row.then) {
      case Then::Game:
        EXPECT_FALSE(closed);
        EXPECT_EQ(game->screen(), PuzzlesScreen::Game);
        break;
      case Then::AddScreen:
        EXPECT_FALSE(closed);
        EXPECT_EQ(game->screen(), PuzzlesScreen::AddImage);
        break;
      case Then::Closed:
        EXPECT_TRUE(closed);
        EXPECT_EQ(game->screen(), PuzzlesScreen::Menu);
        break;
    }
  }
}

TEST_F(PuzzlesTapsTest, TheAddScreensExitAndAddTappedTogetherActOnceTheFirst) {
  for (bool exitFirst : {true, false}) {
    SCOPED_TRACE(exitFirst ? "exit then add" : "add then exit");
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(enterAddScreen());
    const ofVec2f exit = centreOf("add", "button_exit"), add = centreOf("add", "button_add_image");
    bool dialog = false;
    tapTogether(exitFirst ? exit : add, exitFirst ? add : exit);
    for (int i = 0; i < 240; ++i) {
      frame();
      dialog = game->takeDialogRequest() || dialog;
    }
    EXPECT_EQ(dialog, !exitFirst) << "the file dialog";
    EXPECT_EQ(game->screen(), exitFirst ? PuzzlesScreen::Menu : PuzzlesScreen::AddImage);
  }
}

// "No" and "yes" tapped together: "no" closes the question and nothing is
// deleted; a remove button pressed right after (the next question, for
// another picture) is not answered by the "yes" tapped for the first.
TEST_F(PuzzlesTapsTest, TheQuestionsAnswersTappedTogetherAnswerOnce) {
  ASSERT_NO_FATAL_FAILURE(enterAddScreen());
  game->pointerDown(static_cast<int>(removeOf(2).x), static_cast<int>(removeOf(2).y), 2000);
  game->pointerUp(static_cast<int>(removeOf(2).x), static_cast<int>(removeOf(2).y), 2000);
  ASSERT_TRUE(until([&] {
    return object("add", "yes_del")->getScale().x == 1 && object("add", "no_del")->getScale().x == 1 &&
           game->runningAnimations().empty();
  }));
  ASSERT_EQ(game->pendingDeleteName(), L"Зима.png");
  tapTogether(centreOf("add", "no_del"), centreOf("add", "yes_del"));
  ASSERT_TRUE(until([&] { return game->deleteDialogTarget() == 0; }));
  // The next picture's remove button, at once.
  game->pointerDown(static_cast<int>(removeOf(3).x), static_cast<int>(removeOf(3).y), 2004);
  game->pointerUp(static_cast<int>(removeOf(3).x), static_cast<int>(removeOf(3).y), 2004);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_TRUE(stored("Зима.png"));
  EXPECT_TRUE(stored("Луг.png")) << "deleted by the yes tapped for another picture";
  EXPECT_EQ(game->deleteDialogTarget(), 1) << "the second question stands unanswered";
  EXPECT_EQ(game->pendingDeleteName(), L"Луг.png");
}

// A control acts for a tap made on it: strokes that begin elsewhere (on the
// picture row, the background, another button, a level) and lift on a
// control press nothing there.
TEST_F(PuzzlesTapsTest, AStrokeLiftedOnAMenuButtonPressesNothing) {
  const struct Row {
    const char* what;
    ofVec2f from;
    const char* onto;
  } rows[] = {
      {"from the picture row onto exit", ofVec2f(764, 245), "exit"},
      {"from the background onto exit", ofVec2f(1300, 600), "exit"},
      {"from play onto exit", ofVec2f(0, 0), "exit"},
      {"from the picture row onto play", ofVec2f(764, 245), "play"},
      {"from a level onto the add button", ofVec2f(-1, -1), "button_add_image"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_NO_FATAL_FAILURE(restart());
    const int level = game->level();
    const std::wstring selected = carousel().selectedFileName;
    ofVec2f from = row.from;
    if (from == ofVec2f(0, 0)) from = centreOf("main_menu", "play");
    if (from == ofVec2f(-1, -1)) from = centreOf("main_menu", "level_selector_hard");
    stroke(from, centreOf("main_menu", row.onto));
    runOut();
    EXPECT_FALSE(closed) << "the game closed";
    EXPECT_EQ(game->screen(), PuzzlesScreen::Menu);
    EXPECT_EQ(game->level(), level);
    EXPECT_EQ(carousel().selectedFileName, selected);
  }
}

TEST_F(PuzzlesTapsTest, APieceDraggedOntoTheHintButtonSwitchesNoHint) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const float hint = game->board().hintValue();
  PuzzlePiece& piece = game->board().pieces().front();
  stroke(piece.centre(), centreOf("game", "button_hint"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->board().hintValue() > 0.5f, hint > 0.5f) << "the hint switched by a piece lifted on it";
  // A tap on it still switches it.
  tap(centreOf("game", "button_hint"));
  ASSERT_TRUE(settle());
  EXPECT_NE(game->board().hintValue() > 0.5f, hint > 0.5f);
}

TEST_F(PuzzlesTapsTest, TheCropWindowSlidOntoTheExitButtonLeavesNothing) {
  ASSERT_NO_FATAL_FAILURE(enterAddScreen());
  stroke(ofVec2f(900, 300), centreOf("add", "button_exit"));
  runOut();
  EXPECT_EQ(game->screen(), PuzzlesScreen::AddImage);
  EXPECT_FALSE(game->takeDialogRequest());
}

// Three seconds on play, a pixel's move every 100 to 300 ms, lifted a pixel
// off: the game starts, once.
TEST_F(PuzzlesTapsTest, AFingerHeldTremblingOnPlayStartsTheGameOnItsLift) {
  ASSERT_TRUE(settle());
  const ofVec2f play = centreOf("main_menu", "play");
  game->pointerDown(static_cast<int>(play.x), static_cast<int>(play.y), 2005);
  test_support::holdTrembling(play, 60, [&] { frame(); }, [&](ofVec2f p) {
    game->pointerMoved(static_cast<int>(p.x), static_cast<int>(p.y), 2005);
  });
  game->pointerUp(static_cast<int>(play.x) + 1, static_cast<int>(play.y), 2005);
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Game && game->atRest(); }));
  EXPECT_TRUE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(game->screen(), PuzzlesScreen::Menu) << "the held press acted twice";
}

}  // namespace
}  // namespace puzzles_test
