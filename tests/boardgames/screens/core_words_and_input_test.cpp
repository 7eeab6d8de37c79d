// The action words of the menus and the dialog, and the routing of input in
// scene coordinates: what each word does, that resignation goes by the side
// of the asking menu, that a release during the dialog reaches only the
// dialog, that nothing happens before the scene has loaded, and which menus
// and panels take input in one- and two-player games. Also the history
// export: the path handed over from the dialog thread is written by the
// main loop.

#include "tests/boardgames/screens/core_session_support.h"

#include "boardgames/menus/ChessFsUtils.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "engines/chess/ChessEngine.h"
#include "lessons/menu/LearnMenu.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace core_test {
namespace {

using boardgames::MENU_HIDDEN;

// Drives a whole board game session through the Harness: action words, mouse releases and touches
// go in, frames are stepped, and the state of menus, dialog and board is read back. Each scenario
// builds its own Harness, so no menu state carries over, while the file dialog's answer is passed
// in the process environment and has to be unset again. Scenarios that need a running game call
// start and settle before the first word or tap. The export scenario crosses threads: PathAnswer
// waits for the dialog thread, and the frames stepped afterwards let the session write the file.
TEST(CoreWords, TheTableOfWords) {
  struct Case {
    const char* word;
    std::function<void(Harness&)> check;
  };
  const Case cases[] = {
      {"select_one_player",
       [](Harness& h) {
         EXPECT_GT(h->paramsMenu().backgroundAlpha, 0) << "the parameters menu fades in";
         EXPECT_TRUE(h->paramsMenu().onePlayer);
       }},
      {"select_two_player",
       [](Harness& h) {
         EXPECT_GT(h->paramsMenu().backgroundAlpha, 0);
         EXPECT_FALSE(h->paramsMenu().onePlayer);
       }},
      {"select_back_player_menu", [](Harness& h) { EXPECT_NE(h->playerMenu().getState(), MENU_HIDDEN); }},
      {"select_learn", [](Harness& h) { EXPECT_NE(h->chessLearnMenu()->state, lessons::LearnMenu::kHidden); }},
      {"disableMoveHelp", [](Harness& h) { EXPECT_FALSE(h->moveHelpEnabled()); }},
      {"show_exit_dialog_vertical",
       [](Harness& h) {
         EXPECT_NE(h->dialog().getState(), MENU_HIDDEN);
         EXPECT_EQ(h->dialog().dialogKind, boardgames::DIALOG_EXIT);
         EXPECT_TRUE(h->dialog().rotated);
       }},
      {"show_restart_dialog",
       [](Harness& h) {
         EXPECT_EQ(h->dialog().dialogKind, boardgames::DIALOG_RESTART);
         EXPECT_FALSE(h->dialog().rotated);
       }},
      {"save_history", [](Harness& h) { EXPECT_EQ(h.iconified, 1); }},
      {"no_exit_dialog_window", [](Harness& h) { EXPECT_EQ(h->screenState(), BoardGameSession::kMenus); }},
      {"words nobody knows", [](Harness& h) { EXPECT_EQ(h->dialog().getState(), MENU_HIDDEN); }},
  };
  // The save dialog that "save_history" asks for answers at once.
  setenv("TESMIRA_FILE_DIALOG_ANSWER", "cancel", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Harness h(BoardGameKind::Chess);
    h.settleMenus();
    h.word(c.word);
    h.frames(2);
    c.check(h);
    // Only disableMoveHelp may switch the help off, so the other words must leave it on. The
    // std::string makes this a comparison of text, not of pointers.
    if (std::string(c.word) != "disableMoveHelp") {
      EXPECT_TRUE(h->moveHelpEnabled());
    }
  }
  // The variable belongs to the whole process and would otherwise answer the dialogs of later
  // tests.
  unsetenv("TESMIRA_FILE_DIALOG_ANSWER");
}

// The side in the word is a side of the screen, and the vertical flag decides which player sits
// there. With two players, left is player 1, so the winner is 2; vertical, left is player 2, so
// the winner is 1. Names that are equal or contained in each other must not matter. Against the
// computer the right menu still resigns for player 1, so the winner is 2.
TEST(CoreWords, ResignationGoesByTheSideOfTheAskingMenu) {
  struct Case {
    const char* name;
    bool onePlayer, vertical;
    std::wstring player1, player2;
    const char* side;
    int winner;
  };
  const Case cases[] = {
      {"left, player 1 resigns", false, false, L"Аня", L"Боря", "left", 2},
      {"right, player 2 resigns", false, false, L"Аня", L"Боря", "right", 1},
      {"vertical: left is player 2", false, true, L"Аня", L"Боря", "left", 1},
      {"vertical: right is player 1", false, true, L"Аня", L"Боря", "right", 2},
      {"equal names", false, false, L"Аня", L"Аня", "right", 1},
      {"one name inside the other", false, false, L"Ан", L"Аня", "left", 2},
      {"against the computer", true, false, L"Аня", L"", "right", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = c.onePlayer, .vertical = c.vertical, .player1 = c.player1, .player2 = c.player2});
    ASSERT_TRUE(h.settle());
    h.word(std::string("show_resign_dialog_") + c.side);
    ASSERT_EQ(h->dialog().dialogKind, boardgames::DIALOG_RESIGN);
    EXPECT_EQ(h->dialog().suffix, c.side);
    // The loser is whoever is not the winner: for winner 2 this is player1, and the caption opens
    // with "Аня, ". The one-player caption names nobody.
    const std::wstring resigner = c.winner == 1 ? c.player2 : c.player1;
    EXPECT_EQ(h->gameScene().findObject("dialog_window", "caption")->getText(),
              c.onePlayer ? L"   ВЫ ХОТИТЕ СДАТЬСЯ?   " : resigner + L", ВЫ ХОТИТЕ СДАТЬСЯ?");
    ASSERT_TRUE(h.answerDialog("yes"));
    EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
    BoardHud& winner = c.winner == 1 ? h->hudPlayer1() : h->hudPlayer2();
    BoardHud& loser = c.winner == 1 ? h->hudPlayer2() : h->hudPlayer1();
    EXPECT_EQ(h.status(winner), BoardHud::Win);
    EXPECT_EQ(h.status(loser), BoardHud::None);
  }
  // An answer that names a player instead of a side resigns nobody.
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  h.word("yes_resign_dialog_window_Аня");
  EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
}

// One session goes through a draw, a replayed history entry, a restart and an exit, and the order
// matters: e2e4 gives the history its one entry, and d2d4 means that the exit leaves a game in
// progress.
TEST(CoreWords, DrawOfferRestartAndLeaving) {
  Harness h(BoardGameKind::Chess);
  h.start({.player1 = L"Аня", .player2 = L"Боря"});
  ASSERT_TRUE(h.settle());
  h.humanMove("e2e4");
  h.word("show_draw_dialog_left");
  EXPECT_EQ(h->dialog().dialogKind, boardgames::DIALOG_DRAW);
  // Player 1's (left) menu offers: player 2 is asked.
  ofxInteractiveObject* caption = h->gameScene().findObject("dialog_window", "caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getText(), L"Боря, ВЫ СОГЛАСНЫ НА НИЧЬЮ?");
  ASSERT_TRUE(h.answerDialog("yes"));
  EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
  EXPECT_EQ(h.status(h->hudPlayer1()), BoardHud::Draw);
  EXPECT_EQ(h.status(h->hudPlayer2()), BoardHud::Draw);
  EXPECT_TRUE(h.soundPlaying("draw"));
  ASSERT_EQ(h->moveList().leftMoves, std::vector<std::wstring>{L"1. e2-e4"});
  // Replaying a history entry and restarting.
  int first = -1;
  // Entry -1 stands for the position before the first move: the pawn is back on e2, and the board
  // text, eighth rank first, has both full armies with 32 dots between them.
  h->onMoveSelected(first);
  EXPECT_EQ(chess::chessBoardToText(false), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
  // The answer word is sent without opening the dialog, so the word alone must restart the game
  // and empty the move list.
  h.word("yes_restart_dialog_window");
  EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
  EXPECT_TRUE(h->moves().empty());
  ASSERT_TRUE(h.settle());
  h.humanMove("d2d4");
  h.word("yes_exit_dialog_window");
  EXPECT_EQ(h->screenState(), BoardGameSession::kMenus);
  EXPECT_TRUE(std::filesystem::exists(h->savePath()));
  EXPECT_EQ(h->boardScene().view().getMode(), 1) << "the board is the menus' background again";
  EXPECT_EQ(chess::chessBoardToText(false), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
}

// After e2e4, f7f6 and d1h5 the queen checks the king along h5-g6-f7-e8, since f7 is empty. The
// touched g7 pawn's one answer, g6, is cell 5 * 8 + 6 = 46, counted by rows from White's first
// rank. The expected light is derived from the current impulse value, so it does not depend on
// where in the pulse the frames stop.
TEST(CoreFrame, FrameInputsCarryTheGlowTheImpulseAndTheMoveHelp) {
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  for (const char* move : {"e2e4", "f7f6", "d1h5"}) h.humanMove(move);  // check
  h.frames(90);
  ASSERT_EQ(h.status(h->hudPlayer2()), BoardHud::Check);
  ASSERT_TRUE(h.touchPiece("g7"));
  boardgames::BoardFrameInputs in;
  h->fillFrameInputs(in);
  const float impulse = h->impulseValue();
  EXPECT_FLOAT_EQ(in.skyBoxPowerR, impulse * 0.5f * h->glowRed());
  EXPECT_FLOAT_EQ(in.skyBoxPowerG, impulse * 0.5f * h->glowGreen());
  EXPECT_GT(h->glowGreen(), 0.5f) << "check lights red and green";
  EXPECT_FLOAT_EQ(in.impulseSelectionLight, impulse);
  // g7 may only block on g6.
  for (int cell = 0; cell < 64; ++cell) EXPECT_EQ(in.boardActive[size_t(cell)], cell == 5 * 8 + 6) << cell;
  h.word("disableMoveHelp");
  // The same struct is filled again, so this call has to overwrite the light and the active cell
  // left by the first one.
  h->fillFrameInputs(in);
  EXPECT_EQ(in.impulseSelectionLight, 0.0f);
  for (bool active : in.boardActive) EXPECT_FALSE(active);
}

TEST(CoreInput, NothingHappensBeforeTheSceneHasLoaded) {
  // With the last argument false the Harness returns before the scene is loaded, which the next
  // line confirms.
  Harness h(BoardGameKind::Chess, nullptr, 23, false);
  ASSERT_FALSE(h->isReady());
  h->mouseReleased(960, 520, 0);
  h->mousePressed(960, 520, 0);
  h->mouseDragged(960, 520, 0);
  h->keyPressed('a');
  EXPECT_FALSE(h->canBoardPress());
  EXPECT_EQ(h->startMenu().getState(), MENU_HIDDEN) << "no menu exists yet";
  ASSERT_TRUE(h.waitForLoading());
  EXPECT_NE(h->startMenu().getState(), MENU_HIDDEN);
}

TEST(CoreInput, AReleaseDuringTheDialogReachesOnlyTheDialog) {
  // The run without the dialog proves that the release point really hits the play button;
  // otherwise a miss would look like a refusal in the other run.
  for (bool dialogOpen : {false, true}) {
    SCOPED_TRACE(dialogOpen ? "dialog open" : "no dialog");
    Harness h(BoardGameKind::Chess);
    h.settleMenus();
    if (dialogOpen) {
      h.word("show_exit_dialog");
      ASSERT_TRUE(h.until([&] { return h->dialog().getState() == boardgames::MENU_SHOWN; }));
    }
    const ofVec2f play = h.centre("start_menu", "play");
    h->mouseReleased(int(play.x), int(play.y), 0);
    h.settleMenus();
    // The play button raises "select_play", which opens the player menu.
    EXPECT_EQ(h->playerMenu().getState() != MENU_HIDDEN, !dialogOpen);
  }
}

TEST(CoreInput, PanelsAndMenusTakeInputOnlyWhereTheGameHasThem) {
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "one player" : "two players");
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = onePlayer});
    ASSERT_TRUE(h.settle());
    h.settleMenus();
    // The second panel zooms on a tap in two-player games only.
    const ofRectangle panel2 = h->hudPlayer2().panelRect();
    const ofVec2f tap(panel2.x + panel2.width / 2, panel2.y + panel2.height / 2);
    h->mouseReleased(int(tap.x), int(tap.y), 0);
    EXPECT_EQ(h->hudPlayer2().getTargetScale(), onePlayer ? BoardHud::kSmallScale : BoardHud::kZoomedScale);
    // The right game menu's button opens it; then no board press is taken.
    EXPECT_TRUE(h->canBoardPress());
    const ofVec2f menu = h.centre("game_menu", "menu");
    h->mouseReleased(int(menu.x), int(menu.y), 0);
    ASSERT_TRUE(h.until([&] { return h->gameMenuRight().getState() != MENU_HIDDEN; }, 200));
    EXPECT_FALSE(h->canBoardPress());
    EXPECT_EQ(h->gameMenuLeft().getState(), MENU_HIDDEN);
  }
}

TEST(CoreInput, TheBoardPressIsRefusedWhileAPieceMovesOrTheComputerThinks) {
  Harness h(BoardGameKind::Chess);
  h.start({.onePlayer = true});
  ASSERT_TRUE(h.settle());
  ASSERT_TRUE(h.touchPiece("e2"));
  h.touchCell("e4");
  EXPECT_TRUE(h.piecesMoving());
  h.frame();
  EXPECT_FALSE(h->canBoardPress());
  ASSERT_TRUE(h.until([&] { return !h->aiMoveApplied(); }));
  EXPECT_FALSE(h->canBoardPress());
  // The count already holds the player's e2-e4; the refused d2-d4 must not raise it.
  const size_t before = h->moves().size();
  ASSERT_TRUE(h.touchPiece("d2"));
  h.touchCell("d4");
  EXPECT_EQ(h->moves().size(), before) << "a press during the computer's move is ignored";
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(h->canBoardPress());
}

// Waits on the dialog thread's answer (an observable event, not a time).
struct PathAnswer {
  explicit PathAnswer(boardgames::ChessFsUtils& dialog) : dialog(dialog) {
    ofAddListener(dialog.pathEvent, this, &PathAnswer::on);
  }
  ~PathAnswer() { ofRemoveListener(dialog.pathEvent, this, &PathAnswer::on); }
  // Runs on the dialog's thread while wait runs on the test's, hence the lock around the flag. The
  // path itself is not looked at.
  void on(std::wstring&) {
    std::lock_guard<std::mutex> lock(mutex);
    answered = true;
    changed.notify_all();
  }
  // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
  // After a minute the result is false, so a silent dialog fails the test instead of hanging it.
  bool wait() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1), [&] { return answered; });
  }
  boardgames::ChessFsUtils& dialog;
  std::mutex mutex;
  std::condition_variable changed;
  bool answered = false;
};

TEST(CoreExport, TheChosenPathIsWrittenByTheMainLoopAndACancelWritesNothing) {
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "chosen");
    Harness h(BoardGameKind::Chess);
    const std::string chosen = h.programData().file("history");
    setenv("TESMIRA_FILE_DIALOG_ANSWER", cancelled ? "cancel" : chosen.c_str(), 1);
    h.start({.player1 = L"Аня", .player2 = L"Боря"});
    ASSERT_TRUE(h.settle());
    h.humanMove("e2e4");
    h.word("yes_resign_dialog_window_right");
    // Listens before the word is sent, because the answer may come at once from the other thread.
    // Declared after the Harness, it is destroyed first and unregisters while the dialog still
    // exists.
    PathAnswer answer(h->fileDialog());
    h.word("save_history");
    EXPECT_EQ(h.iconified, 1);
    ASSERT_TRUE(answer.wait());
    EXPECT_FALSE(std::filesystem::exists(chosen + ".txt")) << "not written on the dialog's thread";
    // The session takes the path over in its next update.
    for (int i = 0; i < 100000 && h.restored == 0; ++i) {
      std::this_thread::yield();
      h.frame();
    }
    unsetenv("TESMIRA_FILE_DIALOG_ANSWER");
    // The window is restored once after a cancel too, which is also what ends the loop above.
    EXPECT_EQ(h.restored, 1);
    EXPECT_EQ(std::filesystem::exists(chosen + ".txt"), !cancelled);
    // The column is 23 wide: 8 characters of "Белые - ", 3 of the name and 12 spaces. "1. e2-e4"
    // takes 8, which leaves 15 spaces of padding.
    if (!cancelled) {
      // The last line holds only white's entry, padded to the column, with no line end.
      EXPECT_EQ(readWholeFile(chosen + ".txt"),
                "Белые - Аня            Черные - Боря\r\n"
                "1. e2-e4" +
                    std::string(23 - 8, ' '));
    }
    // A cancel must not end up as an empty name with only the extension added.
    EXPECT_FALSE(std::filesystem::exists(h.programData().file(".txt")));
  }
}

}  // namespace
}  // namespace core_test
