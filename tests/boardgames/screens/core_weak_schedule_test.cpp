// The computer's weak moves: per level a fixed number of weak searches in
// every five, in shuffled order, with the level taken when the game starts.

#include "tests/boardgames/screens/core_session_support.h"

#include "boardgames/model/Piece.h"
#include "boardgames/model/Player.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/chess/ChessEngine.h"

#include <numeric>
#include <set>

namespace core_test {
namespace {

using boardgames::BoardGameModel;

// The first legal move of the side to move, as the engine judges it.
std::string firstChessMove(Harness& h) {
  const BoardGameModel& model = h->model();
  for (boardgames::Piece* piece : model.getPlayer(model.getPlayerToMove()).getPieces()) {
    // A negative row means the piece stands on no square, so there is no origin to name.
    if (piece->row() < 0) continue;
    const std::string from = BoardGameModel::squareName(piece->row(), piece->column());
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // Origin and target are joined into four characters, such as "e2" and "e4" into "e2e4",
        // the form that humanMove splits back into its two touches.
        const std::string text = from + BoardGameModel::squareName(row, column);
        // The engine is given only the move, so it judges from its own current position; call this
        // at rest, when the engine and the model agree on the game.
        if (chess::chessIsLegalMove(chess::chessParseMove(text))) return text;
      }
    }
  }
  // An empty text means that no piece of the side to move has a legal move, as in mate or
  // stalemate.
  return "";
}

// Plays the first listed checkers move by touches, one per landing.
void playFirstCheckersMove(Harness& h) {
  std::vector<boardgames::CheckersListedMove> listed;
  boardgames::checkersListMoves(listed);
  ASSERT_FALSE(listed.empty());
  ASSERT_TRUE(h.touchPiece(listed[0].text.substr(0, 2)));
  // A capture of several pieces has several landings, and each needs its own touch.
  for (const std::string& landing : listed[0].landings) {
    // The board may still be busy with the previous step, so the next touch waits until a press is
    // accepted.
    ASSERT_TRUE(h.until([&] { return h->canBoardPress(); }));
    h.touchCell(landing);
  }
  // Rest includes the computer's reply, so in a one-player game the human is to move again
  // afterwards.
  ASSERT_TRUE(h.settle());
}

// Flags are 1 for a weak search and 0 for a full one, so the sum is the count: 1, 1, 0, 1, 1 gives
// 4.
int weakCount(const std::vector<int>& flags) { return std::accumulate(flags.begin(), flags.end(), 0); }

TEST(CoreWeakSchedule, EachLevelHasItsNumberOfWeakMovesInFive) {
  struct Case {
    BoardGameKind kind;
    int level, weak;
  };
  const Case cases[] = {
      {BoardGameKind::Chess, 0, 4},    {BoardGameKind::Chess, 1, 1},    {BoardGameKind::Chess, 2, 0},
      {BoardGameKind::Chess, 3, 0},    {BoardGameKind::Checkers, 0, 4}, {BoardGameKind::Checkers, 1, 1},
      {BoardGameKind::Checkers, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.kind)) + " level " + std::to_string(c.level));
    Harness h(c.kind);
    h.start({.onePlayer = true, .level = c.level});
    ASSERT_EQ(h->weakMoveFlags().size(), 5u);
    EXPECT_EQ(weakCount(h->weakMoveFlags()), c.weak);
    // The human moves first here, so no search has used up a flag yet.
    EXPECT_EQ(h->weakMoveIndex(), 0);
  }
}

TEST(CoreWeakSchedule, TheOrderIsShuffledFromTheSeededSource) {
  // Four weak flags in five places allow only five orders, so eight seeds must repeat some; the
  // set merges repeats, and two distinct orders are enough to show shuffling.
  std::set<std::vector<int>> orders;
  std::vector<int> firstOfSeed7;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    Harness h(BoardGameKind::Chess, nullptr, seed);
    h.start({.onePlayer = true, .level = 0});
    orders.insert(h->weakMoveFlags());
    if (seed == 7) firstOfSeed7 = h->weakMoveFlags();
  }
  EXPECT_GT(orders.size(), 1u) << "the strong move is not always in the same place";
  Harness again(BoardGameKind::Chess, nullptr, 7);
  again.start({.onePlayer = true, .level = 0});
  EXPECT_EQ(again->weakMoveFlags(), firstOfSeed7) << "a seed repeats the game";
}

TEST(CoreWeakSchedule, EveryRunOfFiveSearchesUsesTheLevelsWeakMoves) {
  for (BoardGameKind kind : {BoardGameKind::Chess, BoardGameKind::Checkers}) {
    SCOPED_TRACE(int(kind));
    auto rules = std::make_unique<RecordingRules>(kind == BoardGameKind::Chess ? boardgames::makeChessRules()
                                                                               : boardgames::makeCheckersRules());
    // The pointer is taken before ownership moves to the session, and stays usable only while the
    // harness lives.
    RecordingRules* recorded = rules.get();
    Harness h(kind, std::move(rules));
    h.start({.onePlayer = true, .level = 0});
    ASSERT_TRUE(h.settle());
    // Each pass is one human move and one computer reply, hence one search, so five passes use up
    // exactly one run of flags.
    for (int move = 0; move < 5 && h->screenState() == BoardGameSession::kPlaying; ++move) {
      if (kind == BoardGameKind::Chess) {
        h.humanMove(firstChessMove(h));
      } else {
        playFirstCheckersMove(h);
      }
      ASSERT_TRUE(h.settle());
    }
    ASSERT_EQ(h->screenState(), BoardGameSession::kPlaying) << "five moves each way without an end";
    ASSERT_EQ(recorded->searches.size(), 5u);
    int weak = 0;
    for (const RecordingRules::Search& search : recorded->searches) weak += search.weak ? 1 : 0;
    EXPECT_EQ(weak, 4);
    // The index has wrapped to 0 after the fifth search, and the flags checked next belong to the
    // new run.
    EXPECT_EQ(h->weakMoveIndex(), 0) << "a fresh run of five begins";
    EXPECT_EQ(weakCount(h->weakMoveFlags()), 4);
  }
}

TEST(CoreWeakSchedule, TheSearchUsesTheLevelOfTheGameNotTheMenusChoiceSince) {
  auto rules = std::make_unique<RecordingRules>(boardgames::makeChessRules());
  RecordingRules* recorded = rules.get();
  Harness h(BoardGameKind::Chess, std::move(rules));
  // With player 1 black the computer opens the game, so its first search runs before the menu's
  // level is changed.
  h.start({.onePlayer = true, .player1Black = true, .level = 3});
  ASSERT_TRUE(h.settle());
  h->paramsMenu().setLevel(0);
  h.humanMove(firstChessMove(h));
  ASSERT_TRUE(h.settle());
  // One search for the opening move and one for the reply after the menu changed; only the second
  // could show the menu's level leaking in.
  ASSERT_EQ(recorded->searches.size(), 2u);
  for (const RecordingRules::Search& search : recorded->searches) {
    EXPECT_TRUE(search.topLevel);
    EXPECT_FALSE(search.weak);
  }
}

}  // namespace
}  // namespace core_test
