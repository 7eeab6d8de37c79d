#pragma once
// Generates every capture chain of one piece.
//
// The moving piece is lifted off its start cell while its chains are built, so
// a king may pass over or return to it. Each captured piece stays on the board
// until the move ends, marked by swapping its colour bits: it then looks like
// one of the mover's own pieces, which can be neither jumped nor passed.

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

class CheckersCaptureChain {
 public:
  CheckersCaptureChain(int side, int startCell);

  // Appends the chains of the piece on the start cell; returns their number.
  int generate();

 private:
  // A man's jump from `from` along `direction`; true when one exists.
  bool manJump(int from, int direction);
  // A king's flying jump from `from` along `direction`; true when one exists.
  bool kingJump(int from, int direction);

  void take(int cell);
  void release(int cell);
  void emit(int to);

  int side_;
  int opponent_;
  int start_;
  int crown_ = 0;
  int capturedCount_ = 0;
  int captured_[kCheckersCaptureRecord] = {};
  int capturedValue_[kCheckersCaptureRecord] = {};
  CheckersPath path_ = {};
  int emitted_ = 0;
};

}  // namespace boardgames
