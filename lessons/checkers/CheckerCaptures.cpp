/*
 * Looks for captures in the four kCaptureDirections from a given cell, one jump at a time for a
 * man and along the whole line for a queen. Both searches only read the board and reset their
 * results first.
 */
#include "lessons/checkers/CheckerCaptures.h"

#include "lessons/core/LessonPiece.h"

namespace lessons {

namespace {

bool onCaptureBoard(int column, int row) { return column >= 0 && column < 8 && row >= 0 && row < 8; }

}  // namespace

// landings[i] and captured[i] describe the same capture.
void findCaptures(const LearnBoard& board, int column, int row, int victimKind, CellList& landings,
                  std::vector<LessonPiece*>& captured) {
  landings.clear();
  captured.clear();
  for (const auto& direction : kCaptureDirections) {
    const int nc = column + direction[0], nr = row + direction[1];
    const int lc = column + 2 * direction[0], lr = row + 2 * direction[1];
    // The victim's cell lies halfway, so a landing cell on the board puts it there too.
    if (!onCaptureBoard(lc, lr)) continue;
    LessonPiece* victim = board.pieceAt(nc, nr).piece;
    if (victim == nullptr || victim->kind != victimKind || victim->isHidden()) continue;
    // A hidden piece still blocks the landing, unlike a hidden victim, which is skipped.
    if (board.pieceAt(lc, lr).piece != nullptr) continue;
    landings.push_back(ofVec2f(static_cast<float>(lc), static_cast<float>(lr)));
    captured.push_back(victim);
  }
}

void findQueenCaptures(const LearnBoard& board, int column, int row, int victimKind, std::array<CellList, 4>& landings,
                       std::array<LessonPiece*, 4>& captured) {
  for (int d = 0; d < 4; ++d) {
    landings[d].clear();
    captured[d] = nullptr;
    for (int k = 1; k <= 7; ++k) {
      const int c = column + k * kCaptureDirections[d][0], r = row + k * kCaptureDirections[d][1];
      if (!onCaptureBoard(c, r)) break;
      LessonPiece* piece = board.pieceAt(c, r).piece;
      if (captured[d] == nullptr) {
        if (piece == nullptr || piece->isHidden()) continue;
        if (piece->kind != victimKind) break;
        captured[d] = piece;
        continue;
      }
      // Past the victim, the next piece of either colour ends the line. A victim with no free cell
      // behind it leaves captured[d] set but landings[d] empty.
      if (piece != nullptr) break;
      landings[d].push_back(ofVec2f(static_cast<float>(c), static_cast<float>(r)));
    }
  }
}

}  // namespace lessons
