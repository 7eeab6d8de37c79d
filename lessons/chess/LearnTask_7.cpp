/*
 * Builds the bishop lesson on top of PieceLesson, which receives the names, kinds, drop rules and
 * capture boards through kBishopLesson. The constructor writes the middle stage by hand and sets
 * it between the shared introduction and the capture boards. In that stage two bishops appear, the
 * first one moves twice, the diagonals light up, and a drag along toys follows. Each action starts
 * the next record or waits for its own, so the record names in the rows must match the script.
 */
#include "lessons/chess/LearnTask_7.h"

namespace lessons {

namespace {

const char* const kBishopOtherWords[] = {"Rook", "Knight", "Pawn", "Pawn", "Queen"};

// Handed to drawToyPath as the test for cells that toys must not take.
bool isCorner(const ofVec2f& cell) { return (cell.x == 0 || cell.x == 7) && (cell.y == 0 || cell.y == 7); }

const DemonstratedPiece kBishop{"bishop", "whiteBishop", kKindWhiteBishop, lessons::diagonalCells};

// One own pawn blocks the bishop's long diagonal towards the top left.
const CaptureDemonstration kBishopDemonstration{
    kBishop, "figureC5", {{2, 3}}, {{2, 3}, {1, 2}, {0, 1}}, false, "C5", {2, 3}, {{{2, 3}, true}}, 1000};

// A bishop near the middle and one piece on each of his four rays, anywhere
// along it; his diagonals stay free of the others (at least ten cells of the
// colour he never reaches are left).
CaptureBoardCells bishopCaptureCells() {
  // With both values in 2 to 5, each ray holds at least two cells, so the draw from line below
  // never meets an empty list. From (2, 5), the ray (-1, -1) gives (1, 4) and (0, 3).
  const int a = rnd15(2, 6);
  const int b = rnd15(2, 6);
  const int rays[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  CellList chosen;
  for (const auto& ray : rays) {
    CellList line;
    for (int i = 1; i <= 7; ++i) {
      const int c = a + i * ray[0], r = b + i * ray[1];
      if (c < 0 || c > 7 || r < 0 || r > 7) break;
      line.emplace_back(c, r);
    }
    chosen.push_back(line[rand15Index(static_cast<int>(line.size()))]);
  }
  // The chosen cells lie on the diagonals already, and the bishop's own cell comes with
  // diagonalCells. Repeats do no harm in a list of cells to avoid.
  CellList reserved = chosen;
  const CellList diagonals = lessons::diagonalCells(a, b);
  reserved.insert(reserved.end(), diagonals.begin(), diagonals.end());
  return {a, b, chosen, reserved, 0};
}

// The bishop dropped on a collected toy goes home with "wrong" too.
const PieceLessonData kBishopLesson{
    "Chess/learns/tasks/animations_task7.xml",
    "LearnTask_7",
    {"bishop", "whiteBishop", "blackBishop", kKindWhiteBishop, kKindBlackBishop, {2, 5}, false},
    2,
    [] { return kBishopOtherWords[rnd15(0, 5)]; },
    bishopCaptureCells,
    ToyDropRules{true, true}};

}  // namespace

LearnTask_7::LearnTask_7() : PieceLesson(kBishopLesson) {
  LessonStage diagonals =
      scriptStage("bishop_2_1_show", "bishop_2_2_start",
                  {"bishop_2_1_show", "bishop_2_1_start", "bishop_2_1_toA3", "bishop_2_1_toC5",
                   "bishop_2_1_showWhiteDiagonal", "bishop_2_1_showWhiteDiagonalEnd", "bishop_2_1_showBlackDiagonal",
                   "bishop_2_1_showBlackDiagonalEnd", "bishop_2_2_start", "bishop_2_end"});
  // The bishop that moves is the one added first, on column 2, so the order in addPieces matters.
  // The lookup happens on each call, since no piece exists while the constructor runs.
  auto first = [this] { return pieces.empty() ? nullptr : pieces.front(); };
  diagonals.rows = {
      {"bishop_2_1_show",
       [this] {
         step = 5;
         playScript(*this, {"bishop_2_1_start"});
         addPieces(*this, {{"whiteBishop", kKindWhiteBishop, 2, 7}, {"whiteBishop", kKindWhiteBishop, 5, 7}});
         showPieces();
       }},
      sayThenPlayAll(
          *this, "bishop_2_1_start", "bishop_2_1", false,
          {"bishop_2_1_toA3", "bishop_2_1_toC5", "bishop_2_1_showWhiteDiagonal", "bishop_2_1_showWhiteDiagonalEnd",
           "bishop_2_1_showBlackDiagonal", "bishop_2_1_showBlackDiagonalEnd"}),
      {"bishop_2_1_toA3",
       [first] {
         // Two diagonal steps, from (2, 7) to (0, 5).
         if (LessonPiece* bishop = first()) bishop->startMove(0, 5, 1500);
       }},
      {"bishop_2_1_toC5",
       [first] {
         // Three diagonal steps from (0, 5). The marking row for the black diagonal names the same
         // end cell (3, 2), so the two must change together.
         if (LessonPiece* bishop = first()) bishop->startMove(3, 2, 2000);
       }},
      markingRow(*this, "bishop_2_1_showWhiteDiagonal", lessons::diagonalCells(5, 7)),
      markingRow(*this, "bishop_2_1_showWhiteDiagonalEnd", {}, true),
      markingRow(*this, "bishop_2_1_showBlackDiagonal", lessons::diagonalCells(3, 2)),
      {"bishop_2_1_showBlackDiagonalEnd",
       [this] {
         if (board) board->clearMarks();
         playScript(*this, {"bishop_2_2_start"});
       }},
      toyPathRow(*this, kBishop, targetCells,
                 [] { return toyPath([](int lo, int hi) { return lo == 0 ? rand15Index(hi) : rnd15(lo, hi); }); }),
      {"bishop_2_end", [this] { showEndTask(); }},
  };
  setStages({introduction(), diagonals, captureBoards(kBishopDemonstration)});
}

// Without the prefix this would call itself without end.
CellList LearnTask_7::diagonalCells(int column, int row) { return lessons::diagonalCells(column, row); }

// Each toy cell is drawn from the diagonals of a cell, with corners ruled out. The constructor's
// choose sends draws that start at 0 to rand15Index and the rest to rnd15.
CellList LearnTask_7::toyPath(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return lessons::diagonalCells(int(cell.x), int(cell.y)); }, isCorner);
}

}  // namespace lessons
