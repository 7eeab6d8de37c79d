#include "lessons/chess/LearnTask_9.h"

#include "ofRandom.h"

namespace lessons {

namespace {

const char* const kKingOtherWords[] = {"Rook", "Knight", "Queen", "Pawn", "Bishop"};

const DemonstratedPiece kKing{"king", "whiteKing", kKindWhiteKing, kingCells};

// The king's own pawns take two of his cells.
const CaptureDemonstration kKingDemonstration{
    kKing, "figureD3F4", {{3, 5}, {5, 4}}, {{3, 5}, {5, 4}}, true, "D4", {3, 4}, {}, 500};

// A king near the middle and four of his eight neighbours taken; his cell and
// his neighbours stay free of the others (at most nine of the twenty drawn
// cells are reserved).
CaptureBoardCells kingCaptureCells() {
  const int a = randomBetween(2, 5);
  const int b = randomBetween(2, 5);
  CellList around{{float(a + 1), float(b + 1)}, {float(a + 1), float(b)},    {float(a), float(b + 1)},
                  {float(a - 1), float(b - 1)}, {float(a - 1), float(b)},    {float(a), float(b - 1)},
                  {float(a - 1), float(b + 1)}, {float(a + 1), float(b - 1)}};
  CellList reserved = around;
  reserved.emplace_back(a, b);
  CellList chosen;
  for (int i = 0; i < 4; ++i) {
    const int index = static_cast<int>(ofRandom(0, static_cast<float>(around.size())));
    chosen.push_back(around[index]);
    around.erase(around.begin() + index);
  }
  return {a, b, chosen, reserved, 0};
}

// A drop on a collected toy leaves the king where it was let go.
const PieceLessonData kKingLesson{"Chess/learns/tasks/animations_task9.xml",
                                  "LearnTask_9",
                                  {"king", "whiteKing", "blackKing", kKindWhiteKing, kKindBlackKing, {4}, true},
                                  1,
                                  [] { return kKingOtherWords[randomBetween(0, 4)]; },
                                  kingCaptureCells,
                                  ToyDropRules{false, true}};

}  // namespace

LearnTask_9::LearnTask_9() : PieceLesson(kKingLesson) {
  setStages({
      introduction(),
      reachStage(
          *this, kKing, {3, 5}, targetCells,
          [] { return toyPath([](int lo, int hi) { return static_cast<int>(ofRandom(float(lo), float(hi))); }); }),
      captureBoards(kKingDemonstration),
  });
}

CellList LearnTask_9::toyPath(const std::function<int(int, int)>& choose) {
  // Corners and the cells diagonally next to them stay free of toys.
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return kingCells(int(cell.x), int(cell.y)); },
      [](const ofVec2f& cell) {
        const bool edge = cell.x == 0 || cell.x == 7, edgeRow = cell.y == 0 || cell.y == 7;
        const bool inner = cell.x == 1 || cell.x == 6, innerRow = cell.y == 1 || cell.y == 6;
        return (edge && edgeRow) || (inner && innerRow);
      });
}

}  // namespace lessons
