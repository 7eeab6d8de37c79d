// The search as the game runs it and as the protocols drive it: when it
// stops, how long it may take, hash table sizes, mate scores, weak play and
// the answers it gives when there is nothing to play.

#include "ChessTestSupport.h"

#include "engines/chess/ChessSearch.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace chess;
using chess_test::ChessEngineTest;
using chess_test::ManualClock;

namespace {

struct ThinkResult {
  std::string move;
  std::string output;
  int stoppedAtDepth;  // the iteration that did not run
};

ThinkResult think(int weak = 0, int topLevel = 0) {
  ::testing::internal::CaptureStdout();
  ThinkResult result;
  result.move = chessThink(weak, topLevel);
  result.output = ::testing::internal::GetCapturedStdout();
  result.stoppedAtDepth = theChessEngine.search.depth;
  return result;
}

bool isLegalHere(const std::string& text) {
  if (text.size() < 4) return false;
  return chessIsLegalMove(chessParseMove(text)) == 1;
}

// Calls the clock forward when the search looks at its input inside an
// iteration (not at the root between iterations), so that the move time runs
// out in the middle of the tree.
class TimeRunsOutInTheTree : public ChessInputSource {
 public:
  explicit TimeRunsOutInTheTree(ManualClock& clock) : clock_(clock) {}
  bool hasInput() override {
    const int depth = theChessEngine.search.depth;
    if (depth != lastDepth_) {
      lastDepth_ = depth;  // the root test before the iteration
    } else if (depth >= 3) {
      clock_.now += 100000;
    }
    return false;
  }
  bool readLine(std::string&) override { return false; }
  void unreadLine(const std::string&) override {}

 private:
  ManualClock& clock_;
  int lastDepth_ = -1;
};

}  // namespace

TEST_F(ChessEngineTest, WithoutAnInputChannelTheSearchEndsAfterItsFirstIteration) {
  // The game's set-up: five seconds a move, and no protocol input.
  const ThinkResult r = think();
  EXPECT_EQ(r.stoppedAtDepth, 2);
  EXPECT_TRUE(r.output.find("\n  2. ") == std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\n  1. "), std::string::npos) << r.output;
  EXPECT_EQ(theChessEngine.search.state, CHESS_STATE_IDLE);
  // The move is played on the engine's board and printed with the engine's name.
  EXPECT_EQ(position().stm, BLACK);
  EXPECT_NE(r.output.find("Tesmira: " + r.move + "\n"), std::string::npos);
}

TEST_F(ChessEngineTest, SearchBehaviourTable) {
  struct Case {
    const char* name;
    const char* fen;
    bool quietInput;  // a console nobody types at, rather than no channel
    int topLevel;
    int stoppedAtDepth;
  };
  const Case cases[] = {
      {"no channel", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", false, 0, 2},
      {"no channel, top level", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", false, 1, 2},
      // One legal move: a few iterations for a score, then stop.
      {"single move", "7k/8/8/8/8/8/6q1/7K w - - 0 1", true, 0, 5},
      {"single move, top level", "7k/8/8/8/8/8/6q1/7K w - - 0 1", true, 1, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    ManualClock clock;  // time stands still: only the rules above end the search
    chessSetClock(clock.function());
    if (c.quietInput) chessSetInputSource(std::make_shared<ChessQuietInput>());
    chessSetFen(c.fen);
    chessResetStop();
    const ThinkResult r = think(0, c.topLevel);
    EXPECT_EQ(r.stoppedAtDepth, c.stoppedAtDepth) << c.name;
    chessSetFen(c.fen);
    EXPECT_TRUE(isLegalHere(r.move)) << c.name << ": " << r.move;
  }
}

TEST_F(ChessEngineTest, TimeAllocation) {
  struct Case {
    const char* name;
    uint8_t flags;
    int moveTime, whiteTime, whiteInc, movesToGo, topLevel;
    int expected;
  };
  const Case cases[] = {
      {"game", CHESS_MOVETIME, 5000, 0, 0, 0, 0, 4500},
      {"game, top level", CHESS_MOVETIME, 5000, 0, 0, 0, 1, 4000},
      {"short move time", CHESS_MOVETIME, 400, 0, 0, 0, 0, -1},
      {"move time equal to the margin", CHESS_MOVETIME, 500, 0, 0, 0, 0, -1},
      {"move time just above", CHESS_MOVETIME, 501, 0, 0, 0, 0, 1},
      {"clock", CHESS_TIME, 0, 60000, 0, 0, 0, 2000},
      {"clock, moves to go", CHESS_TIME | CHESS_MOVESTOGO, 0, 60000, 0, 8, 0, 5500},
      {"clock and increment", CHESS_TIME | CHESS_INC, 0, 60000, 1000, 0, 0, 3000},
      {"negative clock", CHESS_TIME, 0, -500, 0, 0, 0, -1},
      {"negative moves to go", CHESS_TIME | CHESS_MOVESTOGO, 0, 60000, 0, -7, 0, 59500},
      {"increment only", CHESS_INC, 0, 0, 2000, 0, 1, 1000},
      {"depth", CHESS_DEPTH | CHESS_MOVETIME, 5000, 0, 0, 0, 0, 0},
      {"nodes", CHESS_NODES, 0, 0, 0, 0, 0, 0},
      {"infinite", CHESS_INFINITE | CHESS_TIME, 0, 60000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ChessTimeControl& tc = theChessEngine.timeControl;
    tc = ChessTimeControl();
    tc.flags = c.flags;
    tc.moveTime = c.moveTime;
    tc.time[WHITE] = c.whiteTime;
    tc.inc[WHITE] = c.whiteInc;
    tc.movesToGo = c.movesToGo;
    theChessEngine.search.myside = WHITE;
    theChessEngine.search.timeAlloc = 0;
    chessSetMoveTime(c.topLevel);
    EXPECT_EQ(theChessEngine.search.timeAlloc, c.expected) << c.name;
  }
}

TEST_F(ChessEngineTest, HashTableSizesRoundDownToPowersOfTwo) {
  ChessHashTables& tables = theChessEngine.hashTables;
  chessAllocHashTable((uint64_t(1) << 26) + 1);
  EXPECT_EQ(tables.main.byteSize(), uint64_t(1) << 26);
  EXPECT_EQ(tables.main.entryCount(), 4194304u);
  chessAllocHashTable2(100);
  EXPECT_EQ(tables.pawn.byteSize(), 64u);
  chessAllocHashTable3((uint64_t(1) << 25) - 1);
  EXPECT_EQ(tables.eval.byteSize(), uint64_t(1) << 24);
  // Below one entry a table is off and every probe misses; the engine still plays.
  chessAllocHashTable(15);
  chessAllocHashTable2(0);
  chessAllocHashTable3(8);
  EXPECT_FALSE(tables.main.enabled());
  EXPECT_FALSE(tables.pawn.enabled());
  EXPECT_FALSE(tables.eval.enabled());
  EXPECT_FALSE(tables.probeMain(position().hash, 0, -CHESS_INF, CHESS_INF).hasMove);
  chessResetStop();
  const ThinkResult r = think();
  chessSetFen(CHESS_START_FEN);
  EXPECT_TRUE(isLegalHere(r.move)) << r.move;
}

TEST_F(ChessEngineTest, NewTablesStartEmpty) {
  // A new size, and the size the table has already (cleared in place).
  for (uint64_t bytes : {uint64_t(1) << 16, theChessEngine.hashTables.main.byteSize()}) {
    chessResetStop();
    think();
    theChessEngine.hashTables.storeMain(position().hash, 3, 10, CHESS_HASH_EXACT, 1);
    ASSERT_TRUE(theChessEngine.hashTables.probeMain(position().hash, 0, -CHESS_INF, CHESS_INF).hasMove);
    chessAllocHashTable(bytes);
    EXPECT_FALSE(theChessEngine.hashTables.probeMain(position().hash, 0, -CHESS_INF, CHESS_INF).hasMove) << bytes;
  }
}

TEST(ChessHashTableMemory, UntouchedEntriesTakeNoMemoryAndClearedPagesGoBack) {
  // The kernel's record of resident pages is the oracle: making a large
  // table, or clearing one, leaves its untouched pages unbacked.
  auto residentPages = [](const void* start, uint64_t bytes) {
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    EXPECT_EQ(mincore(const_cast<void*>(start), bytes, resident.data()), 0);
    size_t count = 0;
    for (unsigned char r : resident) count += r & 1;
    return count;
  };
  ChessHashTable<ChessValueEntry> table;
  table.resize(uint64_t(1) << 25);
  const ChessValueEntry* first = table.slotAddress(0);
  EXPECT_EQ(residentPages(first, table.byteSize()), 0u);
  for (uint64_t key = 0; key < 64; ++key) table.slot(key * 4096).key = key + 1;
  EXPECT_GT(residentPages(first, table.byteSize()), 0u);
  table.resize(uint64_t(1) << 25);
  EXPECT_EQ(table.slotAddress(0), first);
  EXPECT_EQ(residentPages(first, table.byteSize()), 0u);
  for (uint64_t key = 0; key < 64; ++key) EXPECT_EQ(table.slot(key * 4096).key, 0u);
}

TEST_F(ChessEngineTest, MateInOneIsReportedAtDepthOne) {
  chessSetFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  chessResetStop();
  const ThinkResult r = think();
  EXPECT_EQ(r.move, "a1a8");
  EXPECT_EQ(r.stoppedAtDepth, 2);
  // The console line shows the raw score: 10000, mate on the next move.
  EXPECT_NE(r.output.find("10000 a1a8 \n"), std::string::npos) << r.output;
  EXPECT_EQ(chessScoreText(10000), "mate 1");
  EXPECT_EQ(chessScoreText(9998), "mate 2");
  EXPECT_EQ(chessScoreText(-9999), "mate -1");
  EXPECT_EQ(chessScoreText(-9997), "mate -2");
  EXPECT_EQ(chessScoreText(35), "cp 35");

  // In UCI mode the progress line carries the score text.
  chessSetFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  theChessEngine.protocol.mode = CHESS_MODE_UCI;
  chessResetStop();
  const ThinkResult uci = think();
  EXPECT_NE(uci.output.find("info depth 1 score mate 1 time "), std::string::npos) << uci.output;
  EXPECT_NE(uci.output.find(" pv a1a8 \n"), std::string::npos) << uci.output;
  EXPECT_NE(uci.output.find("bestmove a1a8\n"), std::string::npos);
  // UCI leaves the move to the client: the position is unchanged.
  EXPECT_EQ(position().stm, WHITE);
}

TEST_F(ChessEngineTest, StoppedSearchAnswersAtOnceUntilReset) {
  ManualClock clock;
  chessSetClock(clock.function());
  chessSetInputSource(std::make_shared<TimeRunsOutInTheTree>(clock));
  theChessEngine.protocol.mode = CHESS_MODE_UCI;
  chessSetFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  chessResetStop();
  const ThinkResult first = think();
  ASSERT_EQ(theChessEngine.search.stop, 1);
  EXPECT_GE(first.stoppedAtDepth, 3);
  EXPECT_TRUE(isLegalHere(first.move));

  const ThinkResult second = think();
  EXPECT_EQ(second.move, first.move);
  EXPECT_EQ(theChessEngine.search.nodes, 0u);
  EXPECT_EQ(second.output, "bestmove " + first.move + "\n");
}

TEST_F(ChessEngineTest, NoLegalMoveGivesNoMove) {
  const char* const finished[] = {
      "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1",  // mated
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",  // stalemate
  };
  for (const char* fen : finished) {
    for (int mode : {CHESS_MODE_CONSOLE, CHESS_MODE_XBOARD, CHESS_MODE_UCI}) {
      chessSetFen(fen);
      theChessEngine.protocol.mode = mode;
      chessResetStop();
      const ChessPosition before = position();
      const ThinkResult r = think();
      EXPECT_EQ(r.move, "") << fen;
      EXPECT_TRUE(chess_test::samePosition(before, position())) << fen;
      if (mode == CHESS_MODE_UCI) {
        EXPECT_NE(r.output.find("bestmove 0000\n"), std::string::npos);
      }
      EXPECT_EQ(r.output.find("move "), mode == CHESS_MODE_UCI ? r.output.find("bestmove 0000") + 4 : std::string::npos)
          << r.output;
      EXPECT_EQ(r.output.find("Tesmira:"), std::string::npos);
    }
  }
}

TEST_F(ChessEngineTest, ThePreviousBestMoveIsNotPlayedWhereItIsIllegal) {
  // A search, then a different position and a search that is stopped before
  // it begins: the old best move does not fit, so a legal move comes back.
  chessResetStop();
  const ThinkResult first = think();
  chessSetFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
  theChessEngine.search.stop = 1;
  const ThinkResult second = think();
  chessSetFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
  EXPECT_TRUE(isLegalHere(second.move)) << first.move << " then " << second.move;
}

TEST_F(ChessEngineTest, DepthOneResultIsTheBestScoringMoveEarliestOnTies) {
  const char* const fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
  };
  for (const char* fen : fens) {
    // The score of every legal move, one ply deep, in the root's own order.
    chessSetFen(fen);
    theChessEngine.search = ChessSearchState();
    chessAllocHashTable(uint64_t(1) << 16);
    ChessMove list[CHESS_MAX_MOVES];
    const int count = chessGenerateMoves(list, theChessEngine.search.rootBestId, 0);
    std::string best;
    int bestScore = -CHESS_INF - 1;
    for (int i = 0; i < count; ++i) {
      int top = i;
      for (int j = i + 1; j < count; ++j)
        if (list[j].score > list[top].score) top = j;
      std::swap(list[i], list[top]);
      chessMakeMove(list[i]);
      if (!chessIsAttacked(chessSideToMove(), chessKingSquare(chessSideToMove() ^ 1))) {
        const int score = -chessAlphaBeta(0, 0, -CHESS_INF, CHESS_INF, 1, 1);
        if (score > bestScore) {
          bestScore = score;
          best = chessMoveToText(list[i]);
        }
      }
      chessUnmakeMove(list[i]);
    }
    chessSetFen(fen);
    theChessEngine.search = ChessSearchState();
    chessAllocHashTable(uint64_t(1) << 16);
    chessResetStop();
    EXPECT_EQ(think().move, best) << fen;
  }
}

TEST_F(ChessEngineTest, WeakPlayDrawsOncePerLegalMove) {
  int draws = 0;
  int value = 0;
  chessSetRandom([&] {
    ++draws;
    return value;
  });
  // Never weak: the best move.
  chessResetStop();
  const std::string best = think(1).move;
  EXPECT_EQ(draws, 20);
  chessSetFen(CHESS_START_FEN);
  theChessEngine.search = ChessSearchState();
  chessResetStop();
  EXPECT_EQ(think(0).move, best);
  EXPECT_EQ(draws, 20);  // no draws without the weak flag

  // Always weak (95 % 100 > 90): every move is accepted in turn, the last one stays.
  value = 95;
  chessSetFen(CHESS_START_FEN);
  theChessEngine.search = ChessSearchState();
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, 0, 0);
  for (int i = 0; i < count; ++i) {
    int top = i;
    for (int j = i + 1; j < count; ++j)
      if (list[j].score > list[top].score) top = j;
    std::swap(list[i], list[top]);
  }
  chessResetStop();
  EXPECT_EQ(think(1).move, chessMoveToText(list[count - 1]));
  // 90 is not enough.
  value = 90;
  chessSetFen(CHESS_START_FEN);
  theChessEngine.search = ChessSearchState();
  chessResetStop();
  EXPECT_EQ(think(1).move, best);
}

TEST_F(ChessEngineTest, WeakPlayStatisticsUnderAFixedSeed) {
  // From the start position the best depth-1 move is searched k-th of 20;
  // it survives only when none of the 20 - k later moves is accepted by
  // chance (9 in 100 each).
  chessResetStop();
  const std::string best = think(0).move;
  chessSetFen(CHESS_START_FEN);
  theChessEngine.search = ChessSearchState();
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, 0, 0);
  int later = -1;
  std::vector<std::string> order;
  for (int i = 0; i < count; ++i) {
    int top = i;
    for (int j = i + 1; j < count; ++j)
      if (list[j].score > list[top].score) top = j;
    std::swap(list[i], list[top]);
    order.push_back(chessMoveToText(list[i]));
    if (order.back() == best) later = count - 1 - i;
  }
  ASSERT_GE(later, 0);
  const double expected = std::pow(0.91, later);

  chessSeedRandom(20141230);
  const int runs = 400;
  int bestCount = 0;
  std::map<std::string, int> seen;
  for (int run = 0; run < runs; ++run) {
    chessSetFen(CHESS_START_FEN);
    theChessEngine.search = ChessSearchState();
    chessResetStop();
    const std::string move = think(1).move;
    chessSetFen(CHESS_START_FEN);
    ASSERT_TRUE(isLegalHere(move)) << move;
    bestCount += move == best;
    seen[move]++;
  }
  const double share = double(bestCount) / runs;
  const double spread = 4 * std::sqrt(expected * (1 - expected) / runs);
  EXPECT_NEAR(share, expected, spread) << "best " << best << " searched with " << later << " moves after it";
  // Only the best move and those searched after it can come back, and in
  // 400 games each of them does.
  EXPECT_EQ(seen.size(), static_cast<size_t>(later + 1));
  for (const auto& entry : seen) {
    const auto at = std::find(order.begin(), order.end(), entry.first);
    EXPECT_GE(at - order.begin(), count - 1 - later) << entry.first;
  }
}

TEST_F(ChessEngineTest, LinesDuringASearch) {
  ManualClock clock;
  chessSetClock(clock.function());
  theChessEngine.protocol.mode = CHESS_MODE_UCI;

  // Searching: any waiting line ends the search after the first iteration
  // and stays for the caller.
  auto input = std::make_shared<ChessScriptedInput>();
  input->push("isready");
  chessSetInputSource(input);
  chessResetStop();
  ThinkResult r = think();
  EXPECT_EQ(r.stoppedAtDepth, 2);
  EXPECT_EQ(input->pending(), 1u);
  EXPECT_EQ(r.output.find("readyok"), std::string::npos);

  // Pondering: "ponderhit" turns the ponder search into the real one, which
  // then keeps to its limits (here a depth).
  input = std::make_shared<ChessScriptedInput>();
  input->push("ponderhit");
  chessSetInputSource(input);
  chessSetFen(CHESS_START_FEN);
  ASSERT_EQ(chessParseUci("go ponder depth 3"), CHESS_REQUEST_PONDER);
  chessResetStop();
  chessSetPondering();
  r = think();
  EXPECT_EQ(input->pending(), 0u);
  EXPECT_EQ(r.stoppedAtDepth, 4);
  EXPECT_EQ(theChessEngine.search.state, CHESS_STATE_SEARCHING);
  EXPECT_NE(r.output.find("bestmove "), std::string::npos);

  // Pondering: "isready" is answered and the ponder search goes on; "stop" ends it.
  input = std::make_shared<ChessScriptedInput>();
  input->push("isready");
  input->push("stop");
  chessSetInputSource(input);
  ASSERT_EQ(chessParseUci("go ponder"), CHESS_REQUEST_PONDER);
  chessResetStop();
  chessSetPondering();
  r = think();
  EXPECT_EQ(input->pending(), 0u);
  EXPECT_EQ(r.stoppedAtDepth, 3);
  EXPECT_NE(r.output.find("readyok\n"), std::string::npos);

  // Pondering: a new position is not set under the search's feet; it ends
  // the search and waits.
  input = std::make_shared<ChessScriptedInput>();
  input->push("position startpos moves e2e4");
  chessSetInputSource(input);
  chessSetFen(CHESS_START_FEN);
  ASSERT_EQ(chessParseUci("go ponder"), CHESS_REQUEST_PONDER);
  chessResetStop();
  chessSetPondering();
  r = think();
  EXPECT_EQ(input->pending(), 1u);
  EXPECT_EQ(r.stoppedAtDepth, 2);
  EXPECT_EQ(chessBoardToText(false).substr(32, 16), std::string(16, '.'));
}

TEST_F(ChessEngineTest, EachSearchDividesTheHistoryByEight) {
  theChessEngine.search.history[A1][A2] = 800;
  theChessEngine.search.history[H7][H8] = 7;
  chessResetStop();
  think();
  EXPECT_EQ(theChessEngine.search.history[A1][A2], 100);
  EXPECT_EQ(theChessEngine.search.history[H7][H8], 0);
}

TEST_F(ChessEngineTest, DepthLimitedSearchFindsTheWinningCapture) {
  // A depth-limited console search with nobody typing: the queen on d5 hangs.
  chessSetInputSource(std::make_shared<ChessQuietInput>());
  chessSetFen("4k3/8/8/3q4/8/8/3R4/4K3 w - - 0 1");
  command("sd 4");
  chessResetStop();
  const ThinkResult r = think();
  EXPECT_EQ(r.move, "d2d5");
  EXPECT_EQ(r.stoppedAtDepth, 5);
  EXPECT_NE(r.output.find("\n  4. "), std::string::npos) << r.output;
}

TEST_F(ChessEngineTest, APonderSearchEndsWhenItsInputHasEnded) {
  // A channel that reports input but has nothing left to read: nobody can
  // send "ponderhit" or "stop" any more, so the ponder search must end.
  class EndedInput : public ChessInputSource {
   public:
    bool hasInput() override { return true; }
    bool readLine(std::string&) override { return false; }
    void unreadLine(const std::string&) override {}
  };
  ManualClock clock;
  chessSetClock(clock.function());
  chessSetInputSource(std::make_shared<EndedInput>());
  theChessEngine.protocol.mode = CHESS_MODE_UCI;
  ASSERT_EQ(chessParseUci("go ponder"), CHESS_REQUEST_PONDER);
  chessResetStop();
  chessSetPondering();
  const ThinkResult r = think();
  EXPECT_EQ(r.stoppedAtDepth, 2);
  EXPECT_TRUE(isLegalHere(r.move)) << r.move;
  EXPECT_NE(r.output.find("bestmove " + r.move), std::string::npos);
}

TEST_F(ChessEngineTest, NoLineOfTheSearchGoesPastThePlyLimit) {
  // A board no FEN can set any more: two kings a side, the ones the engine
  // tracks attacked, so every node is "in check" and extends the line. The
  // search must stop lengthening it at the ply limit instead of running off
  // the stack; a node limit then ends it.
  ASSERT_EQ(chessSetFen("4kq2/8/8/6n1/8/8/3QK1R1/8 w - - 0 1"), 1);
  fillSq(WHITE, KING, D5);
  fillSq(BLACK, KING, G8);
  theChessEngine.pos.kingLoc[WHITE] = E2;
  ManualClock clock;
  chessSetClock(clock.function());
  chessSetInputSource(std::make_shared<ChessQuietInput>());
  theChessEngine.timeControl.flags = CHESS_NODES;
  theChessEngine.timeControl.nodes = 200000;
  chessResetStop();
  theChessEngine.search.depth = 2;
  chessSearchRoot(2, -CHESS_INF, CHESS_INF);
  EXPECT_GT(theChessEngine.search.nodes, 200000u);
  EXPECT_LT(theChessEngine.search.nodes, 300000u);
}

TEST_F(ChessEngineTest, AFirstIterationThatOutlastsTheMoveTimeEndsWithALegalMove) {
  // A legal board so crowded with captures that a whole depth-1 search takes
  // over a million nodes. The first iteration is never cut short by the
  // budget, but once it has outlasted the whole move time it ends, and a
  // legal move is still played. Every clock reading here moves time on 20 ms.
  const char* const crowded = "r3k2r/1ppb4/bnnp2p1/3PN3/pb1bn2N/PPPBBPBP/R3KRQ1/8 b - - 0 1";
  uint64_t now = 0;
  chessSetClock([&now] { return now += 20; });
  chessSetInputSource(std::make_shared<ChessQuietInput>());
  theChessEngine.protocol.mode = CHESS_MODE_UCI;
  ASSERT_EQ(chessSetFen(crowded), 1);
  ASSERT_EQ(chessParseUci("go movetime 200"), CHESS_REQUEST_SEARCH);
  chessResetStop();
  const ThinkResult r = think();
  EXPECT_LT(theChessEngine.search.nodes, 200000u);
  EXPECT_TRUE(isLegalHere(r.move)) << r.move;

  // A board of ordinary size still gets its whole first iteration within a
  // move time below the safety margin.
  chessSetFen(CHESS_START_FEN);
  ASSERT_EQ(chessParseUci("go movetime 200"), CHESS_REQUEST_SEARCH);
  chessResetStop();
  const ThinkResult ordinary = think();
  EXPECT_EQ(ordinary.stoppedAtDepth, 2);
  EXPECT_NE(ordinary.output.find("info depth 1 "), std::string::npos) << ordinary.output;
  EXPECT_TRUE(isLegalHere(ordinary.move)) << ordinary.move;
}
