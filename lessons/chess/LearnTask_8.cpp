#include "lessons/chess/LearnTask_8.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/chess/PieceStages.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

const char* const kOtherWords[] = {"Rook", "Knight", "Pawn", "Pawn", "Bishop"};

const PieceIntroduction kIntroduction{"queen", "whiteQueen", "blackQueen", kKindWhiteQueen, kKindBlackQueen, {3}, true};

const DemonstratedPiece kQueen{"queen", "whiteQueen", kKindWhiteQueen, queenCells};

// The queen's own pawns block her diagonal and line towards the left.
const CaptureDemonstration kDemonstration{
    kQueen, "figureC5C3", {{2, 3}, {2, 5}}, {{2, 3}, {1, 2}, {0, 1}, {2, 5}, {1, 5}, {0, 5}},
    true,   "C5",         {2, 3},           {{{2, 3}, true}, {{1, 2}, false}, {{0, 1}, false}},
    1000};

}  // namespace

LearnTask_8::LearnTask_8() : ScriptedLesson("Chess/learns/tasks/animations_task8.xml", "LearnTask_8", 3) {
  setStages({
      introductionStage(*this, kIntroduction, [this] { scatterPieces(); }),
      reachStage(*this, kQueen, {4, 5},
                 [this] {
                   targetCells = toyPath(rnd15);
                   addPiece(*this, "whiteQueen", kKindWhiteQueen, int(targetCells[0].x), int(targetCells[0].y));
                   placeToys(*this, targetCells);
                 }),
      captureStage(*this, kDemonstration, [this](bool white) { setupCaptureTask(white); }),
  });
}

void LearnTask_8::stageLeft(int) { targetCells.clear(); }

void LearnTask_8::scatterPieces() {
  layHuntBoard(*this, kIntroduction, 1, [] { return kOtherWords[rnd15(0, 5)]; });
}

CellList LearnTask_8::toyPath(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return queenCells(int(cell.x), int(cell.y)); },
      [](const ofVec2f&) { return false; });
}

void LearnTask_8::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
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
  selectedPiece = addPiece(*this, white ? "whiteQueen" : "blackQueen", white ? kKindWhiteQueen : kKindBlackQueen, a, b);
  targetCells = chosen;
  const CellList lines = queenCells(a, b);
  targetCells.insert(targetCells.end(), lines.begin(), lines.end());
  targetCells.emplace_back(a, b);
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, i < 2 ? kKindWhitePawn : kKindBlackPawn, int(chosen[i].x), int(chosen[i].y));
  }
  // Too few cells off the queen's lines: all 64 in random order instead.
  const CellList free =
      freeCells(board->randomCells(10, 10), targetCells, 4, [this] { return board->randomCells(32, 32); });
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, int(free[i].x), int(free[i].y));
  }
  showPieces();
}

void LearnTask_8::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  // A drop on a collected toy leaves the queen where it was let go.
  judgePieceStages(*this, kIntroduction, targetCells, ToyDropRules{false, true}, x, y);
}

}  // namespace lessons
