/*
 * Runs the knight lesson in three scripted stages: knight hunts, a drag along a chain of knight
 * moves, and boards with pieces inside and outside the knight's reach. The constructor builds each
 * stage as a table that ties record names to actions, and those actions start further records, so
 * playback drives the lesson. The boards, the toy path and the judging in mouseReleased share
 * targetCells, which is emptied when a stage is left. Actions run long after construction, so they
 * look up pieces and selectedPiece at the moment they are called.
 */
#include "lessons/chess/LearnTask_6.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/chess/PieceStages.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

// Both word lists have five entries and are indexed with rnd15(0, 5), which yields 0 to 4, so a
// new entry means changing that bound too. Pawn stands here twice, so both 2 and 3 draw a pawn.
const char* const kHuntTypes[] = {"Rook", "Bishop", "Pawn", "Pawn", "Queen"};
const char* const kBoardTypes[] = {"Rook", "Bishop", "King", "Pawn", "Queen"};

// Does nothing without a board. With on set to false it unlights just the listed cells, where
// clearMarks would take the whole board.
void mark(LessonBase& lesson, std::initializer_list<std::pair<int, int>> cells, bool on = true) {
  if (!lesson.board) return;
  for (const auto& cell : cells) lesson.board->markCell(cell.first, cell.second, on);
}

const PieceIntroduction kIntroduction{"knight",         "whiteKnight", "blackKnight", kKindWhiteKnight,
                                      kKindBlackKnight, {1, 6},        false};

// The knight of the toy path (it lights no cells of its own).
const DemonstratedPiece kKnight{"knight", "whiteKnight", kKindWhiteKnight, nullptr};

}  // namespace

LearnTask_6::LearnTask_6() : ScriptedLesson("Chess/learns/tasks/animations_task6.xml", "LearnTask_6", 3) {
  setStages(
      {introductionStage(*this, kIntroduction, [this] { setupKnightHunt(); }), walkStage(), captureBoardsStage()});
}

// Cells kept from one stage would otherwise be cut from the moves that knightCells returns in the
// next one.
void LearnTask_6::stageLeft(int) { targetCells.clear(); }

// The prefix is needed because this member hides the free function of the same name. The result
// depends on targetCells, so the same arguments give fewer cells once a board has been laid.
CellList LearnTask_6::knightCells(int column, int row) const { return lessons::knightCells(column, row, targetCells); }

void LearnTask_6::setupKnightHunt() {
  layHuntBoard(*this, kIntroduction, 2, [] { return kHuntTypes[rnd15(0, 5)]; });
}

// Fills targetCells in stages, and the order matters: it must be empty when the moves are
// computed, and must hold all of them plus the knight's cell before the unreachable pieces are
// placed.
void LearnTask_6::setupKnightBoard(bool white) {
  targetCells.clear();
  if (!board) return;
  // Columns and rows 2 to 5 keep all eight knight moves on the board, since even a step of two
  // from 2 or 5 ends on 0 or 7.
  const int c = rnd15(2, 6);
  const int r = rnd15(2, 6);
  CellList moves = knightCells(c, r);
  // Every reachable cell is reserved, not just the four that get a piece, so no piece from the
  // second group can land within the knight's reach.
  targetCells.insert(targetCells.end(), moves.begin(), moves.end());
  targetCells.emplace_back(c, r);
  selectedPiece =
      addPiece(*this, white ? "whiteKnight" : "blackKnight", white ? kKindWhiteKnight : kKindBlackKnight, c, r);
  // The list shrinks from eight cells to five over the four draws. Erasing each drawn cell keeps
  // two pieces off the same square, and the bound of the draw follows the current size.
  for (int pos = 0; pos < 4; ++pos) {
    const int index = rnd15(0, static_cast<int>(moves.size()));
    const ofVec2f cell = moves[index];
    targetCells.push_back(cell);
    moves.erase(moves.begin() + index);
    // Positions 0 and 1 are white, 2 and 3 black. The word only picks the figure: a "whiteQueen"
    // here still gets the white pawn kind, so the kind tells the colour and not the type.
    const std::string name = std::string(pos < 2 ? "white" : "black") + kBoardTypes[rnd15(0, 5)];
    addPiece(*this, name, pos < 2 ? kKindWhitePawn : kKindBlackPawn, static_cast<int>(cell.x),
             static_cast<int>(cell.y));
  }
  // The loop below reads free[0] to free[3] unchecked, so at least four drawn cells must survive
  // the filter. The reserved list covers nine different cells; sixteen different drawn cells would
  // leave seven or more.
  CellList free;
  for (const ofVec2f& cell : board->randomCells(16, 16)) {
    if (!containsCell(targetCells, cell)) free.push_back(cell);
  }
  for (int pos = 0; pos < 4; ++pos) {
    const ofVec2f cell = free[pos];
    targetCells.push_back(cell);
    const std::string name = std::string(pos < 2 ? "white" : "black") + kBoardTypes[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  showPieces();
}

// Returns the start followed by up to four steps. The path so far is handed over as the cells to
// leave out, so no cell, the start included, comes up twice.
CellList LearnTask_6::knightPath(const std::function<int(int, int)>& choose) {
  const int c = choose(2, 6);
  const int r = choose(2, 6);
  CellList path{ofVec2f(c, r)};
  for (int i = 0; i < 4; ++i) {
    const ofVec2f last = path.back();
    CellList next = lessons::knightCells(static_cast<int>(last.x), static_cast<int>(last.y), path);
    // From a start in 2..5 there is always a cell left; kept safe all the same.
    if (next.empty()) break;
    // The clamp keeps any result of choose inside the list: with three cells left, 3 becomes 2 and
    // -1 becomes 0.
    const int index = choose(0, static_cast<int>(next.size()));
    path.push_back(next[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), next.size() - 1)]);
  }
  return path;
}

void LearnTask_6::move(LessonPiece* piece, float column, float row, int millis) {
  if (piece != nullptr) piece->startMove(column, row, millis);
}

// The knight starts on column 3, row 5, which is d3 because rows count from the top (8 - 5 = 3).
// The L runs over (3, 3), d5, to (4, 3), e5, and the four pairs marked afterwards are the eight
// moves from there.
LessonStage LearnTask_6::walkStage() {
  // Every record of each listed text stops ("knight_2_1_toE5" names four).
  LessonStage data =
      scriptStage("knight_2_1_show", "knight_2_2_start",
                  {"knight_2_1_show", "knight_2_1_start", "knight_2_1_toE5", "knight_2_1_up", "knight_2_1_down",
                   "knight_2_1_left", "knight_2_1_right", "knight_2_1_end", "knight_2_2_start", "knight_2_end"});
  // Looked up on each call, because the knight does not exist yet when the rows are built. It
  // works only while the knight is the piece added last.
  auto last = [this]() { return pieces.empty() ? nullptr : pieces.back(); };
  data.rows = {
      {"knight_2_1_show",
       [this] {
         step = 5;
         playScript(*this, {"knight_2_1_start"});
         addPiece(*this, "whiteKnight", kKindWhiteKnight, 3, 5);
         showPieces();
       }},
      sayThenPlayAll(*this, "knight_2_1_start", "knight_2_1", false,
                     {"knight_2_1_toE5_light", "knight_2_1_toE5_light_off", "knight_2_1_toE5_1", "knight_2_1_toE5_2",
                      "knight_2_1_up", "knight_2_1_down", "knight_2_1_left", "knight_2_1_right", "knight_2_1_end"}),
      markingRow(*this, "knight_2_1_toE5_light", {{4, 3}, {3, 3}, {3, 4}, {3, 5}}),
      {"knight_2_1_toE5_1", [this, last] { move(last(), 3, 3, 1000); }},
      {"knight_2_1_toE5_2", [this, last] { move(last(), 4, 3, 500); }},
      markingRow(*this, "knight_2_1_toE5_light_off", {}, true),
      markingRow(*this, "knight_2_1_up", {{5, 1}, {3, 1}}, true),
      markingRow(*this, "knight_2_1_down", {{5, 5}, {3, 5}}),
      markingRow(*this, "knight_2_1_left", {{2, 4}, {2, 2}}),
      markingRow(*this, "knight_2_1_right", {{6, 4}, {6, 2}}),
      {"knight_2_1_end",
       [this] {
         playScript(*this, {"knight_2_2_start"});
         if (board) board->clearMarks();
         hidePieces();
       }},
      toyPathRow(*this, kKnight, targetCells, [] { return knightPath(rnd15); }),
      {"knight_2_end", [this] { showEndTask(); }},
  };
  return data;
}

// The first part takes the knight from e3 (4, 5) over (4, 3) to d5 (3, 3), straight across the two
// pieces set on (4, 4) and (4, 3). It then tries e3 again, now held by its own pawn, and returns
// by the same corner (3, 5).
LessonStage LearnTask_6::captureBoardsStage() {
  LessonStage data =
      scriptStage("knight_3_1_show", "knight_3_3_start",
                  {"knight_3_1_show",         "knight_3_1_start",    "knight_3_1_showFigures", "knight_3_1_toD5",
                   "knight_3_1_offLightToD5", "knight_3_1_lightE3",  "knight_3_1_showFigure",  "knight_3_1_toE3",
                   "knight_3_1_backToD5",     "knight_3_1_end",      "knight_3_2_show",        "knight_3_2_start",
                   "knight_3_2_toD5",         "knight_3_2_hidePawn", "knight_3_2_end",         "knight_3_3_start",
                   "knight_3_4_start",        "knight_3_5_start",    "knight_3_6_start",       "knight_3_end"});
  data.rows = {
      {"knight_3_1_show",
       [this] {
         step = 7;
         playScript(*this, {"knight_3_1_start"});
         LessonPiece* knight = addPiece(*this, "whiteKnight", kKindWhiteKnight, 4, 5);
         showPieces();
         // Kept here because more pieces join the list later, so the last entry would no longer be
         // the knight.
         selectedPiece = knight;
         mark(*this, {{3, 3}});
       }},
      sayThenPlayAll(*this, "knight_3_1_start", "knight_3_1", true,
                     {"knight_3_1_showFigures", "knight_3_1_toD5_1", "knight_3_1_toD5_2", "knight_3_1_offLightToD5",
                      "knight_3_1_lightE3", "knight_3_1_showFigure", "knight_3_1_toE3_1", "knight_3_1_toE3_2",
                      "knight_3_1_backToD5_1", "knight_3_1_backToD5_2", "knight_3_1_end"}),
      {"knight_3_1_showFigures",
       [this] {
         // These join after showPieces has run, so each is shown on its own.
         addPiece(*this, std::string("black") + kHuntTypes[rnd15(0, 5)], kKindNone, 4, 4)->show();
         addPiece(*this, std::string("white") + kHuntTypes[rnd15(0, 5)], kKindNone, 4, 3)->show();
       }},
      {"knight_3_1_toD5_1", [this] { move(selectedPiece, 4, 3, 1000); }},
      {"knight_3_1_toD5_2", [this] { move(selectedPiece, 3, 3, 500); }},
      {"knight_3_1_offLightToD5",
       [this] {
         mark(*this, {{3, 3}}, false);
       }},
      markingRow(*this, "knight_3_1_lightE3", {{4, 5}}),
      {"knight_3_1_showFigure", [this] { addPiece(*this, "whitePawn", kKindWhitePawn, 4, 5)->show(); }},
      {"knight_3_1_toE3_1", [this] { move(selectedPiece, 3, 5, 1000); }},
      {"knight_3_1_toE3_2", [this] { move(selectedPiece, 4, 5, 500); }},
      {"knight_3_1_backToD5_1",
       [this] {
         move(selectedPiece, 3, 5, 400);
         playEffect(*this, "rebound");
       }},
      {"knight_3_1_backToD5_2", [this] { move(selectedPiece, 3, 3, 1000); }},
      {"knight_3_1_end",
       [this] {
         // The pieces are only hidden here; the next record's action removes them. Dropping
         // selectedPiece now keeps it from pointing at a removed knight.
         hidePieces();
         if (board) board->clearMarks();
         selectedPiece = nullptr;
         playScript(*this, {"knight_3_2_show"});
       }},
      {"knight_3_2_show",
       [this] {
         playScript(*this, {"knight_3_2_start"});
         clearPieces();
         selectedPiece = addPiece(*this, "whiteKnight", kKindWhiteKnight, 3, 3);
         showPieces();
         addPiece(*this, "blackPawn", kKindBlackPawn, 4, 5);
         showPieces();
       }},
      sayThenPlayAll(*this, "knight_3_2_start", "knight_3_2", false,
                     {"knight_3_2_toD5_1", "knight_3_2_toD5_2", "knight_3_2_end"}),
      {"knight_3_2_toD5_1", [this] { move(selectedPiece, 3, 5, 1000); }},
      {"knight_3_2_toD5_2",
       [this] {
         move(selectedPiece, 4, 5, 500);
         playScript(*this, {"knight_3_2_hidePawn"});
       }},
      {"knight_3_2_hidePawn",
       [this] {
         // Finds the pawn by kind, and one match is enough because this board holds a single black
         // pawn. Hiding leaves the list unchanged while it is being walked.
         for (LessonPiece* piece : pieces) {
           if (piece->kind == kKindBlackPawn) {
             piece->hide();
             break;
           }
         }
       }},
      hideThenPlay(*this, "knight_3_2_end", "knight_3_3_start"),
      {"knight_3_end", [this] { showEndTask(); }},
  };
  // Odd tasks get a white knight and even ones a black knight: 3 is white, 4 is black. The
  // selection is dropped before the pieces are cleared, then setupKnightBoard selects the new
  // knight.
  addTaskRows(data.rows, *this, "knight_3_", 3, 6, 6, [this](int task) {
    selectedPiece = nullptr;
    clearPieces();
    setupKnightBoard(task % 2 == 1);
  });
  return data;
}
void LearnTask_6::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  // A collected toy or a piece that is not a toy: the knight stays where it was let go.
  judgePieceStages(*this, kIntroduction, targetCells, ToyDropRules{false, false}, x, y);
}

}  // namespace lessons
