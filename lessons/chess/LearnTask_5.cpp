/*
 * Judges the taps and drags of the pawn lesson and lays out its boards, while the stage tables
 * from huntStage, walkStage and captureStage decide when each board appears. Those tables set
 * step, and the judge methods act on a release for particular step values, so a layout and its
 * step have to change together. selectedPiece carries the pawn being shown, dragged or asked
 * about. counter holds the drops made in the walk stage and the captures still open in the last
 * one. Stages count from 0; white pawns move towards row 0, black ones towards row 7.
 */
#include "lessons/chess/LearnTask_5.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

// No word here is a pawn, so the other pieces of a hunt board never count as a right answer. The
// callers index both lists with randomBetween(0, 3), so that range has to follow the list length.
const char* const kFigureWords[] = {"Rook", "Bishop", "Queen", "Knight"};
const char* const kBlockerWords[] = {"Rook", "Bishop", "Knight", "Queen"};

}  // namespace

LearnTask_5::LearnTask_5() : ScriptedLesson("Chess/learns/tasks/animations_task5.xml", "LearnTask_5", 3) {
  setStages({huntStage(), walkStage(), captureStage()});
}

void LearnTask_5::stageStarted(int, bool) { counter = 0; }

void LearnTask_5::stageLeft(int) {
  counter = 0;
  targetCells.clear();
}

void LearnTask_5::placePawnsAndFigures() {
  // Dropped before the pieces are cleared, so the selection can't refer to a pawn of the previous
  // board.
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  // A pawn never stands on the first or the last rank: a pawn's cell drawn
  // on row 0 or 7 is drawn again, of the same colour, from rows 1 to 6 and
  // away from the other cells, so the board is one a pawn can stand on.
  for (int i = 0; i < 4 && i < static_cast<int>(cells.size()); ++i) {
    if (cells[i].y >= 1 && cells[i].y <= 6) continue;
    // Keeps the board at four light and four dark cells: a pawn drawn on (3, 0) has the odd sum 3,
    // so one dark cell is asked for in its place.
    const bool light = (static_cast<int>(cells[i].x) + static_cast<int>(cells[i].y)) % 2 == 0;
    const CellList again = board->randomCells(light ? 1 : 0, light ? 0 : 1, 1, 6, cells);
    if (!again.empty()) cells[i] = again.front();
  }
  for (int i = 0; i < 4; ++i) {
    bool white = i < 2;
    addPiece(*this, white ? "whitePawn" : "blackPawn", white ? kKindWhitePawn : kKindBlackPawn, int(cells[i].x),
             int(cells[i].y));
  }
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i <= 2 ? "white" : "black") + kFigureWords[randomBetween(0, 3)];
    addPiece(*this, name, kKindNone, int(cells[4 + i].x), int(cells[4 + i].y));
  }
  showPieces();
}

void LearnTask_5::placePawnsAndToys() {
  clearPieces();
  std::vector<int> columns{0, 1, 2, 3, 4, 5, 6, 7};
  struct Placement {
    int toyRow;
    bool white;
    int pawnRow;
  };
  // Each toy is one or two squares ahead of its pawn: black goes from row 1 or 2 to row 3, white
  // from row 6 or 5 to row 4.
  const Placement placements[] = {{3, false, 1}, {3, false, 2}, {4, true, 6}, {4, true, 5}};
  for (const Placement& p : placements) {
    const int index = randomBetween(0, static_cast<int>(columns.size()) - 1);
    const int column = columns[index];
    // A used column is taken out, so each column holds one pawn and one toy; judgeToyDrop relies
    // on this when it matches them by column alone.
    columns.erase(columns.begin() + index);
    addToy(*this, column, p.toyRow);
    addPiece(*this, p.white ? "whitePawn" : "blackPawn", p.white ? kKindWhitePawn : kKindBlackPawn, column, p.pawnRow);
  }
  showPieces();
}

void LearnTask_5::placeBlockers(bool white) {
  const std::string own = white ? "whitePawn" : "blackPawn";
  const int ownKind = white ? kKindWhitePawn : kKindBlackPawn;
  for (int i = 0; i < 4; ++i) {
    const std::string name = std::string(i < 2 ? "white" : "black") + kBlockerWords[randomBetween(0, 3)];
    int column = 0, row = 0;
    switch (i) {
      case 0:
        column = randomBetween(0, 2);
        // The row right in front of the pawn drawn below: 5 before a white pawn on 6, 2 before a
        // black one on 1. judgeStage3 tests for these same rows, and the pieces of cases 1 and 3
        // stay off them.
        row = white ? 5 : 2;
        break;
      case 1:
        column = randomBetween(0, 3);
        row = white ? randomBetween(0, 3) : randomBetween(3, 7);
        break;
      case 2:
        column = randomBetween(5, 6);
        row = white ? 5 : 2;
        break;
      default:
        column = randomBetween(4, 6);
        row = white ? randomBetween(0, 3) : randomBetween(3, 7);
        break;
    }
    addPiece(*this, name, kKindNone, column, row);
    // The pawn behind the blocker is only drawn: a tap there finds nothing.
    if (i == 0 || i == 2) setPiece(*this, own, ownKind, column, white ? 6 : 1);
  }
}

void LearnTask_5::placeCaptures(bool white) {
  if (!board) return;
  // With 1 to 5 for both, the capture squares stay on the board for either colour: columns run
  // from 0 to 6, and the row ahead from 0 to 6.
  const int c = randomBetween(1, 5);
  const int r = randomBetween(1, 5);
  selectedPiece = setPiece(*this, white ? "whitePawn" : "blackPawn", white ? kKindWhitePawn : kKindBlackPawn, c, r);
  targetCells.emplace_back(c, r);
  const int ahead = white ? r - 1 : r + 1;
  // The two capture squares come first because the loop below gives the first four cells enemy
  // pieces and the next two own pieces.
  CellList cells{ofVec2f(c + 1, ahead), ofVec2f(c - 1, ahead)};
  targetCells.insert(targetCells.end(), cells.begin(), cells.end());
  for (const ofVec2f& cell : board->randomCells(8, 8)) {
    // Skips the pawn's cell and both capture squares, so no random piece lands on them a second
    // time.
    if (!containsCell(targetCells, cell)) cells.push_back(cell);
  }
  const std::string enemy = white ? "black" : "white", own = white ? "white" : "black";
  for (int i = 0; i < 6 && i < static_cast<int>(cells.size()); ++i) {
    const std::string name = (i <= 3 ? enemy : own) + kBlockerWords[randomBetween(0, 3)];
    addPiece(*this, name, kKindNone, int(cells[i].x), int(cells[i].y));
  }
}

void LearnTask_5::scriptUpdated(Animation& animation) {
  // The script's current value is used directly as a row or a column, fractions included, which
  // makes the pawn glide between cells.
  const float v = animation.seq.getValue();
  const std::string& name = animation.name;
  if (stage == 1) {
    if (name == "pawn_2_1_pawnUp" && selectedPiece != nullptr) {
      selectedPiece->setCell(selectedPiece->column, v);
    } else if (name == "pawn_2_1_2PawnBlack" || name == "pawn_2_1_2PawnWhite") {
      const int kind = name == "pawn_2_1_2PawnBlack" ? kKindBlackPawn : kKindWhitePawn;
      for (LessonPiece* piece : pieces) {
        if (piece->kind == kind) piece->setCell(piece->column, v);
      }
    }
  } else if (stage == 2 && step == 8 && selectedPiece != nullptr) {
    // The Y name and one of the X names play together; each writes its own coordinate and keeps
    // the other, and the two add up to a diagonal move.
    if (name == "pawn_3_2_takeBlackFigureY") {
      selectedPiece->setCell(selectedPiece->column, v);
    } else if (name == "pawn_3_2_takeBlackFigureXLeft" || name == "pawn_3_2_takeBlackFigureXRight") {
      selectedPiece->setCell(v, selectedPiece->row);
    }
  }
}

void LearnTask_5::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  if (stage == 0) {
    static const char* const next[] = {"pawn_1_3_start", "pawn_1_4_start", "pawn_1_end"};
    // Steps 2, 3 and 4 ask for all pawns, the white ones and the black ones; next lists the
    // follow-up names in the same order.
    const int s = step;
    judgeHunt(
        *this, x, y,
        [s](const LessonPiece& p) {
          return (s == 2 && (p.kind == kKindWhitePawn || p.kind == kKindBlackPawn)) ||
                 (s == 3 && p.kind == kKindWhitePawn) || (s == 4 && p.kind == kKindBlackPawn);
        },
        next, false);
  } else if (stage == 1) {
    judgeToyDrop(x, y);
  } else if (stage == 2) {
    judgeStage3(x, y);
  }
}

void LearnTask_5::judgeToyDrop(int x, int y) {
  if (step != 6 || selectedPiece == nullptr || !board) return;
  const LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* pawn = selectedPiece;
  // The drop counts when it hits a visible toy in the column the pawn was dragged from; a toy in
  // another column sends the pawn home.
  if (cell.piece != nullptr && !cell.piece->isHidden() && cell.piece->kind == kKindToy &&
      cell.column == static_cast<int>(pawn->homeColumn)) {
    cell.piece->hide();
    board->placePiece(pawn, cell.column, cell.row);
    selectedPiece = nullptr;
    playEffect(*this, "element");
    // counter is raised after each of the first three drops, so 3 here means that the fourth pawn
    // has just arrived.
    if (counter == 3) {
      step = 0;
      playScript(*this, {"pawn_2_2_end"});
      showRight();
    } else {
      ++counter;
    }
    return;
  }
  playEffect(*this, "rebound");
  board->placePiece(pawn, static_cast<int>(pawn->homeColumn), static_cast<int>(pawn->homeRow));
  selectedPiece = nullptr;
}

void LearnTask_5::judgeStage3(int x, int y) {
  if (!board || step < 11 || step > 14) return;
  const LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* piece = cell.piece;
  if (piece == nullptr || piece->isHidden()) return;
  // Blockers are told by their row alone, whatever their colour. The task ends once no visible
  // piece is left on that row, and step 0 then makes further taps return at the top.
  if (step == 11 || step == 12) {
    const int row = step == 11 ? 5 : 2;
    if (cell.row == row) {
      piece->hide();
      playEffect(*this, "element");
    } else {
      playEffect(*this, "wrong");
    }
    if (!anyVisible(*this, [row](const LessonPiece& p) { return static_cast<int>(p.row) == row; })) {
      showRight();
      playScript(*this, {step == 11 ? "pawn_3_5_hide" : "pawn_3_6_hide"});
      step = 0;
    }
    return;
  }
  if (selectedPiece == nullptr) return;
  const int pawnColumn = static_cast<int>(selectedPiece->column), pawnRow = static_cast<int>(selectedPiece->row);
  // For a pawn on (3, 4), step 13 accepts (2, 3) and (4, 3), and step 14 accepts (2, 5) and (4,
  // 5).
  const int ahead = step == 13 ? pawnRow - 1 : pawnRow + 1;
  if ((cell.column == pawnColumn + 1 || cell.column == pawnColumn - 1) && cell.row == ahead) {
    piece->hide();
    // A hidden piece has already returned above, so one capture square can't be counted twice.
    --counter;
    playEffect(*this, "element");
    if (counter == 0) {
      showRight();
      playScript(*this, {step == 13 ? "pawn_3_7_hide" : "pawn_3_8_hide"});
      step = 0;
    }
  } else {
    playEffect(*this, "wrong");
  }
}

}  // namespace lessons
