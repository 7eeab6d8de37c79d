// Iterative deepening over a principal-variation alpha-beta search with a
// transposition table, null move, futility and evaluation pruning, late-move
// reductions, killer and history ordering and a capture-only quiescence.

#include "engines/chess/ChessSearch.h"

#include "engines/chess/ChessAttacks.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace chess {

namespace {

constexpr int kAspiration = 50;
constexpr int kMaxIterations = 100;
constexpr int kKillerOneScore = 80000000;
constexpr int kKillerTwoScore = 79999999;
constexpr int kHistoryLimit = 80000000;
constexpr int kFutilityMargin[4] = {0, 200, 300, 500};

// Puts the highest-scoring remaining move at `index`; the earliest wins ties.
inline void pickBest(ChessMove* list, int index, int count) {
  int best = index;
  for (int j = index + 1; j < count; ++j)
    if (list[j].score > list[best].score) best = j;
  if (best != index) std::swap(list[index], list[best]);
}

// Draw score from the engine's side: a little below zero while it still has
// the material to play for a win.
int contempt() {
  const ChessEngine& e = theChessEngine;
  const int drawValue = e.pos.pieceMaterial[e.search.myside] >= e.settings.endgameMaterial ? -10 : 0;
  return e.pos.stm == e.search.myside ? drawValue : -drawValue;
}

bool isRepetition() {
  const ChessPosition& p = theChessEngine.pos;
  for (int i = 0; i < p.repIndex; ++i)
    if (p.repStack[i] == p.hash) return true;
  return false;
}

// An interrupted iteration leaves nothing in the main table.
void storeMain(int depth, int value, uint8_t flag, int bestId) {
  ChessEngine& e = theChessEngine;
  if (e.search.stop) return;
  e.hashTables.storeMain(e.pos.hash, depth, value, flag, bestId);
}

bool isKiller(const ChessMove& move, int ply) {
  if (ply >= CHESS_MAX_PLY) return false;
  const ChessMove* killers = theChessEngine.search.killers[ply];
  return move.sameSquares(killers[0]) || move.sameSquares(killers[1]);
}

void rememberQuietCutoff(const ChessMove& move, int ply, int depth) {
  ChessSearchState& s = theChessEngine.search;
  if (ply < CHESS_MAX_PLY && !move.sameSquares(s.killers[ply][0])) {
    s.killers[ply][1] = s.killers[ply][0];
    s.killers[ply][0] = move;
  }
  int& entry = s.history[move.from][move.to];
  entry += depth * depth;
  if (entry > kHistoryLimit) {
    for (auto& row : s.history)
      for (int& value : row) value /= 2;
  }
}

// Whether a capture loses material for nothing: a piece takes something much
// cheaper on a square an enemy pawn guards.
bool badCapture(const ChessMove& move) {
  const ChessEngine& e = theChessEngine;
  const ChessPosition& p = e.pos;
  const int* value = e.settings.pieceValue;
  if (move.pieceFrom == PAWN) return false;
  const int moverValue = value[move.pieceFrom];
  const int capturedValue = value[move.pieceCap];
  if (moverValue - capturedValue <= 50) return false;
  const int enemy = chessOpponent(p.stm);
  const int pawnFrom1 = p.stm == WHITE ? move.to + 15 : move.to - 15;
  const int pawnFrom2 = p.stm == WHITE ? move.to + 17 : move.to - 17;
  const bool guarded = (chessOnBoard(pawnFrom1) && p.has(pawnFrom1, enemy, PAWN)) ||
                       (chessOnBoard(pawnFrom2) && p.has(pawnFrom2, enemy, PAWN));
  return guarded && capturedValue + 200 < moverValue;
}

// Whether a capture leaves the opponent with end-game material, where
// trading down matters more than the exchange.
bool canSimplify(const ChessMove& move) {
  const ChessEngine& e = theChessEngine;
  const int enemy = chessOpponent(e.pos.stm);
  return move.pieceCap != PAWN &&
         e.pos.pieceMaterial[enemy] - e.settings.pieceValue[move.pieceCap] <= e.settings.endgameMaterial;
}

// The move to report: the best root move when it is legal here; otherwise
// (no finished root move, or a search that stopped before it began) the first
// legal move in ordering order. None when there is no legal move.
bool chooseLegalResult(ChessMove& result) {
  ChessSearchState& s = theChessEngine.search;
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, s.rootBestId, 0);
  for (int i = 0; i < count; ++i) {
    const ChessMove& m = list[i];
    if (m.sameSquares(s.bestMove) && m.pieceFrom == s.bestMove.pieceFrom && m.pieceTo == s.bestMove.pieceTo) {
      chessMakeMove(m);
      const bool legal = !moverInCheck();
      chessUnmakeMove(m);
      if (legal) {
        result = m;
        return true;
      }
      break;
    }
  }
  for (int i = 0; i < count; ++i) {
    pickBest(list, i, count);
    chessMakeMove(list[i]);
    const bool legal = !moverInCheck();
    chessUnmakeMove(list[i]);
    if (legal) {
      result = list[i];
      return true;
    }
  }
  return false;
}

}  // namespace

int chessQuiesce(int alpha, int beta) {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  if (s.stop) return 0;
  if ((s.nodes & 1023) == 0) {
    s.stop = chessTimeUp();
    if (s.stop) return 0;
  }
  ++s.nodes;
  ++s.qnodes;

  const int standPat = chessEvaluate(alpha, beta, 1);
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;

  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateCaptures(list);
  if (count == 0) return alpha;

  const int enemy = chessOpponent(e.pos.stm);
  for (int i = 0; i < count; ++i) {
    pickBest(list, i, count);
    const ChessMove& m = list[i];
    // The side to move can take the king: the last move was illegal.
    if (m.pieceCap == KING) return CHESS_INF;
    const bool promotion = m.pieceTo != m.pieceFrom;
    const int capturedValue = e.settings.pieceValue[m.pieceCap];
    if (!promotion && standPat + capturedValue + 200 < alpha &&
        e.pos.pieceMaterial[enemy] - capturedValue > e.settings.endgameMaterial)
      continue;  // delta pruning: even winning the piece cannot reach alpha
    if (!promotion && badCapture(m) && !canSimplify(m)) continue;
    chessMakeMove(m);
    const int score = -chessQuiesce(-beta, -alpha);
    chessUnmakeMove(m);
    if (s.stop) return 0;
    if (score >= beta) return beta;
    if (score > alpha) alpha = score;
  }
  return alpha;
}

int chessAlphaBeta(int depth, int ply, int alpha, int beta, int nullAllowed, int isPv) {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  ChessPosition& p = e.pos;
  if (const ChessMainEntry* slot = e.hashTables.main.slotAddress(p.hash)) __builtin_prefetch(slot);
  if (s.stop) return 0;
  if ((s.nodes & 4095) == 0) {
    s.stop = chessTimeUp();
    if (s.stop) return 0;
  }

  // Mate distance: no line from here can do better than mating next move.
  alpha = std::max(alpha, ply - CHESS_INF);
  beta = std::min(beta, CHESS_INF - 1 - ply);
  if (alpha >= beta) return alpha;

  // The move lists and killer slots of a line are bounded; a line that long
  // (check extensions without end) is scored as it stands.
  if (ply >= CHESS_MAX_PLY - 1) return chessEvaluate(alpha, beta, 1);

  const bool inCheck = sideToMoveInCheck();
  if (inCheck) ++depth;
  if (depth <= 0) return chessQuiesce(alpha, beta);

  ++s.nodes;
  if (isRepetition()) return contempt();

  const ChessProbe probe = e.hashTables.probeMain(p.hash, depth, alpha, beta);
  if (probe.hasValue) {
    int value = probe.value;
    if (value > CHESS_MATE_BOUND)
      value -= ply;
    else if (value < -CHESS_MATE_BOUND)
      value += ply;
    if (!isPv || (value > alpha && value < beta)) return value;
  }

  if (depth < 3 && !isPv && !inCheck) {
    const int margin = chessEvaluate(alpha, beta, 1) - 120 * depth;
    if (margin >= beta) return margin;
  }

  if (depth > 2 && nullAllowed && !isPv && !inCheck && chessEvaluate(alpha, beta, 1) > beta &&
      p.pieceMaterial[p.stm] > e.settings.endgameMaterial) {
    const int savedEp = p.ep;
    chessMakeNullMove();
    const int reduction = depth > 6 ? 3 : 2;
    const int score = -chessAlphaBeta(depth - reduction - 1, ply, -beta, -beta + 1, 0, 0);
    chessUnmakeNullMove(savedEp);
    if (s.stop) return 0;
    if (score >= beta) return beta;
  }

  const bool futility = depth <= 3 && !isPv && !inCheck && std::abs(alpha) < 9000 &&
                        chessEvaluate(alpha, beta, 1) + kFutilityMargin[depth] <= alpha;

  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, probe.hasMove ? probe.moveId : -1, 0);
  if (ply < CHESS_MAX_PLY) {
    const ChessMove* killers = s.killers[ply];
    for (int i = 0; i < count; ++i) {
      if (list[i].sameSquares(killers[1])) list[i].score = std::max(list[i].score, kKillerTwoScore);
      if (list[i].sameSquares(killers[0])) list[i].score = std::max(list[i].score, kKillerOneScore);
    }
  }

  int bestId = 0;
  uint8_t flag = CHESS_HASH_UPPER;
  int legal = 0;
  int tried = 0;
  bool raised = false;
  for (int i = 0; i < count; ++i) {
    pickBest(list, i, count);
    const ChessMove m = list[i];
    chessMakeMove(m);
    if (moverInCheck()) {
      chessUnmakeMove(m);
      continue;
    }
    ++legal;
    const bool givesCheck = sideToMoveInCheck();
    const bool capture = m.pieceCap != EMPTY;
    const bool promotion = m.pieceTo != m.pieceFrom;
    if (futility && tried > 0 && !capture && !promotion && !givesCheck) {
      chessUnmakeMove(m);
      continue;
    }

    int newDepth = depth - 1;
    int reduction = 0;
    if (!isPv && newDepth > 3 && tried > 0 && legal > 3 && !givesCheck && !inCheck && !isKiller(m, ply) && !capture &&
        !promotion) {
      reduction = legal > 8 ? 2 : 1;
      newDepth -= reduction;
    }

    int score;
    for (;;) {
      if (!raised) {
        score = -chessAlphaBeta(newDepth, ply + 1, -beta, -alpha, 1, isPv);
      } else {
        score = -chessAlphaBeta(newDepth, ply + 1, -alpha - 1, -alpha, 1, 0);
        if (score > alpha) score = -chessAlphaBeta(newDepth, ply + 1, -beta, -alpha, 1, 1);
      }
      // A reduced move that looks good is searched again at full depth.
      if (reduction && score > alpha) {
        newDepth += reduction;
        reduction = 0;
        continue;
      }
      break;
    }
    chessUnmakeMove(m);
    if (score != -CHESS_INF) ++tried;
    if (s.stop) return 0;

    if (score > alpha) {
      bestId = m.id;
      if (score >= beta) {
        if (!capture && !promotion) rememberQuietCutoff(m, ply, depth);
        flag = CHESS_HASH_LOWER;
        alpha = beta;
        break;
      }
      flag = CHESS_HASH_EXACT;
      alpha = score;
      raised = true;
    }
  }

  if (tried == 0) {
    bestId = -1;
    alpha = inCheck ? ply - CHESS_INF : contempt();
  }
  storeMain(depth, alpha, flag, bestId);
  return alpha;
}

int chessSearchRootWeak(int depth, int alpha, int beta, int weak) {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  if (sideToMoveInCheck()) ++depth;

  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, s.rootBestId, 0);
  int value = 0;
  bool searchedOne = false;
  for (int i = 0; i < count; ++i) {
    pickBest(list, i, count);
    const ChessMove m = list[i];
    if (m.pieceCap == KING) {
      s.rootBestId = m.id;
      alpha = CHESS_INF;
    }
    chessMakeMove(m);
    if (moverInCheck()) {
      chessUnmakeMove(m);
      continue;
    }
    // The first legal move is searched with the full window; the others
    // first prove with a null window that they can beat alpha.
    if (!searchedOne) {
      value = -chessAlphaBeta(depth - 1, 0, -beta, -alpha, 1, 1);
      searchedOne = true;
    } else {
      const int probe = -chessAlphaBeta(depth - 1, 0, -alpha - 1, -alpha, 1, 0);
      if (probe > alpha) value = -chessAlphaBeta(depth - 1, 0, -beta, -alpha, 1, 1);
    }
    chessUnmakeMove(m);
    if (s.stop) break;

    // Weak play: now and then any legal move is good enough.
    int bound = alpha;
    if (weak && e.random() % 100 > 90) bound = -CHESS_INF;
    if (value > bound) {
      s.bestMove = m;
      s.rootBestId = m.id;
      if (value > beta) {
        storeMain(depth, beta, CHESS_HASH_LOWER, m.id);
        chessPrintSearchInfo(beta);
        return beta;
      }
      storeMain(depth, value, CHESS_HASH_UPPER, m.id);
      chessPrintSearchInfo(value);
      alpha = value;
    }
  }
  storeMain(depth, alpha, CHESS_HASH_EXACT, s.rootBestId);
  return alpha;
}

int chessSearchRoot(int depth, int alpha, int beta) { return chessSearchRootWeak(depth, alpha, beta, 0); }

std::string chessSearchIterative(int weak, int topLevel) {
  ChessSearchState& s = theChessEngine.search;
  const int legalMoves = chessCountLegalMoves();
  s.depth = 1;
  int value = chessSearchRootWeak(1, -CHESS_INF, CHESS_INF, weak);
  for (int depth = 2; depth <= kMaxIterations; ++depth) {
    s.depth = static_cast<uint8_t>(depth);
    if (chessTimeUpAtRoot() || s.stop) break;
    // With one legal move there is nothing to choose; a few iterations give a score.
    if (legalMoves == 1 && depth == (topLevel ? 10 : 5)) break;
    int score = chessSearchRoot(depth, value - kAspiration, value + kAspiration);
    if (score <= value - kAspiration || score >= value + kAspiration)
      score = chessSearchRoot(depth, -CHESS_INF, CHESS_INF);
    value = score;
  }
  ChessMove result;
  if (!chooseLegalResult(result)) return std::string();
  s.bestMove = result;
  return chessMoveToText(result);
}

std::string chessThink(int weak, int topLevel) {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  s.myside = e.pos.stm;
  s.startTime = chessNowMs();
  s.timeAlloc = 0;
  s.depth = 0;
  s.nodes = 0;
  s.qnodes = 0;
  chessSetMoveTime(topLevel);
  for (auto& row : s.history)
    for (int& value : row) value /= 8;
  const int mode = e.protocol.mode;
  if (mode == CHESS_MODE_CONSOLE) {
    std::printf("-------------------------------------------------------\n");
    std::printf("ply      nodes   time score pv\n");
    std::printf("-------------------------------------------------------\n");
  }

  const std::string text = chessSearchIterative(weak, topLevel);
  if (text.empty()) {
    // No legal move: nothing to play. A UCI client still needs its answer.
    if (mode == CHESS_MODE_UCI) std::printf("bestmove 0000\n");
    std::fflush(stdout);
    return text;
  }
  if (mode == CHESS_MODE_UCI) {
    std::printf("bestmove %s\n", text.c_str());
  } else {
    if (mode == CHESS_MODE_XBOARD)
      std::printf("move %s\n", text.c_str());
    else
      std::printf("%s: %s\n", CHESS_ENGINE_SHORT_NAME, text.c_str());
    chessMakeMove(s.bestMove);
  }
  std::fflush(stdout);
  return text;
}

}  // namespace chess
