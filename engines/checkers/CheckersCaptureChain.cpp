#include "engines/checkers/CheckersCaptureChain.h"

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersMoveStack.h"

namespace boardgames {

namespace {

// A man crowned on the far rank goes on along the other diagonal of its
// landing cell, away from the edge.
int directionAfterCrowning(int arrival) {
  switch (arrival) {
    case -4:
      return 5;
    case -5:
      return 4;
    case 4:
      return -5;
    default:
      return -4;
  }
}

}  // namespace

CheckersCaptureChain::CheckersCaptureChain(int side, int startCell)
    : side_(side), opponent_(side ^ 3), start_(startCell) {}

int CheckersCaptureChain::generate() {
  const int piece = checkersBoard[start_];
  checkersBoard[start_] = kCheckersEmpty;
  for (int direction : kCheckersDirections) {
    if (piece & kCheckersKingBit)
      kingJump(start_, direction);
    else
      manJump(start_, direction);
  }
  checkersBoard[start_] = piece;
  return emitted_;
}

bool CheckersCaptureChain::manJump(int from, int direction) {
  const int over = from + direction;
  if (!(checkersBoard[over] & opponent_)) return false;
  const int landing = over + direction;
  if (checkersBoard[landing] != kCheckersEmpty) return false;
  if (capturedCount_ == kCheckersMaxCaptures) return false;

  take(over);
  path_.cells[path_.count++] = landing;
  bool continued = false;
  if (checkersIsFarRank(landing, side_)) {
    // Crowned in the middle of the capture: the rest of the chain is a king's.
    crown_ = 1;
    continued = kingJump(landing, directionAfterCrowning(direction));
    if (!continued) emit(landing);
    crown_ = 0;
  } else {
    for (int next : kCheckersDirections) {
      if (next != -direction && manJump(landing, next)) continued = true;
    }
    if (!continued) emit(landing);
  }
  --path_.count;
  release(over);
  return true;
}

bool CheckersCaptureChain::kingJump(int from, int direction) {
  int over = from + direction;
  while (checkersBoard[over] == kCheckersEmpty) over += direction;
  if (!(checkersBoard[over] & opponent_)) return false;
  const int first = over + direction;
  if (checkersBoard[first] != kCheckersEmpty) return false;
  if (capturedCount_ == kCheckersMaxCaptures) return false;

  take(over);
  int last = first;
  while (checkersBoard[last + direction] == kCheckersEmpty) last += direction;

  // The king must land where the chain goes on, if it can go on at all:
  // across the other diagonal from any landing cell, or straight on from
  // the end of the run.
  bool continued = false;
  for (int landing = first;; landing += direction) {
    path_.cells[path_.count++] = landing;
    for (int next : kCheckersDirections) {
      if (next != direction && next != -direction && kingJump(landing, next)) continued = true;
    }
    --path_.count;
    if (landing == last) break;
  }
  path_.cells[path_.count++] = last;
  if (kingJump(last, direction)) continued = true;
  --path_.count;

  if (!continued) {
    for (int landing = first;; landing += direction) {
      path_.cells[path_.count++] = landing;
      emit(landing);
      --path_.count;
      if (landing == last) break;
    }
  }
  release(over);
  return true;
}

void CheckersCaptureChain::take(int cell) {
  captured_[capturedCount_] = cell;
  capturedValue_[capturedCount_] = checkersBoard[cell];
  ++capturedCount_;
  checkersBoard[cell] ^= 3;
}

void CheckersCaptureChain::release(int cell) {
  checkersBoard[cell] ^= 3;
  --capturedCount_;
  captured_[capturedCount_] = 0;
  capturedValue_[capturedCount_] = 0;
}

void CheckersCaptureChain::emit(int to) {
  CheckersMove* move = checkersPushMove();
  if (!move) return;
  move->from = start_;
  move->to = to;
  move->crown = crown_;
  for (int i = 0; i < kCheckersCaptureRecord; ++i) {
    move->captured[i] = captured_[i];
    move->capturedValue[i] = capturedValue_[i];
  }
  move->path = path_;
  ++emitted_;
}

}  // namespace boardgames
