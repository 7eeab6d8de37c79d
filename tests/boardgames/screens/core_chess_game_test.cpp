// The chess game core on the real engine: starting a game from the
// parameters menu, the computer opening, clocks and time-out, the end of a
// game (checkmate, stalemate, bare kings, no move at the start), captures by
// touch, the computer's promotion letter, undo and its locks.

#include "tests/boardgames/screens/core_session_support.h"

#include "boardgames/model/Piece.h"
#include "boardgames/model/Player.h"
#include "engines/chess/ChessEngine.h"

#include <filesystem>

namespace core_test {
namespace {

using boardgames::GameRules;

// The real chess rules from a start position of the test's choosing, with a
// computer that plays a scripted move instead of searching.
class ScriptedChess : public ForwardingRules {
 public:
  ScriptedChess(const std::string& fen, std::string scripted)
      : ForwardingRules(boardgames::makeChessRules(fen)), scripted_(std::move(scripted)) {}
  // An empty script falls through to the real search. Otherwise the scripted move is played on the
  // real rules, so the position advances just as after a search, and a move they refuse gives an
  // empty string. The script is not used up: a second call tries the same move again.
  std::string think(bool weak, bool topLevel) override {
    if (scripted_.empty()) return ForwardingRules::think(weak, topLevel);
    return playMove(scripted_) ? scripted_ : std::string();
  }

 private:
  std::string scripted_;
};

std::unique_ptr<GameRules> fromFen(const std::string& fen) { return boardgames::makeChessRules(fen); }

TEST(CoreChessGame, LoadsBehindTheLoadingSceneAndOpensTheStartMenu) {
  Harness h(BoardGameKind::Chess);
  ASSERT_TRUE(h->isReady());
  EXPECT_EQ(h->screenState(), BoardGameSession::kMenus);
  EXPECT_NE(h->startMenu().getState(), boardgames::MENU_HIDDEN);
  EXPECT_EQ(h->boardScene().meshes().size(), 2u + 32u) << "table, plane and the 32 pieces of the start";
  EXPECT_EQ(h->savePath(), h.programData().path() + "/Quarn Games/Tesmira/chess_saved_game.xml");
}

TEST(CoreChessGame, ComputerOpensForABlackPlayerOneAndKeepsNoRunningClock) {
  Harness h(BoardGameKind::Chess);
  // Player 1 on black makes the computer player 2 on white, so it has the first move and a search
  // begins without any touch.
  h.start({.onePlayer = true, .player1Black = true, .onTime = true, .timeMode = 3});
  EXPECT_FALSE(h->aiMoveApplied()) << "the computer's search starts with the game";
  // The computer's thinking time is charged to nobody: its own clock stays still, and the human's
  // waits for the move to be shown.
  EXPECT_FALSE(h->hudPlayer2().getClock().isRunning());
  EXPECT_FALSE(h->hudPlayer1().getClock().isRunning()) << "white (the computer) moves first";
  ASSERT_TRUE(h.settle());
  ASSERT_EQ(h->moves().size(), 1u);
  EXPECT_TRUE(h->hudPlayer1().getClock().isRunning()) << "the human's clock runs after the computer's move";
  EXPECT_FALSE(h->hudPlayer2().getClock().isRunning());
  // The model numbers its players by colour, 1 for white and 2 for black, whereas the panels go by
  // person. Here the human is panel 1 but model player 2.
  EXPECT_EQ(h->model().getPlayerToMove(), 2) << "the board shows black (the human) to move";
  EXPECT_TRUE(h->canBoardPress());
}

TEST(CoreChessGame, BlitzGivesEachPlayerFiveMinutesAndPassesTheRunningClock) {
  Harness h(BoardGameKind::Chess);
  h.start({.onTime = true, .timeMode = 3});
  // Remaining time is held in microseconds: 5 minutes are 300 seconds, or 300,000,000.
  EXPECT_EQ(h->hudPlayer1().getRemainingTime(), 300 * 1000000LL);
  EXPECT_EQ(h->hudPlayer2().getRemainingTime(), 300 * 1000000LL);
  EXPECT_TRUE(h->hudPlayer1().getClock().isRunning());
  EXPECT_FALSE(h->hudPlayer2().getClock().isRunning());
  ASSERT_TRUE(h.settle());
  h.humanMove("e2e4");
  EXPECT_FALSE(h->hudPlayer1().getClock().isRunning());
  EXPECT_TRUE(h->hudPlayer2().getClock().isRunning());
  EXPECT_LT(h->hudPlayer1().getRemainingTime(), 300 * 1000000LL) << "player 1's clock ran during the move";
}

TEST(CoreChessGame, TimeOutGivesTheWinToTheOpponentOnly) {
  struct Case {
    const char* name;
    bool onePlayer;
    std::vector<std::string> movesFirst;
    int winner;  // 1 or 2
  };
  // The time that runs out belongs to the side to move: player 1 before any move, player 2 once
  // e2e4 is played. In the third case the human has the move, so the win goes to the computer's
  // panel.
  const Case cases[] = {
      {"player 1 runs out", false, {}, 2},
      {"player 2 runs out", false, {"e2e4"}, 1},
      {"against the computer the computer wins", true, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = c.onePlayer, .onTime = true, .timeMode = 3});
    ASSERT_TRUE(h.settle());
    for (const std::string& move : c.movesFirst) h.humanMove(move);
    h.stopSounds();
    // One second more than the full allowance, so the running clock expires however little of it
    // was used before.
    h.clock().advanceSeconds(301);
    h.frames(2);
    EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
    BoardHud& winner = c.winner == 1 ? h->hudPlayer1() : h->hudPlayer2();
    BoardHud& loser = c.winner == 1 ? h->hudPlayer2() : h->hudPlayer1();
    EXPECT_EQ(h.status(winner), BoardHud::Win);
    EXPECT_EQ(h.status(loser), BoardHud::None);
    EXPECT_TRUE(h.soundPlaying("end_game"));
    EXPECT_FALSE(h->hudPlayer1().getClock().isRunning());
    EXPECT_FALSE(h->hudPlayer2().getClock().isRunning());
  }
}

TEST(CoreChessGame, AMoveStillShownWhenTheGameEndsChangesNoClockAndNoView) {
  Harness h(BoardGameKind::Chess);
  h.start({.onTime = true, .timeMode = 3, .rotation = false});
  ASSERT_TRUE(h.settle());
  const float turn = h->boardScene().view().getBoardTurn();
  ASSERT_TRUE(h.touchPiece("e2"));
  h.touchCell("e4");
  // The pawn must still be under way here, or the time-out would come after the turn had passed
  // and the test would prove nothing.
  ASSERT_TRUE(h.piecesMoving());
  h.clock().advanceSeconds(301);  // player 1's time runs out while the pawn moves
  h.frames(2);                    // the clock counts down as its panel is drawn
  ASSERT_EQ(h->screenState(), BoardGameSession::kGameOver);
  // Settling lets the pawn finish its move. That is the point where a game still in play would
  // start the other clock and turn the view, so the checks have to come after it.
  ASSERT_TRUE(h.settle());
  EXPECT_FALSE(h->hudPlayer1().getClock().isRunning());
  EXPECT_FALSE(h->hudPlayer2().getClock().isRunning());
  EXPECT_EQ(h->boardScene().view().getBoardTurn(), turn) << "no turn to the next player";
  EXPECT_EQ(h.status(h->hudPlayer2()), BoardHud::Win);
}

TEST(CoreChessGame, CheckmateMarksTheMatedAndTheWinnerAndTurnsTheGlowRed) {
  for (bool player1Black : {false, true}) {
    SCOPED_TRACE(player1Black ? "player 1 black" : "player 1 white");
    Harness h(BoardGameKind::Chess);
    h.start({.player1Black = player1Black});
    ASSERT_TRUE(h.settle());
    // The shortest mate: f3 and g4 open the diagonal to the white king, and the queen on h4 gives
    // check that cannot be blocked or captured.
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) h.humanMove(move);
    EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
    // White is mated: player 1 unless player 1 plays black.
    BoardHud& mated = player1Black ? h->hudPlayer2() : h->hudPlayer1();
    BoardHud& winner = player1Black ? h->hudPlayer1() : h->hudPlayer2();
    EXPECT_EQ(h.status(mated), BoardHud::Checkmate);
    EXPECT_EQ(h.status(winner), BoardHud::Win);
    h.frames(120);
    EXPECT_GT(h->glowRed(), 0.9f);
    EXPECT_LT(h->glowGreen(), 0.1f);
    // Four single moves make two rows, white's on the left and black's on the right. The queen
    // went to an empty h4, so the x at the end of her entry does not stand for a capture.
    ASSERT_EQ(h->moveList().leftMoves.size(), 2u);
    EXPECT_EQ(h->moveList().rightMoves.back(), L"Фd8-h4x");
  }
}

TEST(CoreChessGame, StalemateAndBareKingsEndTheGameOnBothPanels) {
  struct Case {
    const char* name;
    const char* fen;
    const char* move;
    int status;
  };
  // With the queen on b6 the king on a8 is not attacked, but a7, b7 and b8 all are, which is
  // stalemate. In the second case the king takes an unprotected queen on e2 and two kings remain.
  const Case cases[] = {
      {"stalemate", "k7/8/8/1Q6/8/8/8/K7 w - - 0 1", "b5b6", BoardHud::Stalemate},
      {"bare kings", "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", "e1e2", BoardHud::Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardGameKind::Chess, fromFen(c.fen));
    h.start({});
    ASSERT_TRUE(h.settle());
    h.humanMove(c.move);
    EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
    // Neither side wins, so both panels must carry the same text, unlike a mate, where they
    // differ.
    EXPECT_EQ(h.status(h->hudPlayer1()), c.status);
    EXPECT_EQ(h.status(h->hudPlayer2()), c.status);
    EXPECT_TRUE(h.soundPlaying("end_game"));
  }
}

TEST(CoreChessGame, NoLegalMoveAtTheStartEndsTheGameBeforeAnySearch) {
  // Black (the computer) to move and mated already, as a saved game may stop.
  Harness h(BoardGameKind::Chess, fromFen("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"));
  h.setOptions({.onePlayer = true});
  h->paramsMenu().player1Black = false;
  std::string word = "select_play_game";
  h->onMenuEvent(word);
  // This is checked straight after the menu word with no frame between, so a search started and
  // quickly finished by a later frame cannot hide here.
  EXPECT_FALSE(h->isSearching());
  EXPECT_TRUE(h->aiMoveApplied());
  EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
  EXPECT_EQ(h.status(h->hudPlayer2()), BoardHud::Checkmate);
  EXPECT_EQ(h.status(h->hudPlayer1()), BoardHud::Win);
}

TEST(CoreChessGame, CaptureByTouchingTheEnemyPiecePlaysTheCaptureSoundOnly) {
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  h.humanMove("e2e4");
  h.humanMove("d7d5");
  // The two opening pawn moves made sounds of their own; stopping them keeps them out of the
  // checks for move sounds below.
  h.stopSounds();
  ASSERT_TRUE(h.touchPiece("e4"));
  ASSERT_TRUE(h.touchPiece("d5")) << "the black pawn, touched instead of its cell";
  EXPECT_TRUE(h.soundPlaying("piece_capture"));
  ASSERT_TRUE(h.settle());
  EXPECT_FALSE(h.soundPlaying("move_pawn"));
  EXPECT_FALSE(h.soundPlaying("move_piece"));
  ASSERT_EQ(h->moves().size(), 3u);
  EXPECT_EQ(h->moves().back(), "e4d5");
  EXPECT_NE(h.pieceOn("d5", true), 0) << "white's pawn stands on d5";
}

TEST(CoreChessGame, AnIllegalTouchChangesNothing) {
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  ASSERT_TRUE(h.touchPiece("e2"));
  h.touchCell("e5");
  EXPECT_TRUE(h->moves().empty());
  EXPECT_TRUE(h->boardScene().hasSelection()) << "the selection stays for another try";
  EXPECT_FALSE(h.piecesMoving());
  // Move help marks e3 and e4 (index (rank - 1) x 8 + file).
  EXPECT_TRUE(h->moveHelpCells()[2 * 8 + 4]);
  EXPECT_TRUE(h->moveHelpCells()[3 * 8 + 4]);
  // Index 4 * 8 + 4 = 36 is e5, the cell just touched: three steps ahead, out of a pawn's reach
  // and so not marked.
  EXPECT_FALSE(h->moveHelpCells()[4 * 8 + 4]);
  // Nothing of the other side can be selected.
  ASSERT_TRUE(h.touchPiece("e7"));
  // Piece ids start at 1, with 0 for an empty square, while meshes count from 0, hence the minus
  // one. The selection is still the pawn on e2 after the touch on e7.
  EXPECT_EQ(h->boardScene().selectedMesh(), h.pieceOn("e2") - 1);
}

TEST(CoreChessGame, TheComputersPromotionLetterReachesTheBoard) {
  // The script asks for a knight because a queen could also come from a default, and the test
  // would then pass with the letter lost on the way.
  auto rules = std::make_unique<ScriptedChess>("8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8n");
  Harness h(BoardGameKind::Chess, std::move(rules));
  h.start({.onePlayer = true, .player1Black = true});
  ASSERT_TRUE(h.settle());
  ASSERT_EQ(h->moves(), std::vector<std::string>{"e7e8n"});
  // Rows count down from rank 8 and columns from the a file, so (0, 4) is e8. Player 1 of the
  // model is white, here the computer.
  boardgames::Piece* promoted = h->model().getPlayer(1).findAt(0, 4);
  ASSERT_NE(promoted, nullptr);
  EXPECT_EQ(promoted->getName(), "Knight");
}

TEST(CoreChessGame, UndoTakesBackOneMoveBetweenTwoPlayersAndTwoAgainstTheComputer) {
  {
    SCOPED_TRACE("two players");
    Harness h(BoardGameKind::Chess);
    h.start({});
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(h->gameMenuLeft().isUndoEnabled());
    EXPECT_FALSE(h->gameMenuRight().isUndoEnabled());
    h.humanMove("e2e4");
    EXPECT_TRUE(h->gameMenuLeft().isUndoEnabled()) << "player 1 (left) made the last move";
    EXPECT_FALSE(h->gameMenuRight().isUndoEnabled());
    h.humanMove("e7e5");
    EXPECT_FALSE(h->gameMenuLeft().isUndoEnabled());
    EXPECT_TRUE(h->gameMenuRight().isUndoEnabled());
    // Between two players the menu on the side of the last mover takes the move back, so black's
    // e7e5 is undone from the right.
    h.word("undo_move_right");
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h->moves(), std::vector<std::string>{"e2e4"});
    // The text runs from a8 to h1. The lone P has 16 pieces and 20 dots before it, index 36, which
    // is row 4, column 4: e4. This reads the engine's board and the next check the shown pieces,
    // as undo has to change both.
    EXPECT_EQ(chess::chessBoardToText(false), "rnbqkbnrpppppppp....................P...........PPPP.PPPRNBQKBNR");
    EXPECT_NE(h.pieceOn("e7"), 0) << "black's pawn is back on e7";
    EXPECT_EQ(h->model().getPlayerToMove(), 2);
  }
  {
    SCOPED_TRACE("one player");
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = true});
    ASSERT_TRUE(h.settle());
    h.humanMove("e2e4");
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(h->moves().size(), 2u);
    EXPECT_TRUE(h->gameMenuRight().isUndoEnabled());
    // One word removes the computer's answer and the human's move together, so the human is to
    // move again from the start position.
    h.word("undo_move_right");
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h->moves().empty());
    EXPECT_EQ(chess::chessBoardToText(false), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    EXPECT_NE(h.pieceOn("e2"), 0);
  }
  {
    SCOPED_TRACE("one player, the computer opened: nothing to take back");
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = true, .player1Black = true});
    ASSERT_TRUE(h.settle());
    // The status is set by hand, since one opening move gives no check; without it there would be
    // nothing to see cleared.
    h->hudPlayer1().setStatus(BoardHud::Check);
    h.word("undo_move_right");
    EXPECT_EQ(h->moves().size(), 1u);
    EXPECT_EQ(h.status(h->hudPlayer1()), BoardHud::None) << "the status texts are cleared all the same";
  }
}

TEST(CoreChessGame, UndoWaitsWhileTheComputerThinks) {
  Harness h(BoardGameKind::Chess);
  h.start({.onePlayer = true});
  ASSERT_TRUE(h.settle());
  ASSERT_TRUE(h.touchPiece("e2"));
  h.touchCell("e4");
  // Until the human's move has been shown the computer has not started;
  // from then until its answer is shown undo is refused.
  ASSERT_TRUE(h.until([&] { return !h->aiMoveApplied(); }));
  h.word("undo_move_right");
  // The one move is the human's, which a granted undo would have removed. The count of 2 after
  // settling shows that the refused word did not disturb the search either.
  EXPECT_EQ(h->moves().size(), 1u);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h->moves().size(), 2u);
}

TEST(CoreChessGame, AReadBackOfTheBackgroundOrTheTableIsNoPiece) {
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  // 0 is the background and 1 the table. The values go straight to boardPress, without the touch
  // helpers, which aim at a piece or a cell.
  for (int value : {0, 1}) {
    SCOPED_TRACE(value);
    h->boardPress(boardgames::decodePickValue(value));
    EXPECT_FALSE(h->boardScene().hasSelection());
  }
  // With a piece selected, a read-back of the table neither moves nor drops it.
  ASSERT_TRUE(h.touchPiece("e2"));
  h->boardPress(boardgames::decodePickValue(1));
  EXPECT_TRUE(h->moves().empty());
  EXPECT_EQ(h->boardScene().selectedMesh(), h.pieceOn("e2") - 1);
}

TEST(CoreChessGame, LeavingOrRestartingDuringASearchDropsTheComputersMove) {
  // Each word arrives while the computer is searching for its opening move, so no move has been
  // played yet.
  for (const char* word : {"yes_restart_dialog_window", "yes_exit_dialog_window", "yes_resign_dialog_window_right"}) {
    SCOPED_TRACE(word);
    Harness h(BoardGameKind::Chess);
    h.start({.onePlayer = true, .player1Black = true});
    ASSERT_FALSE(h->aiMoveApplied()) << "the computer is thinking";
    h.word(word);
    const bool restart = std::string(word) == "yes_restart_dialog_window";
    // A restart begins a new search at once, so the two checks for an idle computer hold just for
    // the words that leave the game.
    if (!restart) {
      EXPECT_FALSE(h->isSearching()) << "the search was waited for";
      EXPECT_TRUE(h->aiMoveApplied()) << "its move belongs to the position left";
    }
    // A few frames give a late answer from the dropped search the chance to appear on the board,
    // where the counts below would catch it.
    h.frames(5);
    if (restart) {
      // The restarted game (the computer opens again) shows one move, not two.
      ASSERT_TRUE(h.settle());
      EXPECT_EQ(h->moves().size(), 1u);
    } else {
      EXPECT_TRUE(h->moves().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(h->savePath())) << "no move was played: nothing to save";
  }
}

TEST(CoreChessGame, ClosingTheScreenDuringASearchEndsCleanly) {
  // The harness is held by pointer so that it can be destroyed at a chosen moment, in the middle
  // of the search.
  auto h = std::make_unique<Harness>(BoardGameKind::Chess);
  h->start({.onePlayer = true, .player1Black = true});
  ASSERT_FALSE((*h)->aiMoveApplied());
  h.reset();  // the session joins the search before its members go
  // Getting here is the result: a crash or a search that never ends would stop the test before
  // this line.
  SUCCEED();
}

TEST(CoreChessGame, SavedClocksAreUsedOnce) {
  Harness h(BoardGameKind::Chess);
  h.start({.onTime = true, .timeMode = 3});
  ASSERT_TRUE(h.settle());
  h.humanMove("e2e4");
  // After e2e4 player 2's clock is the running one, so the 30 seconds come off that side, and the
  // frames let the panel count them.
  h.clock().advanceSeconds(30);
  h.frames(2);
  h.word("yes_exit_dialog_window");
  h.settleMenus();
  h.word("yes_cont_dialog_window");
  ASSERT_EQ(h->screenState(), BoardGameSession::kPlaying);
  // About 270 seconds should be left, and the limit is 300 - 29 = 271, which leaves a second of
  // margin. A game continued with fresh clocks would show 300 and fail.
  EXPECT_LT(h->hudPlayer2().getRemainingTime(), 300 * 1000000LL - 29 * 1000000LL);
  h.word("yes_restart_dialog_window");
  // The restart must not take up the saved times again: both players are back at the full five
  // minutes.
  EXPECT_EQ(h->hudPlayer1().getRemainingTime(), 300 * 1000000LL);
  EXPECT_EQ(h->hudPlayer2().getRemainingTime(), 300 * 1000000LL);
}

}  // namespace
}  // namespace core_test
