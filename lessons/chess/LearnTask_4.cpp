/*
 * Teaches the rook in three script-driven stages: finding rooks among other pieces, walking one
 * along a path of toys, and touching the pieces that stand on its lines. Each stage is a table of
 * rows keyed by script name; a row speaks, changes the board and plays further scripts, until a
 * task's step is set and mouseReleased judges the child's input. The stages share step,
 * selectedPiece, which is the rook that the demonstrations and line tasks work from, and
 * targetCells, which holds the toy path or the line pieces. The scripted rook must be selected
 * before the rows that move it or light its lines run.
 */
#include "lessons/chess/LearnTask_4.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>

namespace lessons {

namespace {

// The other pieces of the hunt boards: a pawn twice as often as the others.
const char* const kHuntWords[] = {"Pawn", "Bishop", "Pawn", "Knight", "Queen"};
// The draws in setupLinesBoard use indexes 0 to 3, so their range has to change with this list.
const char* const kLineWords[] = {"Pawn", "Bishop", "Knight", "Queen"};

bool isRook(const LessonPiece& piece) { return piece.kind == kKindWhiteRook || piece.kind == kKindBlackRook; }

// The four cells n steps from the selected rook along its rank and file.
void markRookRing(LessonBase& lesson, int n) {
  // Without a selected rook nothing is lit, so rows that run after the selection was cleared do no
  // harm here.
  if (!lesson.board || lesson.selectedPiece == nullptr) return;
  const int c = static_cast<int>(lesson.selectedPiece->column), r = static_cast<int>(lesson.selectedPiece->row);
  // Cells beyond the edge are passed on too: from (4, 4) with n = 5 all four are off the board,
  // such as (-1, 4) and (9, 4). The callers count on markCell to cope with them.
  for (const auto& cell : {std::pair{c - n, r}, std::pair{c + n, r}, std::pair{c, r - n}, std::pair{c, r + n}}) {
    lesson.board->markCell(cell.first, cell.second, true);
  }
}

}  // namespace

LearnTask_4::LearnTask_4() : ScriptedLesson("Chess/learns/tasks/animations_task4.xml", "", 3) {
  // The rows capture this, so the lesson must not change its address after construction.
  setStages({huntStage(), walkStage(), linesStage()});
}

void LearnTask_4::stageStarted(int index, bool entry) {
  waveRadius = 0;
  if (index != 1 || !entry) return;
  // Repeated from the end panel: the rook waits for its toys at once.
  int column = randomBetween(3, 4);
  int row = randomBetween(3, 4);
  // The demonstration that normally places the rook is skipped on this way in, and layOutToys lays
  // no toys without a selected rook to start from.
  LessonPiece* rook = setPiece(*this, "whiteRook", kKindWhiteRook, column, row);
  rook->show();
  selectedPiece = rook;
}

void LearnTask_4::stageLeft(int) {
  // Zero also stops the light wave, whose row then returns without playing itself again.
  waveRadius = 0;
  targetCells.clear();
}

// The qualifier is needed: inside the class the plain name means this member, which would call
// itself without end.
CellList LearnTask_4::rookCells(int column, int row) { return lessons::rookCells(column, row); }

void LearnTask_4::setupRookHunt() {
  clearPieces();
  if (!board) return;
  // Eight cells are used, the first four for the rooks and the other four for the rest, so the
  // list must hold at least that many.
  CellList cells = board->randomCells(4, 4);
  for (int i = 0; i < 4; ++i) {
    bool white = i < 2;
    addPiece(*this, white ? "whiteRook" : "blackRook", white ? kKindWhiteRook : kKindBlackRook,
             static_cast<int>(cells[i].x), static_cast<int>(cells[i].y));
  }
  for (int i = 0; i < 4; ++i) {
    std::string image = std::string(i < 3 ? "white" : "black") + kHuntWords[randomBetween(0, 4)];
    // These pieces keep kKindNone whatever their image shows, so the hunt's tests, which compare
    // kinds with the two rook kinds, do not match them.
    addPiece(*this, image, kKindNone, static_cast<int>(cells[4 + i].x), static_cast<int>(cells[4 + i].y));
  }
  showPieces();
}

void LearnTask_4::setupLinesBoard(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  // Rows and columns 3 and 4 leave at least three cells on each side of the rook, so none of the
  // ranges drawn below can be empty.
  const int c = randomBetween(3, 4);
  const int r = randomBetween(3, 4);
  LessonPiece* rook = addPiece(*this, white ? "whiteRook" : "blackRook", white ? kKindWhiteRook : kKindBlackRook, c, r);
  targetCells.emplace_back(c, r);
  selectedPiece = rook;
  int directions[] = {0, 1, 2, 3};
  // Each direction is used once, so no piece blocks another, and the shuffle varies where the
  // colours go. With the order 2, 0, 3, 1 the white pieces stand at lower rows and higher columns,
  // the black ones at higher rows and lower columns.
  ofShuffle(std::begin(directions), std::end(directions));
  auto place = [&](const std::string& name, int column, int row) {
    LessonPiece* piece = addPiece(*this, name, kKindNone, column, row);
    // The word is drawn at random, so the kind is taken from the finished name, such as
    // "whiteQueen", instead of being passed to addPiece.
    piece->setKindByName(name);
    return piece;
  };
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kLineWords[randomBetween(0, 3)];
    int column = c, row = r;
    switch (directions[i]) {
      case 0:
        column = randomBetween(c + 1, 7);
        break;
      case 1:
        column = randomBetween(0, c - 1);
        break;
      case 2:
        row = randomBetween(0, r - 1);
        break;
      default:
        row = randomBetween(r + 1, 7);
        break;
    }
    place(name, column, row);
    targetCells.emplace_back(column, row);
  }
  CellList free;
  for (const ofVec2f& cell : board->randomCells(32, 32)) {
    // Whatever shares the rook's column or row is left out, so the two extra pieces, one of each
    // colour, are always wrong answers. At least two cells must remain for them.
    if (containsCell(targetCells, cell) || static_cast<int>(cell.x) == c || static_cast<int>(cell.y) == r) continue;
    free.push_back(cell);
  }
  for (int i = 0; i < 2; ++i) {
    std::string name = std::string(i == 0 ? "white" : "black") + kLineWords[randomBetween(0, 3)];
    place(name, static_cast<int>(free[i].x), static_cast<int>(free[i].y));
  }
  showPieces();
}

// Builds the start cell plus up to four toys, each on a rook's line from the one before. choose
// receives the number of candidates and returns an index.
CellList LearnTask_4::toyPath(const ofVec2f& start, const std::function<int(int)>& choose) {
  CellList path{start};
  CellList visited{start};
  for (int i = 0; i < 4; ++i) {
    const ofVec2f last = path.back();
    CellList reach = lessons::rookCells(static_cast<int>(last.x), static_cast<int>(last.y));
    CellList candidates;
    for (const ofVec2f& cell : reach) {
      if (!containsCell(visited, cell)) candidates.push_back(cell);
    }
    // Never empty from a board cell (at least six candidates each time);
    // kept safe all the same.
    if (candidates.empty()) break;
    int index = std::clamp(choose(static_cast<int>(candidates.size())), 0, static_cast<int>(candidates.size()) - 1);
    path.push_back(candidates[index]);
    // All cells in reach are ruled out, not just the chosen one, so a later toy cannot be reached
    // from an earlier stop. From (4, 4) to (4, 1), column 4 and row 4 are used up, and the next
    // toy must lie elsewhere on row 1.
    visited.insert(visited.end(), reach.begin(), reach.end());
  }
  return path;
}

void LearnTask_4::layOutToys() {
  if (board) board->clearMarks();
  targetCells.clear();
  step = 5;
  if (selectedPiece == nullptr) return;
  // The casts drop any fraction, so the path starts from a whole cell.
  ofVec2f start(static_cast<float>(static_cast<int>(selectedPiece->column)),
                static_cast<float>(static_cast<int>(selectedPiece->row)));
  targetCells = toyPath(start, [](int n) { return randomBetween(0, n - 1); });
  // Index 0 is the rook's own cell; it gets no toy and is erased below, leaving the toys in the
  // order of the path.
  for (size_t i = 1; i < targetCells.size(); ++i) {
    addToy(*this, static_cast<int>(targetCells[i].x), static_cast<int>(targetCells[i].y));
  }
  showPieces();
  targetCells.erase(targetCells.begin());
  selectedPiece = nullptr;
}

// The same condition guards the toy drops in mouseReleased, so dragging and judging begin together
// when layOutToys sets step to 5.
bool LearnTask_4::dragRunning() const { return stage == 1 && step == 5; }

void LearnTask_4::scriptUpdated(Animation& animation) {
  if (stage == 2 && animation.name == "rook_3_2_toE2" && selectedPiece != nullptr) {
    // The script's running value is used as the row while the column stays, so the rook slides
    // along its file.
    selectedPiece->setCell(selectedPiece->column, animation.seq.getValue());
  }
}

LessonStage LearnTask_4::huntStage() {
  LessonStage data =
      scriptStage("rook_1_1_showRook", "rook_1_2_start",
                  {"rook_1_1_showRook", "rook_1_1_start", "rook_1_1_whiteBig", "rook_1_1_blackBig", "rook_1_1_noBig",
                   "rook_1_1_end", "rook_1_2_start", "rook_1_3_start", "rook_1_4_start", "rook_1_end"},
                  StopBy::Name);
  data.rows = {
      {"rook_1_1_showRook",
       [this] {
         playScript(*this, {"rook_1_1_start"});
         addPieces(*this, {{"whiteRook", kKindWhiteRook, 0, 7},
                           {"whiteRook", kKindWhiteRook, 7, 7},
                           {"blackRook", kKindBlackRook, 0, 0},
                           {"blackRook", kKindBlackRook, 7, 0}});
         showPieces();
       }},
      sayThenPlayAll(*this, "rook_1_1_start", "rook_1_1", false,
                     {"rook_1_1_whiteBig", "rook_1_1_blackBig", "rook_1_1_noBig", "rook_1_1_end"}),
      hideThenPlay(*this, "rook_1_1_end", "rook_1_2_start"),
      {"rook_1_end", [this] { showEndTask(); }},
  };
  addSpotlightRows(data.rows, *this, "rook_1_1_", "noBig",
                   {"blackRook", "whiteRook", {{0, 0}, {7, 0}}, {{0, 7}, {7, 7}}});
  // These calls supply the rows for tasks 2 to 4, which the table above leaves out. The numbers
  // match the steps that mouseReleased tests.
  addTaskRows(data.rows, *this, "rook_1_", 2, 4, 0, [this](int) { setupRookHunt(); });
  return data;
}

LessonStage LearnTask_4::walkStage() {
  LessonStage data = scriptStage("rook_2_1_showRook", "rook_2_2_start",
                                 {"rook_2_1_showRook", "rook_2_1_start", "rook_2_1_toA4", "rook_2_1_toE4",
                                  "rook_2_1_showLightedCells_start", "rook_2_1_showLightedCells_1",
                                  "rook_2_1_showLightedCells_end", "rook_2_2_start", "rook_2_2_showToys", "rook_2_end"},
                                 StopBy::Name);
  data.rows = {
      {"rook_2_1_showRook",
       [this] {
         playScript(*this, {"rook_2_1_start"});
         LessonPiece* rook = setPiece(*this, "whiteRook", kKindWhiteRook, 0, 7);
         // The home is where the walk ends, not where it begins: the rook goes from (0, 7) to (0,
         // 4) and then to (4, 4), changing one coordinate at a time as a rook must.
         rook->homeColumn = 4;
         rook->homeRow = 4;
         selectedPiece = rook;
         showPieces();
       }},
      sayThenPlayAll(
          *this, "rook_2_1_start", "rook_2_1", false,
          {"rook_2_1_toA4", "rook_2_1_toE4", "rook_2_1_showLightedCells_start", "rook_2_1_showLightedCells_end"}),
      {"rook_2_1_toA4",
       [this] {
         if (selectedPiece != nullptr) selectedPiece->startMove(selectedPiece->column, 4, 2000);
       }},
      {"rook_2_1_toE4",
       [this] {
         if (selectedPiece != nullptr) selectedPiece->startMove(4, selectedPiece->row, 2000);
       }},
      {"rook_2_1_showLightedCells_start",
       [this] {
         playScript(*this, {"rook_2_1_showLightedCells_1"});
         waveRadius = 1;
       }},
      {"rook_2_1_showLightedCells_1",
       [this] {
         // The row plays its own script again, lighting rings 1, 2, 3 and so on. The _end row sets
         // the radius to 0, and a repeat that finishes after that stops here without new marks.
         if (waveRadius == 0) return;
         markRookRing(*this, waveRadius);
         ++waveRadius;
         playScript(*this, {"rook_2_1_showLightedCells_1"});
       }},
      {"rook_2_1_showLightedCells_end",
       [this] {
         if (board) board->clearMarks();
         playScript(*this, {"rook_2_2_start"});
         waveRadius = 0;
       }},
      sayThenPlayAll(*this, "rook_2_2_start", "rook_2_2", true, {"rook_2_2_showToys"}),
      {"rook_2_2_showToys", [this] { layOutToys(); }},
      {"rook_2_end", [this] { showEndTask(); }},
  };
  return data;
}

LessonStage LearnTask_4::linesStage() {
  LessonStage data = scriptStage("rook_3_1_showRook", "rook_3_3_start",
                                 {"rook_3_1_showRook", "rook_3_1_lightCells", "rook_3_1_start", "rook_3_1_pawnB4",
                                  "rook_3_1_end", "rook_3_2_start", "rook_3_2_pawnToE2", "rook_3_2_toE2_start",
                                  "rook_3_2_toE2_hidePawn", "rook_3_2_toE2", "rook_3_2_hideObj", "rook_3_2_end",
                                  "rook_3_3_start", "rook_3_4_start", "rook_3_5_start", "rook_3_6_start", "rook_3_end"},
                                 StopBy::Name);
  data.rows = {
      {"rook_3_1_showRook",
       [this] {
         playScript(*this, {"rook_3_1_start", "rook_3_1_lightCells", "rook_3_1_pawnB4", "rook_3_1_end"});
         LessonPiece* rook = addPiece(*this, "whiteRook", kKindWhiteRook, 4, 4);
         selectedPiece = rook;
         rook->show();
       }},
      {"rook_3_1_lightCells",
       [this] {
         // Seven rings reach the edge from any cell; from (4, 4) the last cells on the board are
         // lit at n = 4.
         for (int n = 1; n <= 7; ++n) markRookRing(*this, n);
       }},
      {"rook_3_1_start", [this] { say(*this, "rook_3_1", false); }},
      {"rook_3_1_pawnB4",
       [this] {
         addPiece(*this, "whitePawn", kKindWhitePawn, 1, 4)->show();
         if (board) {
           // A rook can neither take its own colour nor jump over it, so the pawn's cell and the
           // one behind it go dark.
           board->markCell(1, 4, false);
           board->markCell(0, 4, false);
         }
       }},
      {"rook_3_1_end", [this] { playScript(*this, {"rook_3_2_start"}); }},
      sayThenPlayAll(*this, "rook_3_2_start", "rook_3_2", false,
                     {"rook_3_2_toE2_start", "rook_3_2_pawnToE2", "rook_3_2_end"}),
      {"rook_3_2_pawnToE2",
       [this] {
         addPiece(*this, "blackPawn", kKindBlackPawn, 4, 1)->show();
         // Only the cell behind the black pawn goes dark. The pawn's own cell stays lit because
         // the rook can capture there.
         if (board) board->markCell(4, 0, false);
       }},
      {"rook_3_2_toE2_start",
       [this] {
         playScript(*this, {"rook_3_2_toE2", "rook_3_2_toE2_hidePawn"});
         if (board) board->clearMarks();
       }},
      {"rook_3_2_toE2_hidePawn",
       [this] {
         // This counts on the black pawn being the piece added last; a piece added after it would
         // be hidden in its place.
         if (!pieces.empty()) pieces.back()->hide();
       }},
      {"rook_3_2_toE2",
       [this] {
         playEffect(*this, "move_piece");
         playScript(*this, {"rook_3_2_hideObj"});
       }},
      {"rook_3_2_end", [this] { playScript(*this, {"rook_3_3_start"}); }},
      {"rook_3_2_hideObj",
       [this] {
         hidePieces();
         // With no rook selected, scriptUpdated no longer moves anything.
         selectedPiece = nullptr;
       }},
      {"rook_3_end", [this] { showEndTask(); }},
  };
  // Tasks 3 to 6 correspond to steps 6 to 9 in judgeLines, hence the offset 3. Odd task numbers
  // get a white rook.
  addTaskRows(data.rows, *this, "rook_3_", 3, 6, 3, [this](int task) { setupLinesBoard(task % 2 == 1); });
  return data;
}

void LearnTask_4::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  if (stage == 0) {
    static const char* const next[] = {"rook_1_3_start", "rook_1_4_start", "rook_1_end"};
    // The predicate gets its own copy, so it judges by the step that held at the release.
    const int s = step;
    lessons::judgeHunt(
        *this, x, y,
        [s](const LessonPiece& p) {
          return (s == 2 && isRook(p)) || (s == 3 && p.kind == kKindWhiteRook) || (s == 4 && p.kind == kKindBlackRook);
        },
        next, false);
  } else if (stage == 1) {
    // Only while the toys wait; a drop on a collected toy goes home with
    // "wrong", as one on an empty cell.
    if (step == 5) lessons::judgeToyDrop(*this, targetCells, x, y, ToyDropRules{true, true}, "rook_2_end");
  } else if (stage == 2) {
    judgeLines(x, y);
  }
}

void LearnTask_4::judgeLines(int x, int y) {
  // The range check also keeps the index step - 6 below within the four names.
  if (!board || step < 6 || step > 9 || selectedPiece == nullptr) return;
  LessonPiece* piece = board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  if (piece == nullptr || piece->isHidden()) return;
  const LessonPiece* rook = selectedPiece;
  // White pieces are wanted at steps 6 and 9, black ones at 7 and 8, whatever the rook's own
  // colour.
  const bool wantWhite = step == 6 || step == 9;
  auto target = [rook, wantWhite](const LessonPiece& p) {
    if (&p == rook) return false;
    bool onLines = static_cast<int>(p.column) == static_cast<int>(rook->column) ||
                   static_cast<int>(p.row) == static_cast<int>(rook->row);
    return onLines && p.isWhite() == wantWhite;
  };
  if (target(*piece)) {
    piece->hide();
    playEffect(*this, "element");
  } else {
    playEffect(*this, "wrong");
  }
  // The same test decides a touch and the end of the task. A board has two pieces of each colour
  // on the lines, so the second right touch finishes it, while a wrong one leaves targets visible
  // and returns here.
  if (anyVisible(*this, target)) return;
  const char* next[] = {"rook_3_4_start", "rook_3_5_start", "rook_3_6_start", "rook_3_end"};
  playScript(*this, {next[step - 6]});
  showRight();
  // Reset last, since the name above is chosen by step. Until the next task sets it, touches are
  // ignored.
  step = 0;
}

}  // namespace lessons
