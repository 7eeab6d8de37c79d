#include "lessons/chess/LearnTask_8.h"

namespace lessons {

namespace {

const char* const kQueenOtherWords[] = {"Rook", "Knight", "Pawn", "Pawn", "Bishop"};

const DemonstratedPiece kQueen{"queen", "whiteQueen", kKindWhiteQueen, queenCells};

// The queen's own pawns block her diagonal and line towards the left.
const CaptureDemonstration kQueenDemonstration{
    kQueen, "figureC5C3", {{2, 3}, {2, 5}}, {{2, 3}, {1, 2}, {0, 1}, {2, 5}, {1, 5}, {0, 5}},
    true,   "C5",         {2, 3},           {{{2, 3}, true}, {{1, 2}, false}, {{0, 1}, false}},
    1000};

// A queen near the middle and one piece on each of four of her eight rays,
// anywhere along it; her lines and her own cell stay free of the others (too
// few cells off her lines: all 64 in random order instead).
CaptureBoardCells queenCaptureCells() {
  const int a = rnd15(2, 6);
  const int b = rnd15(2, 6);
  const int directions[8][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  std::vector<int> rays{0, 1, 2, 3, 4, 5, 6, 7};
  while (rays.size() > 4) rays.erase(rays.begin() + rand15Index(static_cast<int>(rays.size())));
  CellList chosen;
  for (int ray : rays) {
    CellList line;
    for (int i = 1; i <= 7; ++i) {
      const int c = a + i * directions[ray][0], r = b + i * directions[ray][1];
      if (c < 0 || c > 7 || r < 0 || r > 7) break;
      line.emplace_back(c, r);
    }
    chosen.push_back(line[rand15Index(static_cast<int>(line.size()))]);
  }
  CellList reserved = chosen;
  const CellList lines = queenCells(a, b);
  reserved.insert(reserved.end(), lines.begin(), lines.end());
  reserved.emplace_back(a, b);
  return {a, b, chosen, reserved, 4};
}

// A drop on a collected toy leaves the queen where it was let go.
const PieceLessonData kQueenLesson{"Chess/learns/tasks/animations_task8.xml",
                                   "LearnTask_8",
                                   {"queen", "whiteQueen", "blackQueen", kKindWhiteQueen, kKindBlackQueen, {3}, true},
                                   1,
                                   [] { return kQueenOtherWords[rnd15(0, 5)]; },
                                   queenCaptureCells,
                                   ToyDropRules{false, true}};

}  // namespace

LearnTask_8::LearnTask_8() : PieceLesson(kQueenLesson) {
  setStages({
      introduction(),
      reachStage(*this, kQueen, {4, 5}, targetCells, [] { return toyPath(rnd15); }),
      captureBoards(kQueenDemonstration),
  });
}

CellList LearnTask_8::toyPath(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return queenCells(int(cell.x), int(cell.y)); },
      [](const ofVec2f&) { return false; });
}

}  // namespace lessons
