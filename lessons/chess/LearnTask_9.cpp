#include "lessons/chess/LearnTask_9.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/chess/PieceStages.h"
#include "scene/ofxInteractiveObject.h"

#include "ofRandom.h"

namespace lessons {

namespace {

const char* const kOtherWords[] = {"Rook", "Knight", "Queen", "Pawn", "Bishop"};

const PieceIntroduction kIntroduction{"king", "whiteKing", "blackKing", kKindWhiteKing, kKindBlackKing, {4}, true};

const DemonstratedPiece kKing{"king", "whiteKing", kKindWhiteKing, kingCells};

// The king's own pawns take two of his cells.
const CaptureDemonstration kDemonstration{kKing, "figureD3F4", {{3, 5}, {5, 4}}, {{3, 5}, {5, 4}}, true, "D4", {3, 4},
                                          {},    500};

}  // namespace

LearnTask_9::LearnTask_9() : ScriptedLesson("Chess/learns/tasks/animations_task9.xml", "LearnTask_9", 3) {
  setStages({
      introductionStage(*this, kIntroduction, [this] { scatterPieces(); }),
      reachStage(*this, kKing, {3, 5},
                 [this] {
                   targetCells =
                       toyPath([](int lo, int hi) { return static_cast<int>(ofRandom(float(lo), float(hi))); });
                   addPiece(*this, "whiteKing", kKindWhiteKing, int(targetCells[0].x), int(targetCells[0].y));
                   placeToys(*this, targetCells);
                 }),
      captureStage(*this, kDemonstration, [this](bool white) { setupCaptureTask(white); }),
  });
}

void LearnTask_9::stageLeft(int) { targetCells.clear(); }

void LearnTask_9::scatterPieces() {
  layHuntBoard(*this, kIntroduction, 1, [] { return kOtherWords[randomBetween(0, 4)]; });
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

void LearnTask_9::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  const int a = randomBetween(2, 5);
  const int b = randomBetween(2, 5);
  CellList around{{float(a + 1), float(b + 1)}, {float(a + 1), float(b)},    {float(a), float(b + 1)},
                  {float(a - 1), float(b - 1)}, {float(a - 1), float(b)},    {float(a), float(b - 1)},
                  {float(a - 1), float(b + 1)}, {float(a + 1), float(b - 1)}};
  targetCells = around;
  targetCells.emplace_back(a, b);
  CellList chosen;
  for (int i = 0; i < 4; ++i) {
    const int index = static_cast<int>(ofRandom(0, static_cast<float>(around.size())));
    chosen.push_back(around[index]);
    around.erase(around.begin() + index);
  }
  selectedPiece = addPiece(*this, white ? "whiteKing" : "blackKing", white ? kKindWhiteKing : kKindBlackKing, a, b);
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[randomBetween(0, 4)];
    addPiece(*this, name, i < 2 ? kKindWhitePawn : kKindBlackPawn, int(chosen[i].x), int(chosen[i].y));
  }
  CellList free;
  for (const ofVec2f& cell : board->randomCells(10, 10)) {
    if (!containsCell(targetCells, cell)) free.push_back(cell);
  }
  // At most nine of the twenty drawn cells are reserved.
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[randomBetween(0, 4)];
    addPiece(*this, name, kKindNone, int(free[i].x), int(free[i].y));
  }
  showPieces();
}

void LearnTask_9::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  // A drop on a collected toy leaves the king where it was let go.
  judgePieceStages(*this, kIntroduction, targetCells, ToyDropRules{false, true}, x, y);
}

}  // namespace lessons
