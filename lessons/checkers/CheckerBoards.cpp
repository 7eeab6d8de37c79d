/*
 * Lays out random practice positions by drawing cells from candidate lists and striking out those
 * already taken or needed. The capture boards first place the piece to move and its victims, ask
 * the capture search which cells must stay empty, and only then scatter up to five further victims
 * over what is left. That order matters, because the search reads the lesson board and skips
 * hidden victims. New pieces go into lesson.pieces as raw pointers, and the returned pointers
 * refer to those same objects.
 */
#include "lessons/checkers/CheckerBoards.h"

#include "lessons/checkers/CheckerCaptures.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonPiece.h"
#include "ofRandom.h"

#include <algorithm>

namespace lessons {

namespace {

// Exact float comparison is enough here, because the cells hold whole numbers.
bool sameCell(const ofVec2f& a, const ofVec2f& b) { return a.x == b.x && a.y == b.y; }

// Removes the first entry equal to the cell, when there is one.
void removeCell(CellList& cells, const ofVec2f& cell) {
  auto found = std::find_if(cells.begin(), cells.end(), [&](const ofVec2f& c) { return sameCell(c, cell); });
  if (found != cells.end()) cells.erase(found);
}

// Clamps whatever draw returns to a valid index: with 5 cells, 7 becomes 4. The list must not be
// empty, as n = 0 would give -1.
int drawIn(const CellDraw& draw, const CellList& cells) {
  const int n = static_cast<int>(cells.size());
  return std::min(std::max(draw(n), 0), n - 1);
}

ofVec2f drawFrom(const CellDraw& draw, const CellList& cells) {
  return cells[static_cast<size_t>(drawIn(draw, cells))];
}

// Draws without replacement, so two calls on a list without duplicates give different cells.
ofVec2f drawAndRemove(const CellDraw& draw, CellList& cells) {
  const auto at = cells.begin() + drawIn(draw, cells);
  const ofVec2f cell = *at;
  cells.erase(at);
  return cell;
}

bool onBoard(int column, int row) { return column >= 0 && column <= 7 && row >= 0 && row <= 7; }
// Meant for cells on the board: a negative odd sum leaves -1, not 1, so the neighbour search below
// tests onBoard() first.
bool dark(int column, int row) { return (column + row) % 2 == 1; }
bool isCorner(const ofVec2f& cell) { return (cell.x == 0 || cell.x == 7) && (cell.y == 0 || cell.y == 7); }

// The dark cells of rows first..last, row by row from the top, each from the left.
CellList darkCells(int firstRow, int lastRow) {
  CellList cells;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (dark(column, row)) cells.emplace_back(column, row);
    }
  }
  return cells;
}

// The two cells one diagonal step ahead of a man moving by `rowStep`.
CellList forwardCells(const ofVec2f& man, int rowStep) {
  // There is no border check: the candidate men stand on columns 1..6 and off their last row, so
  // both cells are on the board.
  return {ofVec2f(man.x - 1, man.y + rowStep), ofVec2f(man.x + 1, man.y + rowStep)};
}

LessonPiece* shownChecker(LessonBase& lesson, ofxInteractiveObject* picture, int kind, const ofVec2f& cell) {
  LessonPiece* piece = addChecker(lesson, picture, kind, static_cast<int>(cell.x), static_cast<int>(cell.y));
  piece->show();
  return piece;
}

LessonPiece* shownToy(LessonBase& lesson, const ofVec2f& cell) {
  LessonPiece* toy = addToy(lesson, static_cast<int>(cell.x), static_cast<int>(cell.y));
  toy->show();
  return toy;
}

}  // namespace

int drawCellIndex(int n) {
  if (n <= 0) return 0;
  // The fraction is cut off, so 3.7 gives 3; the cap at n - 1 catches a float result that reaches
  // n itself.
  return std::min(static_cast<int>(ofRandom(0, static_cast<float>(n))), n - 1);
}

LessonPiece* setCheckerBeside(LessonBase& lesson, ofxInteractiveObject* picture, int kind, int column, int row) {
  auto* piece = new LessonPiece(picture, lesson.scene, kind);
  lesson.pieces.push_back(piece);
  piece->setCell(static_cast<float>(column), static_cast<float>(row));
  piece->homeColumn = static_cast<float>(column);
  piece->homeRow = static_cast<float>(row);
  return piece;
}

LessonPiece* addChecker(LessonBase& lesson, ofxInteractiveObject* picture, int kind, int column, int row) {
  LessonPiece* piece = setCheckerBeside(lesson, picture, kind, column, row);
  // Puts the piece where the capture searches, which read the board and not lesson.pieces, can
  // find it.
  if (lesson.board) lesson.board->placePiece(piece, column, row);
  return piece;
}

std::array<LessonPiece*, 8> buildMenOntoToys(LessonBase& lesson, const CheckerPictures& pictures,
                                             const CellDraw& draw) {
  std::array<LessonPiece*, 8> task{};
  CellList whites{{2, 7}, {4, 7}, {6, 7}, {2, 5}, {4, 5}, {6, 5}, {1, 6}, {3, 6}, {5, 6}};
  const ofVec2f w1 = drawAndRemove(draw, whites);
  const ofVec2f w2 = drawAndRemove(draw, whites);
  // Black may stand on row 2 only when no white man is on row 5, so opposing men stay at least
  // four rows apart: 5 against 1, or 6 against 2. Their toys, one row ahead of each, then cannot
  // meet.
  const bool noWhiteOnRow5 = w1.y != 5 && w2.y != 5;
  task[0] = shownChecker(lesson, pictures.whiteMan, kKindWhitePawn, w1);
  task[1] = shownChecker(lesson, pictures.whiteMan, kKindWhitePawn, w2);
  CellList a = forwardCells(w1, -1), b = forwardCells(w2, -1);
  // Both of the second man's cells are barred to the first toy, so the two toys cannot share a
  // cell. Men on (2,7) and (4,7) both have (3,6) ahead, so the first toy gets (1,6). Each list
  // loses at most one of its two cells, so the draws below have something to draw from.
  for (const ofVec2f& taken : {w1, w2, b[0], b[1]}) removeCell(a, taken);
  for (const ofVec2f& taken : {w1, w2}) removeCell(b, taken);
  task[2] = shownToy(lesson, drawFrom(draw, a));
  task[3] = shownToy(lesson, drawFrom(draw, b));

  CellList blacks{{2, 1}, {4, 1}, {6, 1}, {1, 0}, {3, 0}, {5, 0}};
  if (noWhiteOnRow5) blacks.insert(blacks.end(), {{1, 2}, {3, 2}, {5, 2}});
  const ofVec2f b1 = drawAndRemove(draw, blacks);
  const ofVec2f b2 = drawAndRemove(draw, blacks);
  task[4] = shownChecker(lesson, pictures.blackMan, kKindBlackPawn, b1);
  task[5] = shownChecker(lesson, pictures.blackMan, kKindBlackPawn, b2);
  a = forwardCells(b1, +1);
  b = forwardCells(b2, +1);
  // Kept whole because the loop strikes cells from b, while the first toy must avoid both of the
  // second man's cells.
  const CellList bAhead = b;
  for (const ofVec2f& taken : {w1, w2, b1, b2}) {
    removeCell(a, taken);
    removeCell(b, taken);
  }
  for (const ofVec2f& taken : bAhead) removeCell(a, taken);
  task[6] = shownToy(lesson, drawFrom(draw, a));
  task[7] = shownToy(lesson, drawFrom(draw, b));
  return task;
}

// diagonalCells says where the queen can go from a cell, and isCorner which cells to refuse;
// drawToyPath does the drawing.
CellList queenPathCells(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return diagonalCells(static_cast<int>(cell.x), static_cast<int>(cell.y)); },
      isCorner);
}

CellList buildQueenPath(LessonBase& lesson, const CheckerPictures& pictures) {
  // hi itself is excluded: with lo 2 and hi 6, 5.9 gives 5, and a result of 6 is pulled back to 5.
  CellList path = queenPathCells([](int lo, int hi) {
    return std::min(std::max(static_cast<int>(ofRandom(static_cast<float>(lo), static_cast<float>(hi))), lo), hi - 1);
  });
  // The queen keeps the code 4; any piece but a toy may be dragged here.
  addChecker(lesson, pictures.whiteQueen, kKindWhiteBishop, static_cast<int>(path[0].x), static_cast<int>(path[0].y));
  // path[0] is the queen's start, so the toys begin at index 1.
  for (size_t i = 1; i < path.size(); ++i) addToy(lesson, static_cast<int>(path[i].x), static_cast<int>(path[i].y));
  lesson.showPieces();
  // Without the start, the toy cells remain in visiting order.
  path.erase(path.begin());
  return path;
}

LessonPiece* buildManCaptureBoard(LessonBase& lesson, const CheckerPictures& pictures, bool white,
                                  const CellDraw& draw) {
  // The victims' back row is left out from the start, since it is filled completely below.
  CellList free = white ? darkCells(1, 7) : darkCells(0, 6);
  const int victimKind = white ? kKindBlackPawn : kKindWhitePawn;
  ofxInteractiveObject* victimPicture = white ? pictures.blackMan : pictures.whiteMan;
  const int backRow = white ? 0 : 7;
  // A victim next to the man never stands on the border columns, on the
  // victims' back row, or on the row next to it (nor on the man's own back row).
  auto excluded = [white](int column, int row) {
    // Behind a victim on a border column there is no cell to land on.
    if (column == 0 || column == 7) return true;
    // For white, a victim on row 1 jumped from row 2 would need row 0, which is full of victims,
    // and one on row 7 jumped from row 6 would need row 8. Black is the mirror image.
    return white ? (row == 0 || row == 1 || row == 7) : (row == 0 || row == 6 || row == 7);
  };

  const ofVec2f m = drawAndRemove(draw, free);
  LessonPiece* man = addChecker(lesson, white ? pictures.whiteMan : pictures.blackMan,
                                white ? kKindWhitePawn : kKindBlackPawn, static_cast<int>(m.x), static_cast<int>(m.y));
  ofVec2f firstVictim(-1, -1);
  // Takes the first fitting neighbour, top row first and left to right; x = -1 means none yet. A
  // white man on (3,4) gets his victim on (2,3), with the landing on (1,2).
  for (int row = static_cast<int>(m.y) - 1; row <= m.y + 1 && firstVictim.x < 0; ++row) {
    for (int column = static_cast<int>(m.x) - 1; column <= m.x + 1; ++column) {
      if ((column == m.x && row == m.y) || !onBoard(column, row) || !dark(column, row) || excluded(column, row))
        continue;
      firstVictim = ofVec2f(static_cast<float>(column), static_cast<float>(row));
      break;
    }
  }
  CellList reserved;
  if (firstVictim.x >= 0) {
    // Shown at once, because findCaptures() passes over hidden victims.
    shownChecker(lesson, victimPicture, victimKind, firstVictim);
    // The search clears reserved before filling it with landing cells, so it has to run before the
    // back row and the victim are added to that list.
    std::vector<LessonPiece*> captured;
    if (lesson.board)
      findCaptures(*lesson.board, static_cast<int>(m.x), static_cast<int>(m.y), victimKind, reserved, captured);
  }
  for (int column = 0; column < 8; ++column) {
    if (!dark(column, backRow)) continue;
    addChecker(lesson, victimPicture, victimKind, column, backRow);
    reserved.emplace_back(column, backRow);
  }
  if (firstVictim.x >= 0) reserved.push_back(firstVictim);
  for (const ofVec2f& cell : reserved) removeCell(free, cell);
  // The landing cell is kept free, but a further victim may still stand next to the man and offer
  // another capture.
  for (int i = 0; i < 5 && !free.empty(); ++i) {
    const ofVec2f cell = drawAndRemove(draw, free);
    addChecker(lesson, victimPicture, victimKind, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  lesson.showPieces();
  return man;
}

LessonPiece* buildQueenCaptureBoard(LessonBase& lesson, const CheckerPictures& pictures, bool white,
                                    const CellDraw& draw) {
  CellList free = darkCells(0, 7);
  const int victimKind = white ? kKindBlackPawn : kKindWhitePawn;
  ofxInteractiveObject* victimPicture = white ? pictures.blackMan : pictures.whiteMan;
  const ofVec2f q = drawFrom(draw, free);
  const int qc = static_cast<int>(q.x), qr = static_cast<int>(q.y);

  std::vector<CellList> rays;
  const int steps[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& step : steps) {
    CellList ray;
    for (int k = 1; k <= 7; ++k) {
      const int c = qc + k * step[0], r = qr + k * step[1];
      // A victim on the border would have no cell behind it, so a ray keeps only columns and rows
      // 1..6. From (0,1) a single ray is left, (1,2) to (5,6).
      if (c >= 1 && c <= 6 && r >= 1 && r <= 6) ray.emplace_back(c, r);
    }
    if (!ray.empty()) rays.push_back(ray);
  }
  // Drops random directions until at most two are left to hold a victim.
  while (rays.size() > 2) {
    const int n = static_cast<int>(rays.size());
    rays.erase(rays.begin() + std::min(std::max(draw(n), 0), n - 1));
  }
  for (const CellList& ray : rays) {
    // One victim per ray leaves the next cell beyond it empty, and the 1..6 limit keeps that cell
    // on the board.
    const ofVec2f cell = drawFrom(draw, ray);
    addChecker(lesson, victimPicture, victimKind, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  LessonPiece* queen = addChecker(lesson, white ? pictures.whiteQueen : pictures.blackQueen,
                                  white ? kKindWhiteQueen : kKindBlackQueen, qc, qr);
  // The victims have to be visible before findQueenCaptures(), which looks past hidden pieces.
  lesson.showPieces();

  if (lesson.board) {
    std::array<CellList, 4> landings;
    std::array<LessonPiece*, 4> captured{};
    findQueenCaptures(*lesson.board, qc, qr, victimKind, landings, captured);
    for (const CellList& direction : landings) {
      for (const ofVec2f& cell : direction) removeCell(free, cell);
    }
  }
  // Strikes the diagonals as a whole, including cells between the queen and a victim, so the
  // further victims neither block a capture nor add one.
  for (const ofVec2f& cell : diagonalCells(qc, qr)) removeCell(free, cell);
  for (int i = 0; i < 5 && !free.empty(); ++i) {
    const ofVec2f cell = drawAndRemove(draw, free);
    addChecker(lesson, victimPicture, victimKind, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  // Shows the victims added since the first call.
  lesson.showPieces();
  return queen;
}

}  // namespace lessons
