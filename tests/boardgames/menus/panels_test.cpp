// The in-game menu and the history panel on the generated chess scene:
// mirrored and turned geometry, the words and their sides, undo spent once,
// move help at once, dimmed lines refused, a fresh line order per open; the
// move list's scrolling and selection with fixed font metrics.

#include <set>

#include "MenuTestSupport.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "ofxFTGLFont.h"

using boardgames::GameMenu;
using boardgames::HistoryList;
using boardgames::HistoryMenu;
using boardgames::MENU_HIDDEN;
using boardgames::MENU_SHOWN;

namespace {

// Every text's box is 20 pixels high and 10 per character wide, its top 20
// above the baseline.
class FixedFont : public ofxFTGLFont {
 public:
  ofRectangle getStringBoundingBox(const std::wstring& text, float x, float y) override {
    return ofRectangle(x, y - 20, 10.0f * text.size(), 20);
  }
  // Left empty because these tests use only the measurements, so no glyphs are needed.
  void drawString(const std::wstring&, float, float) override {}
};

// Both panels sit on one scene and are updated together, so a test can drive either of them with
// the same waiting helpers.
class Panels : public menu_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so without this check the
    // panels would be set up on a scene that may not be ready.
    if (HasFatalFailure()) return;
    game.setup(scene.get());
    history.setup(scene.get());
    perFrame = [this] {
      game.update();
      history.update();
    };
  }
  // Where a tap lands on an object of the layer as it is drawn now (the
  // mirrored menu button is drawn at x 72; turned menus take turned points).
  ofVec2f drawnCentre(boardgames::PanelMenu& menu, const std::string& layer, const std::string& name) {
    ofVec2f c = centre(layer, name);
    // The shift is measured on the unturned layer, so it comes before the turn; done after it, the
    // point would move the wrong way. A turned point at (1820, 980) is tapped at (100, 100).
    if (name == "menu" && menu.mirrored()) c.x += 72 - object(layer, name)->getPosition().x;
    if (menu.rotated) c = ofVec2f(1920 - c.x, 1080 - c.y);
    return c;
  }
  void tapGame(const std::string& name) {
    ofVec2f c = drawnCentre(game, "game_menu", name);
    game.mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  // Brings up the menu button, lets it come to rest and taps it, then waits for the panel and lets
  // its lines settle so that positions can be read. The ASSERT ends only this helper on failure;
  // the calling test goes on.
  void openGame() {
    game.showMenuButton();
    settle();
    tapGame("menu");
    ASSERT_TRUE(until([&] { return game.getState() == MENU_SHOWN; }));
    settle();
  }

  GameMenu game;
  HistoryMenu history;
};

// A left-hand menu that is also turned expects the same numbers as a right-hand one: its panel
// edge at 1245 lands at 1920 - 1245 = 675 on the screen, which is the left side already. In both
// layouts a caption stands 147 to the right of its line (220 - 73 and 1447 - 1300).
TEST_F(Panels, MirroredAndRightHandGeometry) {
  struct Case {
    bool left, rotated;
    float panelX, lineX, captionX, backTurn;
  };
  for (const Case& c : {Case{true, false, 0, 73, 220, 180}, Case{false, false, 1245, 1300, 1447, 0},
                        Case{true, true, 1245, 1300, 1447, 0}}) {
    SCOPED_TRACE(std::to_string(c.left) + std::to_string(c.rotated));
    game.left = c.left;
    game.rotated = c.rotated;
    openGame();
    EXPECT_EQ(game.panelX(), c.panelX);
    EXPECT_NEAR(game.backgroundAlpha, 220, 1);
    for (const char* line : {"undo_move", "draw", "resign", "restart", "help", "exit", "back"}) {
      EXPECT_NEAR(object("game_menu", line)->getPosition().x, c.lineX, 0.5) << line;
      EXPECT_NEAR(object("game_menu", std::string(line) + "_text")->getPosition().x, c.captionX, 0.5) << line;
    }
    EXPECT_EQ(object("game_menu", "back")->getTargetRotation().z, c.backTurn);
    // Each round has to end hidden, because the next one opens the panel with the menu button,
    // which does nothing while the panel is open.
    tapGame("back");
    ASSERT_TRUE(until([&] { return game.getState() == MENU_HIDDEN; }));
    settle();
  }
}

// Resign, draw and undo carry the side, while restart and exit ignore the side and add "_vertical"
// when the menu is turned.
TEST_F(Panels, WordsCarryTheSideAndTheTurn) {
  struct Case {
    bool left, rotated;
    const char* line;
    const char* word;  // "" : closes without a word
  };
  const Case cases[] = {
      {true, false, "resign", "show_resign_dialog_left"}, {false, false, "resign", "show_resign_dialog_right"},
      {true, false, "draw", "show_draw_dialog_left"},     {false, true, "draw", "show_draw_dialog_right"},
      {false, false, "restart", "show_restart_dialog"},   {true, true, "restart", "show_restart_dialog_vertical"},
      {false, false, "exit", "show_exit_dialog"},         {false, true, "exit", "show_exit_dialog_vertical"},
      {true, false, "undo_move", "undo_move_left"},       {false, false, "back", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" ") + std::to_string(c.left) + std::to_string(c.rotated));
    game.left = c.left;
    game.rotated = c.rotated;
    // An undo that has been used stays locked on later openings, so it is unlocked before the
    // panel opens.
    game.lockUndo(false);
    menu_test::Words words(game.actionEvent);
    openGame();
    tapGame(c.line);
    ASSERT_TRUE(until([&] { return game.getState() == boardgames::MENU_HIDING; }));
    EXPECT_TRUE(words.heard.empty());  // only once the panel has closed
    ASSERT_TRUE(until([&] { return game.getState() == MENU_HIDDEN; }));
    // An empty word in the table stands for an empty list, not for a list holding one empty word,
    // so "back" must raise nothing at all.
    EXPECT_EQ(words.heard, c.word[0] ? std::vector<std::string>{c.word} : std::vector<std::string>{});
    settle();
  }
}

TEST_F(Panels, TurnedTapActsWhereTheTurnedPointLies) {
  // A tap at (100, 100) on a turned menu acts as (1820, 980) on an unturned one.
  game.rotated = true;
  openGame();
  ofxInteractiveObject* back = object("game_menu", "back");
  // The position is the top left corner, so half the size is taken off to put the button's centre
  // on (1820, 980).
  back->setPosition(1820 - back->getSize().x / 2, 980 - back->getSize().y / 2, 0);
  back->setTargetPosition(back->getPosition(), true);
  // The menu turns the tap into (1920 - 100, 1080 - 100) = (1820, 980), the centre of "back".
  game.mouseReleased(100, 100);
  EXPECT_TRUE(game.isAnimating("back_click"));
  game.mouseReleased(1820, 980);
  // The second tap acts as (100, 100), so the count stays at the one pulse already running.
  EXPECT_EQ(game.runningCount("back_click"), 1u);
}

TEST_F(Panels, UndoIsSpentOnceHelpActsAtOnceDimmedLinesAreRefused) {
  menu_test::Words words(game.actionEvent);
  game.lockUndo(false);
  openGame();
  EXPECT_EQ(object("game_menu", "undo_move")->getTargetColor().a, 255);
  tapGame("undo_move");
  ASSERT_TRUE(until([&] { return game.getState() == MENU_HIDDEN; }));
  // No side was set in this test, so the word shows that the right hand is the default.
  EXPECT_EQ(words.heard, std::vector<std::string>{"undo_move_right"});
  settle();
  openGame();
  // Nothing locks the undo here by hand: using it once was enough, and the next opening shows it
  // dimmed at 99 instead of 255.
  EXPECT_EQ(object("game_menu", "undo_move")->getTargetColor().a, 99);
  tapGame("undo_move");  // pulses, raises nothing, stays open
  ASSERT_TRUE(until([&] { return !game.isAnimating("undo_move_click"); }));
  EXPECT_EQ(game.getState(), MENU_SHOWN);

  // The content starts with help lit: the first tap turns it off.
  for (const char* expected : {"disableMoveHelp", "enableMoveHelp"}) {
    tapGame("help");
    ASSERT_TRUE(until([&] { return !game.isAnimating("help_click"); }));
    // Help raises its word as its pulse ends, with the panel still open, whereas the other lines
    // wait until the panel has closed.
    EXPECT_EQ(words.heard.back(), expected);
    EXPECT_EQ(game.getState(), MENU_SHOWN);
  }
  // Two taps bring the switch back to where it began, so help is lit again.
  EXPECT_EQ(object("game_menu", "help")->getTargetColor().a, 255);

  game.setResignLineDimmed(true);
  game.setDrawLineDimmed(true);
  settle();
  for (const char* line : {"resign", "draw"}) {
    tapGame(line);
    // A dimmed line still pulses when tapped, so the refusal shows only in what follows the pulse:
    // the panel stays open and no word is added.
    EXPECT_TRUE(game.isAnimating(std::string(line) + "_click"));
    ASSERT_TRUE(until([&] { return !game.isAnimating(std::string(line) + "_click"); }));
    EXPECT_EQ(game.getState(), MENU_SHOWN) << line;
  }
  // The three words are the undo and the two help switches; the dimmed undo, resign and draw taps
  // added none.
  EXPECT_EQ(words.heard.size(), 3u);
}

TEST_F(Panels, MenuButtonOnlyWhenHiddenAndEveryOpenShufflesAgain) {
  openGame();
  tapGame("menu");  // open: the button does nothing
  EXPECT_FALSE(game.isAnimating("menu_click"));
  std::set<std::string> lastLines;
  for (int open = 0; open < 8; ++open) {
    tapGame("back");
    ASSERT_TRUE(until([&] { return game.getState() == MENU_HIDDEN; }));
    settle();
    tapGame("menu");
    // The animation has to be running before its target is asked for, as the target tells which
    // line was given the last place in this opening.
    ASSERT_TRUE(until([&] { return game.isAnimating("show_game_menu_line7"); }));
    ASSERT_NE(game.targetOf("show_game_menu_line7"), nullptr);
    lastLines.insert(game.targetOf("show_game_menu_line7")->getName());
    // The panel is shown when whichever line got template 7 has arrived.
    ASSERT_TRUE(until([&] { return !game.isAnimating("show_game_menu_line7"); }));
    EXPECT_EQ(game.getState(), MENU_SHOWN);
    settle();
  }
  // The bound is loose because the order is random. If all seven lines were equally likely to come
  // last, eight openings would give fewer than three different ones about once in a thousand runs.
  EXPECT_GE(lastLines.size(), 3u);
}

TEST_F(Panels, HistoryPanelSavesAfterClosingAndBackRaisesNothing) {
  HistoryList list;
  list.setFont(std::make_unique<FixedFont>());
  list.setup(ofRectangle(63, 140, 520, 645));
  history.list = &list;
  menu_test::Words words(history.actionEvent);
  // The order matters: "back" goes first, so the check for an empty list in the "save" round also
  // proves that closing with "back" raised nothing.
  for (const char* line : {"back", "save"}) {
    history.showMenuButton();
    settle();
    ofVec2f m = drawnCentre(history, "history_menu", "menu");
    history.mouseReleased(static_cast<int>(m.x), static_cast<int>(m.y));
    ASSERT_TRUE(until([&] { return history.getState() == MENU_SHOWN; }));
    settle();
    ofVec2f c = drawnCentre(history, "history_menu", line);
    history.mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y));
    ASSERT_TRUE(until([&] { return history.getState() == boardgames::MENU_HIDING; }));
    EXPECT_TRUE(words.heard.empty());
    ASSERT_TRUE(until([&] { return history.getState() == MENU_HIDDEN; }));
    settle();
  }
  EXPECT_EQ(words.heard, std::vector<std::string>{"save_history"});
}

// The text is the same in every entry because these tests depend on how many moves there are, not
// on what they say.
std::vector<std::wstring> moves(int n) {
  std::vector<std::wstring> list;
  for (int i = 0; i < n; ++i) list.push_back(L"e2-e4");
  return list;
}

class MoveList : public ::testing::Test {
 protected:
  void SetUp() override {
    list.setFont(std::make_unique<FixedFont>());
    list.setup(ofRectangle(63, 140, 520, 645));
    ofAddListener(list.moveSelected, this, &MoveList::on);
  }
  // Takes the same arguments as the call that added the listener, so that the event keeps no
  // pointer to a fixture about to be destroyed.
  void TearDown() override { ofRemoveListener(list.moveSelected, this, &MoveList::on); }
  void on(int& index) { selected.push_back(index); }
  HistoryList list;
  std::vector<int> selected;
};

// The height is 65 per row, with the longer column setting the rows, and the scroll is 645 minus
// that height, or 0 when everything fits: 20 rows give 1300 and 645 - 1300 = -655. Half moves
// count across the columns, so 20 and 19 entries end at index 38.
TEST_F(MoveList, SetMovesScrollsToTheEndAndSelectsTheLastHalfMove) {
  struct Case {
    int left, right;
    float contentHeight, targetScroll;
    int selectedIndex;
  };
  for (const Case& c :
       {Case{10, 10, 650, -5, 19}, Case{5, 5, 325, 0, 9}, Case{5, 4, 325, 0, 8}, Case{20, 19, 1300, -655, 38}}) {
    list.setup(ofRectangle(63, 140, 520, 645));
    list.setMoves(moves(c.left), moves(c.right));
    EXPECT_FLOAT_EQ(list.contentHeight, c.contentHeight) << c.left;
    EXPECT_FLOAT_EQ(list.targetScroll, c.targetScroll) << c.left;
    EXPECT_EQ(list.selectedIndex, c.selectedIndex) << c.left;
  }
}

TEST_F(MoveList, DragsClampAndTapsSelectOnlyWithoutADrag) {
  list.setMoves(moves(20), moves(19));  // 1300 high: scrolls between -655 and 0
  // Setting the moves scrolled to the end, so both the shown and the wanted scroll are put back to
  // the top by hand.
  list.targetScroll = list.scroll = 0;
  list.press(200, 400);
  list.drag(200, 500);  // down at the top: stays 0
  EXPECT_FLOAT_EQ(list.targetScroll, 0);
  // Each stroke travels 500 pixels up, 1500 in all, which is well past the 655 available, so the
  // lower limit is reached.
  for (int stroke = 0; stroke < 3; ++stroke) {
    list.press(200, 700);
    for (int y = 600; y >= 200; y -= 100) list.drag(200, y);
  }
  EXPECT_FLOAT_EQ(list.targetScroll, -655);
  list.tap(200, 400);  // after a drag: nothing
  EXPECT_TRUE(selected.empty());

  // Rows sit 65 apart; row i's left cell spans y 140 + 65 i + 20 - 35 .. +50.
  list.targetScroll = list.scroll = 0;
  // A new press starts a fresh gesture, so the earlier drag no longer blocks the tap.
  list.press(100, 160);
  list.tap(100, 160);
  list.press(400, 160 + 65 * 2);
  // Row 2 spans y 255 to 305 and the tap is at 290, in the right half, so the index is 2 * 2 + 1 =
  // 5.
  list.tap(400, 160 + 65 * 2);
  EXPECT_EQ(selected, (std::vector<int>{0, 5}));
  EXPECT_EQ(list.selectedIndex, 5);

  // Row 19 has no right entry: its right half selects nothing.
  list.setMoves(moves(20), moves(19));
  // No frames run in this test, so the shown scroll is moved to its goal directly.
  list.scroll = list.targetScroll;
  // With the scroll at -655 this comes to 735, inside row 19's span of 705 to 755 and inside the
  // visible band.
  const float row19 = 140 + 65 * 19 + 20 - 15 + list.scroll + 10;
  list.press(400, row19);
  list.tap(400, row19);
  EXPECT_EQ(selected.size(), 2u);
  list.press(100, row19);
  list.tap(100, row19);
  // Row 19's left entry has index 2 * 19 = 38.
  EXPECT_EQ(selected.back(), 38);
}

TEST_F(MoveList, ClipIsTheListBandTurnedWithThePanel) {
  ofRectangle straight = list.designClip(0, false);
  EXPECT_EQ(straight, ofRectangle(63, 139, 520, 645));  // design rows 139 to 784
  // A half turn swaps the margins: the left edge becomes 1920 - 63 - 520 = 1337 and the top 1080 -
  // 139 - 645 = 296, with the size unchanged.
  ofRectangle turned = list.designClip(0, true);
  EXPECT_EQ(turned, ofRectangle(1920 - 63 - 520, 1080 - 139 - 645, 520, 645));
  // The panel's x is added to the list's own left edge: 1245 + 63 = 1308.
  EXPECT_EQ(list.designClip(1245, false), ofRectangle(1308, 139, 520, 645));
}

}  // namespace
