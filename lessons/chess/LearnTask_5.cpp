#include "lessons/chess/LearnTask_5.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

const char* const kFigureWords[] = {"Rook", "Bishop", "Queen", "Knight"};
const char* const kBlockerWords[] = {"Rook", "Bishop", "Knight", "Queen"};
const char* const kBlackFigures[] = {"blackRook", "blackBishop", "blackPawn", "blackKnight", "blackQueen"};

void setScale(LessonBase& lesson, const char* image, float scale) {
  if (ofxInteractiveObject* object = lesson.learnObject(image)) object->setTargetScale(scale, scale, scale);
}

void markRow(LessonBase& lesson, int row) {
  if (!lesson.board) return;
  for (int c = 0; c < 8; ++c) lesson.board->markCell(c, row, true);
}

void glide(LessonPiece* piece, float column, float row, int millis) {
  if (piece != nullptr) piece->startMove(column, row, millis);
}

void hideLast(LessonBase& lesson) {
  if (!lesson.pieces.empty()) lesson.pieces.back()->hide();
}

}  // namespace

LearnTask_5::LearnTask_5() : ScriptedLesson("Chess/learns/tasks/animations_task5.xml", "LearnTask_5", 3),
      updateListener_(scriptPlayer.updateEvent.newListener(this, &LearnTask_5::onAnimationUpdate)) {
  setStages({huntStage(), walkStage(), captureStage()});
}

void LearnTask_5::stageStarted(int, bool) { counter = 0; }

void LearnTask_5::stageLeft(int) {
  counter = 0;
  targetCells.clear();
}

void LearnTask_5::placePawnsAndFigures() {
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  // A pawn never stands on the first or the last rank: a pawn's cell drawn
  // on row 0 or 7 is drawn again, of the same colour, from rows 1 to 6 and
  // away from the other cells, so the board is one a pawn can stand on.
  for (int i = 0; i < 4 && i < static_cast<int>(cells.size()); ++i) {
    if (cells[i].y >= 1 && cells[i].y <= 6) continue;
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
  const Placement placements[] = {{3, false, 1}, {3, false, 2}, {4, true, 6}, {4, true, 5}};
  for (const Placement& p : placements) {
    const int index = randomBetween(0, static_cast<int>(columns.size()) - 1);
    const int column = columns[index];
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
  const int c = randomBetween(1, 5);
  const int r = randomBetween(1, 5);
  selectedPiece = setPiece(*this, white ? "whitePawn" : "blackPawn", white ? kKindWhitePawn : kKindBlackPawn, c, r);
  targetCells.emplace_back(c, r);
  const int ahead = white ? r - 1 : r + 1;
  CellList cells{ofVec2f(c + 1, ahead), ofVec2f(c - 1, ahead)};
  targetCells.insert(targetCells.end(), cells.begin(), cells.end());
  for (const ofVec2f& cell : board->randomCells(8, 8)) {
    if (!containsCell(targetCells, cell)) cells.push_back(cell);
  }
  const std::string enemy = white ? "black" : "white", own = white ? "white" : "black";
  for (int i = 0; i < 6 && i < static_cast<int>(cells.size()); ++i) {
    const std::string name = (i <= 3 ? enemy : own) + kBlockerWords[randomBetween(0, 3)];
    addPiece(*this, name, kKindNone, int(cells[i].x), int(cells[i].y));
  }
}

void LearnTask_5::onAnimationUpdate(Animation& animation) {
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
    if (name == "pawn_3_2_takeBlackFigureY") {
      selectedPiece->setCell(selectedPiece->column, v);
    } else if (name == "pawn_3_2_takeBlackFigureXLeft" || name == "pawn_3_2_takeBlackFigureXRight") {
      selectedPiece->setCell(v, selectedPiece->row);
    }
  }
}

LessonStage LearnTask_5::huntStage() {
  LessonStage data;
  data.first = "pawn_1_1_show";
  data.onRepeat = "pawn_1_2_start";
  data.stops = {"pawn_1_1_show",        "pawn_1_1_start", "pawn_1_1_end",   "pawn_1_1_blackBig", "pawn_1_1_whiteBig",
                 "pawn_1_1_whiteBigEnd", "pawn_1_2_start", "pawn_1_3_start", "pawn_1_4_start",    "pawn_1_end"};

  data.rows = {
      {"pawn_1_1_show",
       [this] {
         playScript(*this, {"pawn_1_1_start"});
         for (int c = 0; c < 8; ++c) {
           addPiece(*this, "whitePawn", kKindWhitePawn, c, 6);
           addPiece(*this, "blackPawn", kKindBlackPawn, c, 1);
         }
         showPieces();
       }},
      {"pawn_1_1_start",
       [this] {
         say(*this, "pawn_1_1", false);
         playScript(*this, {"pawn_1_1_blackBig", "pawn_1_1_whiteBig", "pawn_1_1_whiteBigEnd", "pawn_1_1_end"});
       }},
      {"pawn_1_1_blackBig",
       [this] {
         setScale(*this, "blackPawn", 1.1f);
         markRow(*this, 1);
       }},
      {"pawn_1_1_whiteBig",
       [this] {
         if (board) board->clearMarks();
         setScale(*this, "blackPawn", 1.0f);
         setScale(*this, "whitePawn", 1.1f);
         markRow(*this, 6);
       }},
      {"pawn_1_1_whiteBigEnd",
       [this] {
         if (board) board->clearMarks();
         setScale(*this, "whitePawn", 1.0f);
       }},
      {"pawn_1_1_end",
       [this] {
         hidePieces();
         playScript(*this, {"pawn_1_2_start"});
       }},
      {"pawn_1_end", [this] { showEndTask(); }},
  };
  addRows(data.rows, {"pawn_1_2_start", "pawn_1_3_start", "pawn_1_4_start"}, [this](const std::string& name) {
    const int task = name[7] - '0';
    say(*this, "pawn_1_" + std::to_string(task), true);
    placePawnsAndFigures();
    step = task;
  });
  return data;
}

LessonStage LearnTask_5::walkStage() {
  LessonStage data;
  data.first = "pawn_2_1_showPawn";
  data.onRepeat = "pawn_2_2_start";
  data.stops = {"pawn_2_1_showPawn",
                 "pawn_2_1_start",
                 "pawn_2_1_pawnUpStart",
                 "pawn_2_1_pawnUp",
                 "pawn_2_1_pawnHide",
                 "pawn_2_1_2PawnStart",
                 "pawn_2_1_2PawnShowHorizons",
                 "pawn_2_1_2PawnHideHorizons",
                 "pawn_2_1_2PawnBlackStart",
                 "pawn_2_1_2PawnBlack",
                 "pawn_2_1_2PawnWhiteStart",
                 "pawn_2_1_2PawnWhite",
                 "pawn_2_1_end",
                 "pawn_2_2_start",
                 "pawn_2_2_end"};

  data.rows = {
      {"pawn_2_1_showPawn",
       [this] {
         playScript(*this, {"pawn_2_1_start"});
         selectedPiece = setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         showPieces();
       }},
      {"pawn_2_1_start",
       [this] {
         say(*this, "pawn_2_1", false);
         playScript(*this, {"pawn_2_1_pawnUpStart", "pawn_2_1_pawnHide", "pawn_2_1_2PawnShowHorizons",
                            "pawn_2_1_2PawnHideHorizons", "pawn_2_1_2PawnBlackStart", "pawn_2_1_2PawnWhiteStart",
                            "pawn_2_1_end"});
       }},
      {"pawn_2_1_pawnUpStart", [this] { playScript(*this, {"pawn_2_1_pawnUp"}); }},
      {"pawn_2_1_pawnHide",
       [this] {
         hidePieces();
         playScript(*this, {"pawn_2_1_2PawnStart"});
       }},
      {"pawn_2_1_2PawnStart",
       [this] {
         selectedPiece = nullptr;
         clearPieces();
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         setPiece(*this, "blackPawn", kKindBlackPawn, 4, 1);
         step = 5;
         showPieces();
       }},
      {"pawn_2_1_2PawnShowHorizons",
       [this] {
         markRow(*this, 1);
         markRow(*this, 6);
       }},
      {"pawn_2_1_2PawnHideHorizons",
       [this] {
         if (board) board->clearMarks();
       }},
      {"pawn_2_1_2PawnBlackStart", [this] { playScript(*this, {"pawn_2_1_2PawnBlack"}); }},
      {"pawn_2_1_2PawnWhiteStart", [this] { playScript(*this, {"pawn_2_1_2PawnWhite"}); }},
      {"pawn_2_1_end", [this] { playScript(*this, {"pawn_2_2_start"}); }},
      {"pawn_2_2_start",
       [this] {
         say(*this, "pawn_2_2", true);
         placePawnsAndToys();
         counter = 0;
         step = 6;
         selectedPiece = nullptr;
       }},
      {"pawn_2_2_end", [this] { showEndTask(); }},
  };
  addRows(data.rows, {"pawn_2_1_pawnUp", "pawn_2_1_2PawnWhite", "pawn_2_1_2PawnBlack"},
          [this](const std::string&) { playEffect(*this, "move_piece"); });
  return data;
}

LessonStage LearnTask_5::captureStage() {
  LessonStage data;
  data.first = "pawn_3_1_show";
  data.onRepeat = "pawn_3_5_start";
  data.stops = {"pawn_3_1_show",
                 "pawn_3_1_start",
                 "pawn_3_1_showBlack",
                 "pawn_3_1_end",
                 "pawn_3_2_start",
                 "pawn_3_2_showBlackFigure",
                 "pawn_3_2_takeBlackFigure",
                 "pawn_3_2_takeBlackFigureXLeft",
                 "pawn_3_2_takeBlackFigureXRight",
                 "pawn_3_2_takeBlackFigureY",
                 "pawn_3_2_end",
                 "pawn_3_3_start",
                 "pawn_3_3_whiteStart",
                 "pawn_3_3_lightCell",
                 "pawn_3_3_takeWhite",
                 "pawn_3_3_end",
                 "pawn_3_4_start",
                 "pawn_3_4_whitePawnMove",
                 "pawn_3_4_lightHorizon",
                 "pawn_3_4_pawnToQueen",
                 "pawn_3_4_pawnToRook",
                 "pawn_3_4_pawnToKnight",
                 "pawn_3_4_pawnToBishop",
                 "pawn_3_4_end",
                 "pawn_3_5_start",
                 "pawn_3_5_hide",
                 "pawn_3_6_start",
                 "pawn_3_6_hide",
                 "pawn_3_7_start",
                 "pawn_3_7_hide",
                 "pawn_3_8_start",
                 "pawn_3_8_hide"};

  data.rows = {
      {"pawn_3_1_show",
       [this] {
         selectedPiece = setPiece(*this, "whitePawn", kKindWhitePawn, 4, 6);
         selectedPiece->show();
         playScript(*this, {"pawn_3_1_start"});
       }},
      {"pawn_3_1_start",
       [this] {
         say(*this, "pawn_3_1", false);
         if (board) {
           board->markCell(4, 6, true);
           board->markCell(4, 5, true);
         }
         playScript(*this, {"pawn_3_1_showBlack", "pawn_3_1_end"});
       }},
      {"pawn_3_1_showBlack",
       [this] {
         if (board) board->markCell(4, 5, false);
         setPiece(*this, "blackPawn", kKindBlackPawn, 4, 5)->show();
       }},
      {"pawn_3_1_end",
       [this] {
         playScript(*this, {"pawn_3_2_start"});
         hideLast(*this);
         if (board) board->markCell(4, 6, false);
       }},
      {"pawn_3_2_start",
       [this] {
         step = 8;
         say(*this, "pawn_3_2", false);
         playScript(*this, {"pawn_3_2_showBlackFigure", "pawn_3_2_end"});
       }},
      {"pawn_3_2_showBlackFigure",
       [this] {
         const int column = randomBetween(0, 1) == 0 ? 3 : 5;
         setPiece(*this, kBlackFigures[randomBetween(0, 4)], kKindNone, column, 5)->show();
         playScript(*this, {"pawn_3_2_takeBlackFigure"});
       }},
      {"pawn_3_2_takeBlackFigure",
       [this] {
         hideLast(*this);
         playScript(*this, {"pawn_3_2_takeBlackFigureY"});
         const int column = pieces.empty() ? 0 : static_cast<int>(pieces.back()->column);
         if (column == 3) playScript(*this, {"pawn_3_2_takeBlackFigureXLeft"});
         if (column == 5) playScript(*this, {"pawn_3_2_takeBlackFigureXRight"});
       }},
      {"pawn_3_2_takeBlackFigureY", [this] { playEffect(*this, "move_piece"); }},
      {"pawn_3_2_end",
       [this] {
         hidePieces();
         playScript(*this, {"pawn_3_3_start"});
       }},
      {"pawn_3_3_start",
       [this] {
         step = 9;
         say(*this, "pawn_3_3", false);
         playScript(*this, {"pawn_3_3_end", "pawn_3_3_whiteStart", "pawn_3_3_lightCell", "pawn_3_3_takeWhite"});
         selectedPiece = nullptr;
         clearPieces();
         setPiece(*this, "blackPawn", kKindBlackPawn, 2, 4);
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         showPieces();
       }},
      {"pawn_3_3_whiteStart",
       [this] {
         if (pieces.size() >= 2) glide(pieces[1], 3, 4, 1000);
       }},
      {"pawn_3_3_lightCell",
       [this] {
         if (board) board->markCell(3, 5, true);
       }},
      {"pawn_3_3_takeWhite",
       [this] {
         if (pieces.size() >= 2) {
           glide(pieces[0], 3, 5, 500);
           pieces[1]->hide();
         }
       }},
      {"pawn_3_3_end",
       [this] {
         playScript(*this, {"pawn_3_4_start"});
         hidePieces();
         if (board) board->clearMarks();
       }},
      {"pawn_3_4_start",
       [this] {
         selectedPiece = nullptr;
         clearPieces();
         step = 10;
         say(*this, "pawn_3_4", false);
         playScript(*this, {"pawn_3_4_whitePawnMove", "pawn_3_4_lightHorizon", "pawn_3_4_pawnToQueen",
                            "pawn_3_4_pawnToRook", "pawn_3_4_pawnToKnight", "pawn_3_4_pawnToBishop", "pawn_3_4_end"});
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6)->show();
       }},
      {"pawn_3_4_whitePawnMove",
       [this] {
         if (!pieces.empty()) glide(pieces.back(), 3, 0, 3000);
       }},
      {"pawn_3_4_lightHorizon", [this] { markRow(*this, 0); }},
      {"pawn_3_4_end",
       [this] {
         playScript(*this, {"pawn_3_5_start"});
         hidePieces();
         if (board) board->clearMarks();
       }},
      {"pawn_3_8_hide", [this] { showEndTask(); }},
  };
  addRows(data.rows, {"pawn_3_4_pawnToQueen", "pawn_3_4_pawnToRook", "pawn_3_4_pawnToKnight", "pawn_3_4_pawnToBishop"},
          [this](const std::string& name) {
            const std::string piece = name.substr(std::string("pawn_3_4_pawnTo").size());
            hideLast(*this);
            LessonPiece* promoted = setPiece(*this, "white" + piece, kKindNone, 3, 0);
            promoted->setKindByName("white" + piece);
            promoted->show();
          });
  addRows(data.rows, {"pawn_3_5_start", "pawn_3_6_start", "pawn_3_7_start", "pawn_3_8_start"},
          [this](const std::string& name) {
            const int task = name[7] - '0';  // 5..8
            say(*this, "pawn_3_" + std::to_string(task), true);
            selectedPiece = nullptr;
            clearPieces();
            step = task + 6;
            if (task <= 6)
              placeBlockers(task == 5);
            else
              placeCaptures(task == 7);
            showPieces();
            if (task >= 7) counter = 2;
          });
  addRows(data.rows, {"pawn_3_5_hide", "pawn_3_6_hide", "pawn_3_7_hide"}, [this](const std::string& name) {
    hidePieces();
    const char* next = name == "pawn_3_5_hide"   ? "pawn_3_6_start"
                       : name == "pawn_3_6_hide" ? "pawn_3_7_start"
                                                 : "pawn_3_8_start";
    playScript(*this, {next});
  });
  return data;
}

void LearnTask_5::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  if (stage == 0) {
    static const char* const next[] = {"pawn_1_3_start", "pawn_1_4_start", "pawn_1_end"};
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
  if (cell.piece != nullptr && !cell.piece->isHidden() && cell.piece->kind == kKindToy &&
      cell.column == static_cast<int>(pawn->homeColumn)) {
    cell.piece->hide();
    board->placePiece(pawn, cell.column, cell.row);
    selectedPiece = nullptr;
    playEffect(*this, "element");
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
  const int ahead = step == 13 ? pawnRow - 1 : pawnRow + 1;
  if ((cell.column == pawnColumn + 1 || cell.column == pawnColumn - 1) && cell.row == ahead) {
    piece->hide();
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
