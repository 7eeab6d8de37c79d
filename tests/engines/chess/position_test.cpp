// The position: FEN in and out, board text, incremental sums and keys,
// making and taking back moves, generation order and the text form of moves.

#include "ChessTestSupport.h"

#include <set>
#include <vector>

using namespace chess;
using chess_test::ChessEngineTest;
using chess_test::fenOf;
using chess_test::samePosition;

namespace {

const char* const kKiwipeteFen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Sums and keys recomputed from the board alone.
struct Recomputed {
  uint64_t hash = 0, phash = 0;
  int pcsqMg[2] = {0, 0}, pcsqEg[2] = {0, 0}, pieceMaterial[2] = {0, 0}, pawnMaterial[2] = {0, 0};
  int count[2][6] = {};
  int king[2] = {-1, -1};
};

// Loops over all 128 cells of a 0x88 board, where any index with bit 0x08 or 0x80 set lies off the
// board. The results are built from pieces and colors plus side, rights and e.p. square, and never
// read the running sums they are compared with.
Recomputed recompute(const ChessPosition& p) {
  const ChessEngine& e = theChessEngine;
  Recomputed r;
  for (int sq = 0; sq < 128; ++sq) {
    if ((sq & 0x88) || p.pieces[sq] == EMPTY) continue;
    const int piece = p.pieces[sq], colour = p.colors[sq];
    r.hash ^= e.zobrist.pieceSquare[piece][colour][sq];
    // Pawn squares enter both keys, while phash gets nothing else: no side, castling or e.p. key.
    // Pawn value is also kept apart from pieceMaterial, so a pawn must never be added there.
    if (piece == PAWN) {
      r.phash ^= e.zobrist.pieceSquare[piece][colour][sq];
      r.pawnMaterial[colour] += e.settings.pieceValue[PAWN];
    } else {
      r.pieceMaterial[colour] += e.settings.pieceValue[piece];
    }
    // The king also went through the pieceMaterial sum above. The start position total of 3295
    // holds only if its piece value is 0.
    if (piece == KING) r.king[colour] = sq;
    r.pcsqMg[colour] += e.tables.mg[piece][colour][sq];
    r.pcsqEg[colour] += e.tables.eg[piece][colour][sq];
    r.count[colour][piece]++;
  }
  // Only Black to move adds the side key, so passing the move flips it in or out with a single
  // XOR.
  if (p.stm == BLACK) r.hash ^= e.zobrist.side;
  // The castling table is indexed by the whole rights mask, and its entry is mixed in even when
  // the mask is 0. Leaving it out for positions without rights would make the keys differ from the
  // engine's if that entry is not zero.
  r.hash ^= e.zobrist.castle[p.castle];
  if (p.ep != -1) r.hash ^= e.zobrist.ep[p.ep];
  return r;
}

::testing::AssertionResult sumsMatchBoard(const ChessPosition& p) {
  // Compares in a fixed order and names the first sum that differs, so a "hash" failure may hide
  // others further down. Squares are not compared, since the board itself is the reference here.
  const Recomputed r = recompute(p);
  if (r.hash != p.hash) return ::testing::AssertionFailure() << "hash";
  if (r.phash != p.phash) return ::testing::AssertionFailure() << "phash";
  for (int c = 0; c < 2; ++c) {
    if (r.pcsqMg[c] != p.pcsqMg[c] || r.pcsqEg[c] != p.pcsqEg[c]) return ::testing::AssertionFailure() << "pcsq";
    if (r.pieceMaterial[c] != p.pieceMaterial[c] || r.pawnMaterial[c] != p.pawnMaterial[c])
      return ::testing::AssertionFailure() << "material";
    if (r.king[c] != p.kingLoc[c]) return ::testing::AssertionFailure() << "kingLoc";
    for (int piece = 0; piece < 6; ++piece)
      if (r.count[c][piece] != p.pieceCount[c][piece]) return ::testing::AssertionFailure() << "pieceCount";
  }
  return ::testing::AssertionSuccess();
}

// The returned moves are pseudo-legal: some may leave the mover's own king attacked, so callers
// have to filter them. The default id of -1 matches no move, and the scores then stay free of the
// hash-move bonus.
std::vector<ChessMove> generated(int hashMoveId = -1) {
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, hashMoveId, 0);
  return std::vector<ChessMove>(list, list + count);
}

std::set<std::string> legalMoveTexts() {
  std::set<std::string> texts;
  for (const ChessMove& m : generated()) {
    chessMakeMove(m);
    // After chessMakeMove the side to move is the opponent, so side ^ 1 is the player who just
    // moved. If the opponent attacks that player's king, the move was illegal and its text is left
    // out. The text is taken before the take-back, and the move is undone in either case.
    if (!chessIsAttacked(chessSideToMove(), chessKingSquare(chessSideToMove() ^ 1))) texts.insert(chessMoveToText(m));
    chessUnmakeMove(m);
  }
  return texts;
}

// Walks every legal move sequence to `depth`, checking the incremental sums
// after each move and the whole record after each take-back.
void walk(int depth, int& checked, int& failures) {
  // After the first failure, deeper calls return at once, which keeps one broken move from
  // repeating its message through the whole tree. Loops already running still finish their own
  // moves.
  if (depth == 0 || failures > 0) return;
  for (const ChessMove& m : generated()) {
    // A full copy of the record, taken before the move, so that the comparison after the take-back
    // covers every field samePosition looks at and not only the sums.
    const ChessPosition before = theChessEngine.pos;
    chessMakeMove(m);
    // Same test as in legalMoveTexts: the mover's king is attacked, so the move is taken back, not
    // counted and not followed further.
    if (chessIsAttacked(chessSideToMove(), chessKingSquare(chessSideToMove() ^ 1))) {
      chessUnmakeMove(m);
      continue;
    }
    // The sums are checked before the recursion, while the board still shows this move alone. The
    // result is kept so that it can be added to failures after the take-back.
    const ::testing::AssertionResult sums = sumsMatchBoard(theChessEngine.pos);
    EXPECT_TRUE(sums) << chessMoveToText(m);
    walk(depth - 1, checked, failures);
    chessUnmakeMove(m);
    const ::testing::AssertionResult restored = samePosition(before, theChessEngine.pos);
    EXPECT_TRUE(restored) << chessMoveToText(m);
    // Each negated result counts as 0 or 1, so one move adds at most 2. checked counts legal moves
    // at every depth, not only the leaves.
    failures += !sums + !restored;
    ++checked;
  }
}

}  // namespace

// The fixture starts from the initial position, so no FEN is set here. The piece total is 975 +
// 2*500 + 2*335 + 2*325 = 3295 without pawns, and eight pawns at 100 give 800. The board text runs
// from the eighth rank down, with Black in lower case.
TEST_F(ChessEngineTest, StartPositionBoardTextAndMoves) {
  EXPECT_EQ(chessBoardToText(false), "rnbqkbnrpppppppp" + std::string(32, '.') + "PPPPPPPPRNBQKBNR");
  EXPECT_EQ(chessCountLegalMoves(), 20);
  EXPECT_EQ(position().pieceMaterial[WHITE], 3295);
  EXPECT_EQ(position().pawnMaterial[BLACK], 800);
  EXPECT_EQ(position().kingLoc[WHITE], E1);
  EXPECT_EQ(position().kingLoc[BLACK], E8);
}

TEST_F(ChessEngineTest, FenRoundTrips) {
  const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 37 1",
      "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 1",
      "4k3/8/8/8/8/8/8/4K3 w - - 99 1",
  };
  for (const char* fen : fens) {
    chessSetFen(fen);
    EXPECT_EQ(fenOf(position()), fen);
    EXPECT_TRUE(sumsMatchBoard(position())) << fen;
    // Setting a position restarts the repetition history: entry 0 holds its own hash and repIndex
    // points at it. From then on repStack[repIndex] is the current position.
    EXPECT_EQ(position().repIndex, 0);
    EXPECT_EQ(position().repStack[0], position().hash);
  }
}

TEST_F(ChessEngineTest, MalformedFenStaysOnTheBoard) {
  // Too many pieces on a rank, too many ranks, a bad e.p. square, missing fields.
  chessSetFen("rnbqkbnrrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/PPPP w KQkq z9 0 1");
  // The two extra rooks on the first rank read and the whole ninth rank are dropped, which leaves
  // the plain start position. The unreadable e.p. square becomes -1, meaning none.
  EXPECT_EQ(chessBoardToText(false), "rnbqkbnrpppppppp" + std::string(32, '.') + "PPPPPPPPRNBQKBNR");
  EXPECT_EQ(position().ep, -1);
  EXPECT_TRUE(sumsMatchBoard(position()));
  // With only the board field given, White is to move and there are no castling rights.
  chessSetFen("4k3/8/8/8/8/8/8/4K3");
  EXPECT_EQ(position().stm, WHITE);
  EXPECT_EQ(position().castle, 0);
  EXPECT_TRUE(sumsMatchBoard(position()));
}

TEST_F(ChessEngineTest, PositionsTheEngineCannotPlayAreRefused) {
  struct Case {
    const char* fen;
    const char* reason;
  };
  // When several reasons apply, White's kings are reported first. The first board has two kings on
  // both sides and the empty board has none on either, yet both messages name White.
  const Case refused[] = {
      {"4kqk1/8/8/3K2n1/8/8/3QK1R1/8 w - - 0 1", "White has 2 kings"},
      {"4k3/8/8/8/8/8/8/8 w - - 0 1", "White has 0 kings"},
      {"8/8/8/8/8/8/8/8 w - - 0 1", "White has 0 kings"},
      {"4k3/8/8/8/8/8/8/4K2k b - - 0 1", "Black has 2 kings"},
      {"", "White has 0 kings"},
      {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn stands on the first or last rank"},
      {"4k3/8/8/8/8/8/8/4K2p b - - 0 1", "a pawn stands on the first or last rank"},
      {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "the side not to move (Black) is in check"},
      {"4k3/8/8/8/8/8/3p4/4K3 b - - 0 1", "the side not to move (White) is in check"},
      // Nine pawns, or eight and a promoted piece more than a game can make.
      {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "White has more pawns and promoted pieces (9) than eight"},
      {"qq2k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1", "Black has more pawns and promoted pieces (9) than eight"},
      {"K3k2r/p1pppqpb1/pqpbP1.BPP/RPPP/B1qpbP1./BPRPPPP w - - 0 1",
       "White has more pawns and promoted pieces (12) than eight"},
  };
  // Each protocol hears of the refusal in its own form.
  const struct {
    int mode;
    const char* prefix;
  } modes[] = {{CHESS_MODE_CONSOLE, "Illegal position ("},
               {CHESS_MODE_XBOARD, "Error (illegal position): "},
               {CHESS_MODE_UCI, "info string illegal position ("}};
  for (const auto& mode : modes) {
    theChessEngine.protocol.mode = mode.mode;
    for (const Case& c : refused) {
      // Restores a known legal position before each case, outside the captured output, so that the
      // comparison below shows the refused FEN left every compared field alone.
      ASSERT_EQ(chessSetFen(kKiwipeteFen), 1);
      const ChessPosition before = position();
      ::testing::internal::CaptureStdout();
      EXPECT_EQ(chessSetFen(c.fen), 0) << c.fen;
      const std::string said = ::testing::internal::GetCapturedStdout();
      EXPECT_TRUE(samePosition(position(), before)) << c.fen;
      EXPECT_EQ(said.rfind(mode.prefix, 0), 0u) << said;
      EXPECT_NE(said.find(c.fen), std::string::npos) << said;
      // The xboard form repeats the FEN but carries no reason, so only the other two protocols are
      // checked for it.
      if (mode.mode != CHESS_MODE_XBOARD) {
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
      }
    }
  }
  // The same boards with the other side to move, or a king in check on its own move, are fine.
  theChessEngine.protocol.mode = CHESS_MODE_CONSOLE;
  // In the last board Black has four pawns and three queens beyond the first, which makes 7 and
  // stays within the limit of eight.
  for (const char* fen : {"4k3/4R3/8/8/8/8/8/4K3 b - - 0 1", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
                          "qqqqk3/pppp4/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"}) {
    EXPECT_EQ(chessSetFen(fen), 1) << fen;
    EXPECT_EQ(fenOf(position()), fen);
  }
}

TEST_F(ChessEngineTest, MakeAndUnmakeKeepEverySumAndRestoreEveryField) {
  const char* const fens[] = {
      kKiwipeteFen,
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
  };
  for (const char* fen : fens) {
    chessSetFen(fen);
    int checked = 0, failures = 0;
    // Three half-moves deep from positions rich in castling, promotions and en passant. For the
    // first FEN the legal moves at the three depths are 48 + 2039 + 97862 = 99949.
    walk(3, checked, failures);
    // Guards against a walk that passes because the generator returned few or no moves.
    EXPECT_GT(checked, 1000) << fen;
  }
}

TEST_F(ChessEngineTest, NullMoveIsTakenBackExactly) {
  chessSetFen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 3 1");
  const ChessPosition before = position();
  chessMakeNullMove();
  EXPECT_EQ(position().stm, BLACK);
  EXPECT_EQ(position().ep, -1);
  // A null move counts as a half-move on the clock, so 3 becomes 4. It also drops the e.p. square,
  // because the right to capture lasts for one move only.
  EXPECT_EQ(position().ply, 4);
  EXPECT_TRUE(sumsMatchBoard(position()));
  // The e.p. square cleared by the null move is handed back by the caller, so whoever makes a null
  // move must save pos.ep first.
  chessUnmakeNullMove(before.ep);
  EXPECT_TRUE(samePosition(before, position()));
}

TEST_F(ChessEngineTest, MovesPlayedFromTextHashLikeTheSamePositionFromFen) {
  struct Case {
    const char* moves;
    const char* fen;
  };
  const Case cases[] = {
      // No black pawn can take on e3, so no e.p. square is kept.
      {"e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"},
      {"e2e4 d7d5 e4e5 f7f5", "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1"},
      {"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 5 1"},
      {"g1f3 g8f6 h1g1 h8g8", "rnbqkbr1/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKBR1 w Qq - 4 1"},
  };
  for (const Case& c : cases) {
    chessSetFen(CHESS_START_FEN);
    ASSERT_EQ(chessPlayMoveList(c.moves), 1) << c.moves;
    // Both keys are saved now because the next chessSetFen overwrites the position. They must
    // agree, or a position reached by play would not be recognised as the one read from text.
    const uint64_t played = position().hash;
    const uint64_t playedPawns = position().phash;
    // Cuts the last two characters, a space and a one-digit move number, from both texts, so the
    // table can end in 1 whatever move the game has reached. The half-move clock is still
    // compared: the castling line ends at 5 because five reversible half-moves follow e7e5.
    EXPECT_EQ(fenOf(position()).substr(0, fenOf(position()).size() - 2),
              std::string(c.fen).substr(0, std::string(c.fen).size() - 2))
        << c.moves;
    chessSetFen(c.fen);
    EXPECT_EQ(played, position().hash) << c.moves;
    EXPECT_EQ(playedPawns, position().phash) << c.moves;
  }
}

TEST_F(ChessEngineTest, FenEnPassantSquareIsKeptAsRead) {
  // No white pawn stands beside d5, yet the square and its key are kept.
  chessSetFen("rnbqkbnr/ppp1pppp/8/3p4/8/8/PPPPPPPP/RNBQKBNR w KQkq d6 0 1");
  // This differs from a double step played on the board, which drops the square when no pawn can
  // capture there. Here the key includes the e.p. term for d6.
  EXPECT_EQ(position().ep, D6);
  EXPECT_TRUE(sumsMatchBoard(position()));
}

TEST_F(ChessEngineTest, EnPassantCaptureIsGeneratedAndTakesThePawn) {
  chessSetFen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1");
  const std::vector<ChessMove> moves = generated();
  const ChessMove* ep = nullptr;
  for (const ChessMove& m : moves)
    if (m.from == E5 && m.to == F6) ep = &m;
  // Must be an ASSERT, since the pointer is dereferenced below. It points into moves, which
  // therefore has to stay alive and unchanged.
  ASSERT_NE(ep, nullptr);
  EXPECT_EQ(ep->flags, CHESS_FLAG_EN_PASSANT);
  // The target square f6 is empty, so pieceCap says EMPTY although a pawn is taken from f5. Code
  // that looks for captures by pieceCap alone would miss this move and has to check the flag.
  EXPECT_EQ(ep->pieceCap, EMPTY);
  // The pawn's value of 100 on top of 100000005 gives 100000105, in the same range as ordinary
  // captures.
  EXPECT_EQ(ep->score, 100 + 100000005);
  chessMakeMove(*ep);
  EXPECT_EQ(position().pieces[F5], EMPTY);
  EXPECT_EQ(position().pieceCount[BLACK][PAWN], 7);
  EXPECT_TRUE(sumsMatchBoard(position()));
}

TEST_F(ChessEngineTest, CastlingNeedsAnUnattackedKingPath) {
  struct Case {
    const char* fen;
    bool shortCastle;
    bool longCastle;
  };
  const Case cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
      {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},
      {"4k3/8/8/8/8/8/8/RN2K1NR w KQ - 0 1", false, false},  // pieces in the way
      {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", false, true},
      {"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", false, false},  // e1 in check
      {"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", false, true},   // f1 attacked
      {"4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", false, true},   // g1 attacked
      {"4k3/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", true, false},   // d1 attacked
      {"4k3/8/8/8/8/8/2r5/R3K2R w KQ - 0 1", true, false},   // c1 attacked
      {"4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", true, true},    // b1 attacked: allowed
      {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false},    // b1 occupied
      {"4k3/8/8/8/8/8/8/4K2R w KQ - 0 1", true, false},      // no rook on a1
  };
  for (const Case& c : cases) {
    chessSetFen(c.fen);
    const std::set<std::string> legal = legalMoveTexts();
    // White's king stands on e1 in every case, so these texts can only be castling. The legality
    // filter looks only at the king's final square, so the refusals for an attacked f1 or d1 have
    // to come from the generator itself.
    EXPECT_EQ(legal.count("e1g1") == 1, c.shortCastle) << c.fen;
    EXPECT_EQ(legal.count("e1c1") == 1, c.longCastle) << c.fen;
  }
  // Castling comes first in the list, short before long.
  chessSetFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
  const std::vector<ChessMove> moves = generated();
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(chessMoveToText(moves[0]), "e8g8");
  EXPECT_EQ(chessMoveToText(moves[1]), "e8c8");
  EXPECT_EQ(moves[0].flags, CHESS_FLAG_CASTLING);
}

TEST_F(ChessEngineTest, PromotionGivesQueenRookBishopKnightWithConsecutiveIds) {
  chessSetFen("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  const std::vector<ChessMove> moves = generated();
  std::vector<ChessMove> push, capture;
  for (const ChessMove& m : moves) {
    if (m.from == A7 && m.to == A8) push.push_back(m);
    if (m.from == A7 && m.to == B8) capture.push_back(m);
  }
  ASSERT_EQ(push.size(), 4u);
  ASSERT_EQ(capture.size(), 4u);
  // The order matters: ids are consecutive in this sequence, so a promotion's id depends on which
  // piece it makes.
  const int expectedPieces[4] = {QUEEN, ROOK, BISHOP, KNIGHT};
  const int orderingValue[4] = {975, 500, 335, 325};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(push[i].pieceTo, expectedPieces[i]);
    EXPECT_EQ(push[i].id, push[0].id + i);
    EXPECT_EQ(push[i].flags, CHESS_FLAG_PROMOTION);
    EXPECT_EQ(push[i].score, orderingValue[i] + 90000000);
    EXPECT_EQ(capture[i].pieceTo, expectedPieces[i]);
    EXPECT_EQ(capture[i].id, capture[0].id + i);
    EXPECT_EQ(capture[i].flags, CHESS_FLAG_PROMOTION | CHESS_FLAG_CAPTURE);
    // A capturing promotion adds the victim's value, the mover's code and both bonuses. For the
    // queen that is 325 + 100000000 + 975 + 90000000 = 190001300 plus PAWN, above plain captures
    // and still below the hash move's 200000000.
    EXPECT_EQ(capture[i].score, 325 + PAWN + 100000000 + orderingValue[i] + 90000000);
  }
  // An id is the move's index in the full list, which is what lets a stored id pick out the hash
  // move when the same position is generated again.
  for (size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i].id, i);
  // The quiescence set holds the captures and the promoting pushes only.
  ChessMove list[CHESS_MAX_MOVES];
  EXPECT_EQ(chessGenerateCaptures(list), 8);
}

TEST_F(ChessEngineTest, OrderingScoresRankCapturesAndTheHashMove) {
  // The white queen on d4 and the pawn on e4 can both take the rook on d5.
  chessSetFen("4k3/8/8/3r4/3QP3/8/8/4K3 w - - 0 1");
  // Quiet moves take their score straight from the history table, indexed by from and to square.
  // One planted entry shows that the right cell is read.
  theChessEngine.search.history[E1][F1] = 77;
  const std::vector<ChessMove> moves = generated();
  for (const ChessMove& m : moves) {
    // Both captures take the same rook, so they share the 500 and differ only in the code of the
    // capturing piece.
    if (m.to == D5)
      EXPECT_EQ(m.score, 500 + m.pieceFrom + 100000000) << chessMoveToText(m);
    else if (m.from == E1 && m.to == F1)
      EXPECT_EQ(m.score, 77);
    else
      EXPECT_EQ(m.score, 0) << chessMoveToText(m);
  }
  const std::vector<ChessMove> withHash = generated(3);
  // The hash move's score is set to this value, not added to the old one, which puts it above
  // every other move in the list.
  EXPECT_EQ(withHash[3].score, 200000000);
  // An id beyond the list changes nothing.
  const std::vector<ChessMove> outside = generated(250);
  for (size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(outside[i].score, moves[i].score);
}

TEST_F(ChessEngineTest, AttackTest) {
  chessSetFen("4k3/8/8/3p4/8/2N5/8/R3K3 w - - 0 1");
  struct Case {
    int colour;
    int square;
    int attacked;
  };
  const Case cases[] = {
      {WHITE, A8, 1},                    // rook up the a-file
      {WHITE, D5, 1},                    // knight
      {WHITE, E2, 1},                    // king and knight
      {WHITE, H8, 0},   {BLACK, C4, 1},  // pawn d5 takes toward c4
      {BLACK, E4, 1},   {BLACK, D4, 0},  // a pawn does not take straight ahead
      {BLACK, D7, 1},                    // king
      {WHITE, -1, 0},                    // off the board
      {WHITE, 0x08, 0},
  };
  // The colour given is the attacking side, not the owner of the square. Both -1 and 0x08 have
  // off-board bits set and must be answered with 0.
  for (const Case& c : cases) EXPECT_EQ(chessIsAttacked(c.colour, c.square), c.attacked) << c.colour << " " << c.square;
}

TEST_F(ChessEngineTest, ParseMoveReadsTheTextAgainstThePosition) {
  chessSetFen("4k3/P7/8/3pP3/8/8/8/R3K2R w KQ d6 7 1");
  struct Case {
    const char* text;
    int pieceFrom, pieceTo, pieceCap, flags;
  };
  const Case cases[] = {
      {"a7a8", PAWN, QUEEN, EMPTY, 0},
      {"a7a8n", PAWN, KNIGHT, EMPTY, 0},
      {"a7a8r", PAWN, ROOK, EMPTY, 0},
      {"e5d6", PAWN, PAWN, EMPTY, CHESS_FLAG_EN_PASSANT},
      {"e1g1", KING, KING, EMPTY, CHESS_FLAG_CASTLING},
      {"e1c1", KING, KING, EMPTY, CHESS_FLAG_CASTLING},
      {"a1a8", ROOK, ROOK, EMPTY, 0},
      // A promotion letter on a move that does not promote changes no piece.
      {"a1a2q", ROOK, ROOK, EMPTY, 0},
  };
  for (const Case& c : cases) {
    // Parsing fills in a move from the text and the board but does not check that it can be
    // played: a1a8 is accepted here with a white pawn in the way on a7. A promotion shows only in
    // pieceTo, while its flags stay 0, unlike in a generated move.
    const ChessMove m = chessParseMove(c.text);
    EXPECT_EQ(m.pieceFrom, c.pieceFrom) << c.text;
    EXPECT_EQ(m.pieceTo, c.pieceTo) << c.text;
    EXPECT_EQ(m.pieceCap, c.pieceCap) << c.text;
    EXPECT_EQ(m.flags, c.flags) << c.text;
    // The position's rights and counters travel with the move.
    EXPECT_EQ(m.castle, CASTLE_WHITE_SHORT | CASTLE_WHITE_LONG) << c.text;
    EXPECT_EQ(m.ep, D6) << c.text;
    EXPECT_EQ(m.ply, 7) << c.text;
  }
  chessSetFen(CHESS_START_FEN);
  EXPECT_EQ(chessParseMove("e2e4").flags, CHESS_FLAG_DOUBLE_STEP);
  EXPECT_EQ(chessMoveToText(chessParseMove("e2e4")), "e2e4");
  // Text that is too short or names squares off the board still yields a move, and it is the
  // legality test that turns it down. Callers must run that test before making a parsed move.
  EXPECT_FALSE(chessIsLegalMove(chessParseMove("e2")));
  EXPECT_FALSE(chessIsLegalMove(chessParseMove("z9a1")));
}

TEST_F(ChessEngineTest, PlayMoveListPlaysUntilTheFirstIllegalMove) {
  EXPECT_EQ(chessPlayMoveList("e2e4 e7e5 g1f3"), 1);
  EXPECT_EQ(chessBoardToText(false), std::string("rnbqkbnr") + "pppp.ppp" + "........" + "....p..." + "....P..." +
                                         ".....N.." + "PPPP.PPP" + "RNBQKB.R");
  EXPECT_EQ(position().stm, BLACK);

  chessSetFen(CHESS_START_FEN);
  EXPECT_EQ(chessPlayMoveList("e2e5"), 0);
  EXPECT_EQ(chessBoardToText(false), "rnbqkbnrpppppppp" + std::string(32, '.') + "PPPPPPPPRNBQKBNR");

  chessSetFen(CHESS_START_FEN);
  // The moves before the illegal one stay played and the rest are not tried. Here e2e4 stands,
  // e7e4 fails and d2d4 is never reached, so a caller who gets 0 may have a changed position.
  EXPECT_EQ(chessPlayMoveList("e2e4 e7e4 d2d4"), 0);
  EXPECT_EQ(position().pieces[E4], PAWN);
  EXPECT_EQ(position().pieces[D4], EMPTY);

  // A pawn reaching the last rank becomes a queen unless a letter says otherwise.
  chessSetFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(chessPlayMoveList("a7a8"), 1);
  EXPECT_EQ(position().pieces[A8], QUEEN);
  chessSetFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(chessPlayMoveList("a7a8n"), 1);
  EXPECT_EQ(position().pieces[A8], KNIGHT);
}

TEST_F(ChessEngineTest, PlayMoveListRestartsRepetitionHistoryAtIrreversibleMoves) {
  ASSERT_EQ(chessPlayMoveList("g1f3 g8f6 f3g1"), 1);
  // Entry 0 is the start position and the three knight moves fill entries 1 to 3. The pawn move
  // below cannot be reversed, so no earlier position can return and the history starts again at 0.
  EXPECT_EQ(position().repIndex, 3);
  ASSERT_EQ(chessPlayMoveList("e7e5"), 1);
  EXPECT_EQ(position().repIndex, 0);
  EXPECT_EQ(position().repStack[0], position().hash);
}

TEST_F(ChessEngineTest, LongReversibleGamesStayWithinTheRepetitionStack) {
  chessSetFen("4k1n1/8/8/8/8/8/8/1N2K3 w - - 0 1");
  const char* const cycle[4] = {"b1c3", "g8f6", "c3b1", "f6g8"};
  // Four half-moves bring both knights home, so 3000 half-moves are 750 full cycles and end on the
  // position of the FEN. No pawn move or capture ever resets the history on the way.
  for (int i = 0; i < 3000; ++i) {
    const ChessMove m = chessParseMove(cycle[i % 4]);
    ASSERT_TRUE(chessIsLegalMove(m));
    chessMakeMove(m);
    // The index must stay inside the array however long the game gets, and the top entry must
    // still be the current position after any trimming.
    ASSERT_LT(position().repIndex, CHESS_REP_STACK);
    ASSERT_EQ(position().repStack[position().repIndex], position().hash);
  }
  // The start position of the cycle is still known as a repetition.
  bool seen = false;
  // Searches only below repIndex, because the top entry is the current position and would always
  // match itself.
  for (int i = 0; i < position().repIndex; ++i) seen = seen || position().repStack[i] == position().hash;
  EXPECT_TRUE(seen);
}
