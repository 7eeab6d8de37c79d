// The checkers game core on the real engine: a side without pieces or
// without a move loses, capture chains entered one landing per touch, the
// computer's chain shown landing by landing, and the blackout that turns the
// board between two players.

#include "tests/boardgames/screens/core_session_support.h"

#include "boardgames/model/Piece.h"
#include "boardgames/model/Player.h"
#include "engines/checkers/CheckersPosition.h"

#include <map>

namespace core_test {
namespace {

// A position text: the dark squares from b8 to g1, then the side to move.
std::string position(const std::map<std::string, char>& pieces, char side) {
  std::string text(32, '.');
  for (const auto& [square, piece] : pieces) {
    // Rank 8 is row 0 and each row holds four dark squares, so h8 becomes 0 * 4 + 7 / 2 = 3 and c1
    // becomes 7 * 4 + 2 / 2 = 29. Callers must name dark squares: a8 would land on the slot of b8
    // without any error.
    const int row = '8' - square[1], file = square[0] - 'a';
    text[size_t(row * 4 + file / 2)] = piece;
  }
  return text + side;
}

std::unique_ptr<boardgames::GameRules> from(const std::string& text) { return boardgames::makeCheckersRules(text); }

// White's man on c1 takes d2, f4 and f6 in one move, landing on e3, g5, e7.
const std::string kChain = position({{"c1", 'w'}, {"d2", 'b'}, {"f4", 'b'}, {"f6", 'b'}, {"h8", 'b'}}, 'w');
// The text names the start, the men taken and the last landing; e3 and g5 do not appear in it. The
// man on h8 is out of the chain's reach and leaves black a move afterwards, so the game goes on.
const char* const kChainMove = "c1:d2:f4:f6:e7";

TEST(CoreCheckersGame, StartsFromTheEnginesStartPosition) {
  Harness h(BoardGameKind::Checkers);
  ASSERT_TRUE(h->isReady());
  EXPECT_EQ(h->boardScene().meshes().size(), 2u + 24u);
  EXPECT_EQ(h->savePath(), h.programData().path() + "/Quarn Games/Tesmira/checkers_saved_game.xml");
  EXPECT_EQ(h->blackoutValue(), 0.0f);
}

TEST(CoreCheckersGame, ASideWithoutPiecesOrWithoutAMoveLosesAndOnlyTheWinnerIsMarked) {
  struct Case {
    const char* name;
    std::string start;
    const char* move;
    bool player1Black;
  };
  // In the first case c3 jumps d4 and black has nothing left. In the other two the man on a3 can
  // neither step to b2 nor jump it, because c1 is filled, and e1f2 merely passes the turn to
  // black.
  const Case cases[] = {
      {"black loses its last man", position({{"c3", 'w'}, {"d4", 'b'}}, 'w'), "c3e5", false},
      {"black's man is blocked", position({{"a3", 'b'}, {"b2", 'w'}, {"c1", 'w'}, {"e1", 'w'}}, 'w'), "e1f2", false},
      {"blocked, player 1 on black", position({{"a3", 'b'}, {"b2", 'w'}, {"c1", 'w'}, {"e1", 'w'}}, 'w'), "e1f2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(BoardGameKind::Checkers, from(c.start));
    h.start({.player1Black = c.player1Black});
    ASSERT_TRUE(h.settle());
    // Silence first, so that the end sound found below must have started with the move.
    h.stopSounds();
    h.humanMove(c.move);
    EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
    BoardHud& white = c.player1Black ? h->hudPlayer2() : h->hudPlayer1();
    BoardHud& black = c.player1Black ? h->hudPlayer1() : h->hudPlayer2();
    EXPECT_EQ(h.status(white), BoardHud::Win);
    EXPECT_EQ(h.status(black), BoardHud::None);
    EXPECT_TRUE(h.soundPlaying("end_game"));
    h.frames(120);
    EXPECT_GT(h->glowRed(), 0.9f);
    EXPECT_LT(h->glowGreen(), 0.1f);
  }
}

TEST(CoreCheckersGame, ASideThatCannotMoveAtTheStartLosesBeforeAnySearch) {
  // Black (the computer) to move, its only man blocked: as a saved game may stop.
  Harness h(BoardGameKind::Checkers, from(position({{"a3", 'b'}, {"b2", 'w'}, {"c1", 'w'}}, 'b')));
  h.setOptions({.onePlayer = true});
  h->paramsMenu().player1Black = false;
  h.word("select_play_game");
  // No frame has run since the menu word, so the loss has to be settled while that word is
  // handled.
  EXPECT_FALSE(h->isSearching());
  EXPECT_TRUE(h->aiMoveApplied());
  EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver);
  EXPECT_EQ(h.status(h->hudPlayer1()), BoardHud::Win);
  EXPECT_EQ(h.status(h->hudPlayer2()), BoardHud::None);
}

TEST(CoreCheckersGame, AHumanCaptureChainTakesOneTouchPerLandingAndCountsAsOneMove) {
  Harness h(BoardGameKind::Checkers, from(kChain));
  h.start({.onePlayer = true, .onTime = true, .timeMode = 3});
  ASSERT_TRUE(h.settle());
  // The men this position lacks stand beside the board already.
  const int besideBefore = h->boardScene().capturedCount(false);
  ASSERT_TRUE(h.touchPiece("c1"));
  // The next landing of the only move is marked for move help.
  EXPECT_TRUE(h->moveHelpCells()[2 * 8 + 4]) << "e3";
  // The loop covers the two landings in the middle of the chain. e7 is touched after it, because
  // that touch completes the move and every expectation here turns round.
  for (const char* landing : {"e3", "g5"}) {
    SCOPED_TRACE(landing);
    ASSERT_TRUE(h->canBoardPress());
    h.touchCell(landing);
    EXPECT_TRUE(h->landingPending());
    // Waiting for the man to stop, and then a few frames more, gives a move passed on too early
    // the time to show itself.
    ASSERT_TRUE(h.until([&] { return !h.piecesMoving(); }));
    h.frames(3);
    EXPECT_TRUE(h->moves().empty()) << "the engine hears of the move at its last landing";
    EXPECT_TRUE(h->hudPlayer1().getClock().isRunning()) << "the clock waits for the last landing";
    EXPECT_TRUE(h->aiMoveApplied()) << "no answer before the last landing";
    EXPECT_FALSE(h->isSearching());
    EXPECT_FALSE(h->gameMenuRight().isUndoEnabled());
  }
  h.touchCell("e7");
  EXPECT_FALSE(h->landingPending());
  ASSERT_EQ(h->moves(), std::vector<std::string>{kChainMove});
  ASSERT_TRUE(h.until([&] { return !h->aiMoveApplied(); })) << "the computer answers after the last landing";
  EXPECT_FALSE(h->hudPlayer1().getClock().isRunning());
  ASSERT_TRUE(h.settle());
  ASSERT_EQ(h->moves().size(), 2u);
  EXPECT_TRUE(h->hudPlayer1().getClock().isRunning());
  EXPECT_TRUE(h->gameMenuRight().isUndoEnabled());
  EXPECT_EQ(h->boardScene().capturedCount(false), besideBefore + 3) << "the three taken men go beside the board";
  h.word("show_resign_dialog_right");
  h.word("yes_resign_dialog_window_right");
  ASSERT_EQ(h->moveList().leftMoves.size(), 1u);
  // The list shortens a long chain to its first eight characters and three dots, while moves()
  // keeps the full text.
  EXPECT_EQ(h->moveList().leftMoves[0], L"1. c1:d2:f4...");
  EXPECT_EQ(h->moveList().rightMoves.size(), 1u);
}

TEST(CoreCheckersGame, TheComputersCaptureChainIsShownLandingByLanding) {
  Harness h(BoardGameKind::Checkers, from(kChain));
  h.start({.onePlayer = true, .player1Black = true, .onTime = true, .timeMode = 3});
  ASSERT_FALSE(h->aiMoveApplied());
  // The search is over but its move is not yet shown, so the man still stands on c1 and its id can
  // be taken. The id then follows it from square to square.
  h->waitForSearch();
  const int id = h.pieceOn("c1");
  ASSERT_NE(id, 0);
  std::vector<std::string> cells;
  bool pressRefusedThroughout = true;
  // The condition also records: on each call it notes the man's square if it differs from the last
  // one noted, so a rest on a square adds no second entry.
  ASSERT_TRUE(h.until([&] {
    const boardgames::Piece* piece = h->model().getPlayer(1).findById(id);
    if (piece != nullptr) {
      const std::string cell = boardgames::BoardGameModel::squareName(piece->row(), piece->column());
      if (cells.empty() || cells.back() != cell) cells.push_back(cell);
    }
    if (!h->aiMoveApplied() || h->landingPending()) {
      pressRefusedThroughout = pressRefusedThroughout && !h->canBoardPress();
      EXPECT_FALSE(h->hudPlayer1().getClock().isRunning());
    }
    // All three parts are needed, since the men can stand still between two landings while the
    // chain is unfinished.
    return h->aiMoveApplied() && !h.piecesMoving() && !h->landingPending();
  }));
  EXPECT_EQ(cells, (std::vector<std::string>{"c1", "e3", "g5", "e7"}));
  EXPECT_TRUE(pressRefusedThroughout);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h->moves(), std::vector<std::string>{kChainMove});
  EXPECT_TRUE(h->hudPlayer1().getClock().isRunning()) << "the human's clock starts once, after the last landing";
  EXPECT_TRUE(h->canBoardPress());
}

TEST(CoreCheckersGame, TheBlackoutTurnsTheBoardOnceWhileTheScreenIsBlack) {
  Harness h(BoardGameKind::Checkers);
  h.start({.vertical = false, .rotation = false});
  ASSERT_TRUE(h.settle());
  const float before = h->boardScene().view().getBoardTurn();
  ASSERT_TRUE(h.touchPiece("c3"));
  h.touchCell("d4");
  int turns = 0;
  float peak = 0, valueAtTurn = 0;
  float last = before;
  // The frames are sampled one at a time because the peak and the turn pass within the run. The
  // loop must also last until the overlay has faded out, which is checked after it.
  for (int i = 0; i < 300; ++i) {
    h.frame();
    peak = std::max(peak, h->blackoutValue());
    const float turn = h->boardScene().view().getBoardTurn();
    // An exact comparison is wanted: a board turning gradually would change in many frames and
    // give a count above 1.
    if (turn != last) {
      ++turns;
      valueAtTurn = h->blackoutValue();
      last = turn;
    }
  }
  EXPECT_EQ(turns, 1);
  EXPECT_GE(valueAtTurn, 0.9999f) << "the board turns while the screen is black";
  EXPECT_GE(peak, 0.9999f);
  EXPECT_EQ(h->blackoutValue(), 0.0f) << "the overlay has faded out again";
  EXPECT_NE(last, before);
}

}  // namespace
}  // namespace core_test
