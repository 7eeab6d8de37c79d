#pragma once
// One generated move. Kept a plain aggregate so the large move stack sits in
// zero-filled memory that is only touched as the search grows into it.

namespace boardgames {

// Every opponent piece can fall in one chain, and the list of captured cells
// still needs its end mark after the last one.
constexpr int kCheckersMaxCaptures = 12;
constexpr int kCheckersCaptureRecord = kCheckersMaxCaptures + 1;

// The landing cells of a capture chain in the order the piece visits them: one
// per captured piece, the last being the move's final cell.
struct CheckersPath {
  int count;
  int cells[kCheckersMaxCaptures];
};

struct CheckersMove {
  int from;                                   // start cell; 0 means no move
  int to;                                     // final cell (may equal `from` after a round trip)
  int crown;                                  // 1 when the moving man becomes a king
  int captured[kCheckersCaptureRecord];       // cells in capture order, ended by 0
  int capturedValue[kCheckersCaptureRecord];  // their values before the move
  CheckersPath path;

  int capturedCount() const {
    int n = 0;
    while (n < kCheckersMaxCaptures && captured[n] != 0) ++n;
    return n;
  }
  bool isCapture() const { return captured[0] != 0; }
};

}  // namespace boardgames
