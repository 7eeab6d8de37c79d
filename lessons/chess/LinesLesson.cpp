/*
 * Teaches the columns, rows and diagonals of the board in three stages: counting lit lines,
 * tapping toys away along a line, and building a full line from toys. All stages share lineKind (1
 * vertical, 2 horizontal, 3 diagonal), counter and lineDone, which are reset whenever a stage
 * starts or is left. While counting, counter is the number of lines or cells shown; while tapping,
 * it is the number of toys left. Drops go through dropped to testLine, which looks for a full line
 * of the wanted kind and plays its closing record. The free functions work out diagonals and
 * number words without touching lesson state.
 */
#include "lessons/chess/LinesLesson.h"

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonScene.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <iostream>

namespace lessons {

namespace {

// Sizes the name table and is passed to the base class, so it must agree with the list given to
// setStages.
constexpr int kStageCount = 3;

bool onBoard(int column, int row) { return column >= 0 && column <= 7 && row >= 0 && row <= 7; }

void addCell(CellList& cells, int column, int row) {
  cells.push_back(ofVec2f(static_cast<float>(column), static_cast<float>(row)));
}

// The cells (c0 + dc * j, r0 + dr * j) for j = 0, 1, ... while on the board.
CellList ray(int c0, int r0, int dc, int dr) {
  // Only leaving the board ends the loop, so dc and dr must not both be 0. A start off the board
  // gives an empty list; (0, 6) with step (1, 1) gives (0, 6) and (1, 7).
  CellList cells;
  for (int j = 0; onBoard(c0 + dc * j, r0 + dr * j); ++j) addCell(cells, c0 + dc * j, r0 + dr * j);
  return cells;
}

// An empty list counts as full, so callers must pass at least one cell.
bool full(const LearnBoard& board, const CellList& cells) {
  return std::all_of(cells.begin(), cells.end(), [&](const ofVec2f& c) {
    return board.pieceAt(static_cast<int>(c.x), static_cast<int>(c.y)).piece != nullptr;
  });
}

}  // namespace

// Numbers 0 to 12 run down to the right and 13 to 25 are the other direction, thirteen each.
// Single corner cells are left out: 0 is (0, 6), (1, 7), 6 is the long diagonal from (0, 0), and
// 19 is the long one from (7, 0).
CellList demonstrationDiagonal(int n) {
  if (n >= 0 && n <= 6) return ray(0, 6 - n, 1, 1);
  if (n >= 7 && n <= 12) return ray(n - 6, 0, 1, 1);
  if (n >= 13 && n <= 19) return ray(n - 12, 0, -1, 1);
  if (n >= 20 && n <= 25) return ray(n - 19, 7, 1, -1);
  return {};
}

// Counts from zero, so 0 gives "one" and 7 gives "eight"; other values give an empty string.
std::string numberWord(int n) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
  return n >= 0 && n < 8 ? kWords[n] : "";
}

std::string diagonalCountWord(int counter) {
  static const char* const kWords[] = {"one",     "two",  "three", "four",   "five",   "six",     "seven",
                                       "eight_1", "nine", "ten",   "eleven", "twelve", "thirteen"};
  // Adding 13 before the second remainder keeps the index from going negative: -1 becomes 12,
  // "thirteen", and 13 wraps to "one".
  return kWords[((counter % 13) + 13) % 13];
}

// The pair a, b picks the edge and direction, k the start along that edge. For k = 3, the pair (1,
// 1) gives five cells from (0, 3) to (4, 7), while (0, 1) gives four from (3, 0) to (0, 3).
CellList tappingDiagonal(int a, int b, int k) {
  if (a == 1 && b == 1) return ray(0, k, 1, 1);
  if (a == 1 && b == 0) return ray(k, 0, 1, 1);
  if (a == 0 && b == 1) return ray(k, 0, -1, 1);
  return ray(k, 7, 1, -1);
}

// Tries all 26 diagonals of two or more cells and returns the first full one, so the order decides
// when several are full. The second and fourth loops start at 1 because the long diagonals were
// already added by the loops before them.
CellList completedDiagonal(const LearnBoard& board) {
  std::vector<CellList> order;
  for (int l = 1; l <= 7; ++l) order.push_back(ray(0, l, 1, -1));  // (j, l - j)
  for (int s = 1; s <= 6; ++s) order.push_back(ray(s, 7, 1, -1));  // (s + j, 7 - j)
  for (int s = 0; s <= 6; ++s) order.push_back(ray(0, s, 1, 1));   // (j, s + j)
  for (int s = 1; s <= 6; ++s) order.push_back(ray(s, 0, 1, 1));   // (s + j, j)
  for (const CellList& diagonal : order) {
    if (full(board, diagonal)) return diagonal;
  }
  return {};
}

std::vector<std::string> lineTapVoices(int counter) { return praiseLadder(counter, 8); }

template <class Base>
const std::vector<std::string>& LinesLesson<Base>::stageNames(int stage) {
  static const std::vector<std::string> kNames[kStageCount] = {
      {"hello",
       "helloLasts",
       "numVertStart",
       "vert_1",
       "numVertEnd",
       "vert_num",
       "eightVerts",
       "horizontStart",
       "horizonEnd",
       "horizon_1",
       "numHorStart",
       "numHorEnd",
       "hor_num",
       "eightHorizon",
       "diagonalOneStart",
       "diagonalOneEnd",
       "diagonalTwoStart",
       "diagonalThreeStart",
       "diagonalThreeEnd",
       "showDiagonal",
       "diagonal_show_cell",
       "diagonal_1",
       "allDiagonal"},
      {"rechargingVerticalStart", "rechargingVerticalEnd", "takeBatteryVerticalDone", "rechargingHorizontalStart",
       "rechargingHorizontalEnd", "takeBatteryHorizontalDone", "rechargingDiagonalStart", "takeBatteryDiagonalDone",
       "stageTwoEnd", "hideToys"},
      {"stageThreeEnd", "setToysOnDiagonalDone", "setToysOnDiagonalStart", "setToysOnHorizontalDone",
       "setToysOnHorizontalStart", "setToysOnVerticalDone", "setToysOnVerticalStart", "hideToys"},
  };
  // A reference is returned, so the fallback for a stage out of range has to be static to outlive
  // the call.
  static const std::vector<std::string> kNone;
  return stage >= 0 && stage < kStageCount ? kNames[stage] : kNone;
}

template <class Base>
LinesLesson<Base>::LinesLesson(const char* file, const char* consoleName)
    : TapDragLesson<Base>(file, consoleName, kStageCount) {
  this->setStages({countingStage(), tappingStage(), buildingStage()});
}

template <class Base>
void LinesLesson<Base>::stageStarted(int stageIndex, bool) {
  // A stage starts without a task, also after the end panel.
  stageLeft(stageIndex);
}

// With counter at 0, tapped ignores every tap until a task sets a new line.
template <class Base>
void LinesLesson<Base>::stageLeft(int) {
  lineKind = 0;
  counter = 0;
  lineDone = false;
}

template <class Base>
void LinesLesson<Base>::mark(int column, int row) {
  if (this->board) this->board->markCell(column, row, true);
}

template <class Base>
void LinesLesson<Base>::clearMarks() {
  if (this->board) this->board->clearMarks();
}

template <class Base>
void LinesLesson<Base>::lightCell(const std::string& record, int column, int row) {
  this->scriptPlayer.play(record, record);
  mark(column, row);
  ++counter;
}

template <class Base>
void LinesLesson<Base>::countFromZero(const char* record) {
  this->scriptPlayer.play(record, record);
  counter = 0;
}

// The counter goes back to 0 so that the next countLine begins again with "one".
template <class Base>
void LinesLesson<Base>::nextPart(const char* voice, std::initializer_list<const char*> records) {
  say(*this, voice, false);
  clearMarks();
  playScript(*this, records);
  counter = 0;
}

// Each call shows one line and moves the counter on; once it stands at 8, the call only plays the
// record that follows. With counter 2 and vertical set, it says "three", lights (2, 0) to (2, 7)
// and leaves 3.
template <class Base>
void LinesLesson<Base>::countLine(const std::string& record, const std::string& after, bool vertical) {
  if (counter == 8) {
    this->scriptPlayer.play(after, after);
    return;
  }
  this->scriptPlayer.play(record, record);
  say(*this, numberWord(counter), false);
  clearMarks();
  for (int i = 0; i < 8; ++i) mark(vertical ? counter : i, vertical ? i : counter);
  ++counter;
}

// Columns 10 and 11 lie outside the board's 0 to 7, so dropped never treats these homes as board
// cells.
template <class Base>
void LinesLesson<Base>::toysBesideTheBoard() {
  for (int i = 0; i < 8; ++i) this->addBesideBoard("", i % 2 == 0 ? 10.0f : 11.0f, static_cast<float>(i));
}

// The hidden check keeps a second tap on the same toy from counting twice, and the check for 0
// keeps the counter from going negative.
template <class Base>
void LinesLesson<Base>::tapped(int x, int y) {
  if (!this->board) return;
  LessonPiece* piece = this->board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  if (piece == nullptr || piece->isHidden() || counter == 0) return;
  piece->hide();
  playSound(this->scene, "element");
  // The voice is chosen with the counter before it drops, so 1 means the last toy was just tapped.
  // The finish runs only when no voice was spoken.
  if (!sayOneOf(*this, lineTapVoices(counter)) && counter == 1) {
    this->showRight();
    this->clearRepeatVoice();
    if (lineKind == 1) playScript(*this, {"takeBatteryVerticalDone"});
    if (lineKind == 2) playScript(*this, {"takeBatteryHorizontalDone"});
    if (lineKind == 3) playScript(*this, {"takeBatteryDiagonalDone"});
  }
  --counter;
}

// Needs a selected toy, as it is used unchecked. The default cell must have a negative column,
// because the last branch uses the board without testing it.
template <class Base>
void LinesLesson<Base>::dropped(int x, int y) {
  LessonPiece* toy = this->selectedPiece;
  LearnBoard* board = this->board.get();
  LearnBoardCell cell = board ? board->cellAt(static_cast<float>(x), static_cast<float>(y)) : LearnBoardCell{};
  if (cell.column < 0 || cell.piece != nullptr) {
    int homeColumn = static_cast<int>(toy->homeColumn), homeRow = static_cast<int>(toy->homeRow);
    // The equality tests reject homes that are not whole numbers: 3.5 is cut to 3 and no longer
    // matches. Only a true board cell is taken up again; other toys just return to their place.
    if (board && onBoard(homeColumn, homeRow) && toy->homeColumn == homeColumn && toy->homeRow == homeRow) {
      board->placePiece(toy, homeColumn, homeRow);
    }
    toy->setCell(toy->homeColumn, toy->homeRow);
    playSound(this->scene, "rebound");
  } else {
    playSound(this->scene, "element");
    board->placePiece(toy, cell.column, cell.row);
    // The new cell becomes home, so a later failed drop brings the toy back here and not beside
    // the board.
    toy->homeColumn = static_cast<float>(cell.column);
    toy->homeRow = static_cast<float>(cell.row);
    if (!lineDone) testLine();
  }
  this->selectedPiece = nullptr;
}

// Checks only the kind of line the task asks for. Once lineDone is set, dropped stops calling it,
// so further toys cannot trigger the praise again.
template <class Base>
void LinesLesson<Base>::testLine() {
  const LearnBoard& board = *this->board;
  // With vertical set, line is the column and i the row; otherwise they swap. The inner loop stops
  // at the first gap.
  auto lineFull = [&board](bool vertical) {
    for (int line = 0; line < 8; ++line) {
      bool all = true;
      for (int i = 0; i < 8 && all; ++i) {
        all = board.pieceAt(vertical ? line : i, vertical ? i : line).piece != nullptr;
      }
      if (all) return true;
    }
    return false;
  };
  auto complete = [this](const char* done) {
    lineDone = true;
    this->scriptPlayer.play(done, done);
    this->clearRepeatVoice();
    this->showRight();
  };
  if (lineKind == 1 && lineFull(true)) {
    complete("setToysOnVerticalDone");
  } else if (lineKind == 2 && lineFull(false)) {
    complete("setToysOnHorizontalDone");
  } else if (lineKind == 3) {
    CellList diagonal = completedDiagonal(board);
    if (diagonal.empty()) return;
    complete("setToysOnDiagonalDone");
    std::cout << diagonal.size() << std::endl;
    // Hides each piece whose cell is not on the finished diagonal, which includes one still at
    // column 10 or 11.
    for (LessonPiece* piece : this->pieces) {
      bool onDiagonal = std::any_of(diagonal.begin(), diagonal.end(),
                                    [piece](const ofVec2f& c) { return piece->column == c.x && piece->row == c.y; });
      if (!onDiagonal) piece->hide();
    }
  }
}

// The member bodies live in this source file, so each Base in use has to be instantiated here; a
// new one needs its own line or it will not link.
template class LinesLesson<LearnTask>;
template class LinesLesson<LearnTaskCheckers>;

}  // namespace lessons
