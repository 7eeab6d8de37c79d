/*
 * Chooses a move by searching the root moves to depth 1, 2, 3 and so on until the time budget or
 * the depth limit ends the loop. Each root move is played, scored by the recursive negamax and
 * undone, and the best line is handed up through the rows of the principal variation. Board, move
 * stack, node count and timeout flag are shared, so only one search can run at a time.
 */
#include "engines/checkers/CheckersSearch.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "engines/checkers/CheckersClock.h"
#include "engines/checkers/CheckersEvaluation.h"
#include "engines/checkers/CheckersMoveGenerator.h"
#include "engines/checkers/CheckersMoveStack.h"
#include "engines/checkers/CheckersMoveText.h"
#include "engines/checkers/CheckersPlay.h"
#include "engines/checkers/CheckersRandom.h"

namespace boardgames {

CheckersMove checkersPrincipalVariation[kCheckersMaxPly + 1][kCheckersMaxPly + 1];

namespace {

double nextClockCheck = kCheckersNodesPerClockCheck;
bool timedOut = false;
int lastDepth = 0;

// Row `ply` becomes `move` followed by the line of row `ply` + 1.
void updateLine(int ply, const CheckersMove& move) {
  CheckersMove* row = checkersPrincipalVariation[ply];
  row[0] = move;
  int length = 1;
  if (ply < kCheckersMaxPly) {
    const CheckersMove* next = checkersPrincipalVariation[ply + 1];
    // The length stops at 128, which leaves the last of the 129 entries for the end mark.
    for (int i = 0; next[i].from != 0 && length < kCheckersMaxPly; ++i) row[length++] = next[i];
  }
  row[length].from = 0;
}

void printProgress(int depth, int score) {
  char numbers[80];
  std::snprintf(numbers, sizeof numbers, "%2d %3d %6lld %10.6f ", depth, score,
                static_cast<long long>(checkersElapsedMs()), checkersNodes);
  std::string line = numbers;
  const CheckersMove* row = checkersPrincipalVariation[0];
  for (int i = 0; row[i].from != 0; ++i) {
    if (i > 0) line += ' ';
    line += checkersMoveToText(row[i]);
  }
  line += '\n';
  std::cout << line;
}

}  // namespace

int checkersNegamax(int depth, int ply) {
  // The row is emptied first, so a node that returns early hands its parent no line from a
  // sibling.
  checkersPrincipalVariation[ply][0].from = 0;
  if (ply >= kCheckersMaxPly) return checkersEvaluate();
  // The clock is read only about every 50000 nodes. The 0 returned on timeout is no score; callers
  // test timedOut before using it.
  if (checkersNodes >= nextClockCheck) {
    nextClockCheck = checkersNodes + kCheckersNodesPerClockCheck;
    if (checkersBudgetSpent()) {
      timedOut = true;
      return 0;
    }
  }

  CheckersMove* const first = checkersMoveEnd;
  // From depth 0 on only captures are followed, and a position without any is scored by the
  // evaluation.
  const int count = depth < 1 ? checkersGenerateCaptures() : checkersGenerate();
  if (depth < 1 && count == 0) return checkersEvaluate();

  // With no legal move this stays the result. A loss at ply 3 scores -32764 and one at ply 5
  // scores -32762, so the later loss is preferred and, negated, the quicker win.
  int result = ply - kCheckersInfinity;
  for (CheckersMove* move = first; move != first + count; ++move) {
    checkersPlayMove(*move, ply);
    const int value = -checkersNegamax(depth - 1, ply + 1);
    checkersUndoMove(*move);
    // The move is undone before this exit, so the board is whole again when a timeout unwinds the
    // recursion.
    if (timedOut) break;
    if (value > result) {
      result = value;
      updateLine(ply, *move);
    }
  }
  checkersMoveEnd = first;
  return result;
}

CheckersMove checkersSearch(bool weak) {
  std::cout << "isStupid: " << weak << std::endl;
  checkersStartClock();
  checkersNodes = 0;
  timedOut = false;
  nextClockCheck = kCheckersNodesPerClockCheck;
  lastDepth = 0;
  // A line left over from an earlier search must never be taken for this one's.
  checkersPrincipalVariation[0][0].from = 0;

  // The search takes the stack from its base and discards whatever was on it, so it must not start
  // while another caller still uses its moves.
  CheckersMove* const root = checkersMoveStack;
  checkersMoveEnd = root;
  const int count = checkersGenerate();
  // A single legal move is returned unsearched, and with none the zeroed move has `from` 0.
  if (count <= 1) {
    CheckersMove only = count == 1 ? root[0] : CheckersMove{};
    checkersMoveEnd = root;
    return only;
  }

  int recordedBest = 0;
  for (int depth = 1; depth <= kCheckersMaxDepth && !timedOut; ++depth) {
    lastDepth = depth;
    int best = -kCheckersInfinity;
    for (int i = 0; i < count; ++i) {
      printProgress(depth, recordedBest);
      checkersPlayMove(root[i], 0);
      const int value = -checkersNegamax(depth - 1, 1);
      checkersUndoMove(root[i]);
      if (timedOut) break;
      // Values 0 to 89 of the remainder trigger the reset. Normal play skips the call and draws no
      // random numbers.
      if (weak && checkersRandom() % 100 < 90) best = -kCheckersInfinity;
      if (value > best) {
        best = value;
        recordedBest = value;
        // The line must be stored before the rotation, after which root[i] holds another move.
        // Rotating with i = 2 turns A B C D into C A B D, so moves behind index i keep their
        // places and none is skipped.
        updateLine(0, root[i]);
        // The best move so far is searched first in the next iteration.
        std::rotate(root, root + i, root + i + 1);
      }
      printProgress(depth, recordedBest);
    }
  }

  // Time can run out before the first root move is searched to the end; the
  // first legal move then stands in for a line that does not exist.
  CheckersMove result = checkersPrincipalVariation[0][0].from != 0 ? checkersPrincipalVariation[0][0] : root[0];
  checkersMoveEnd = root;
  return result;
}

bool checkersSearchTimedOut() { return timedOut; }

int checkersSearchDepth() { return lastDepth; }

}  // namespace boardgames
