/*
 * Runs a three-stage chess lesson as a chain of named scripts: the rows built by stageOf speak,
 * lay pieces and play the next script, and the child's touches supply the links the rows leave
 * open. In stages 0 and 1 a release selects or removes pieces; in stage 2 press, drag and release
 * carry one piece to its start square. The handlers share step, which names the task now taking
 * input, and stage 0 keeps its chosen type in firstKind and secondKind. A finished task has to
 * play its next script itself, or the lesson stands still.
 */
#include "lessons/chess/LearnTask_3.h"

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/core/LessonOperations.h"
#include "lessons/core/LessonScene.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

// Also sizes the name tables in stageNames and stageOf, so another stage needs an entry in both
// and one more stageOf call in the constructor.
constexpr int kStageCount = 3;
constexpr float kHighlightScale = 1.1f;

// Stage 1: the kinds each step asks for and the name played when the last is gone.
struct TouchStep {
  int step;
  // The two kinds cover both colours of a type; the pawn tasks repeat one kind so that only that
  // colour counts.
  int kindA;
  int kindB;
  const char* next;
};
// Step numbers are labels, not an order. The tasks run 7, 3, 1, 4, 5, 6, 2, because each next name
// leads to a start row that sets the following step.
const TouchStep kTouchSteps[] = {
    {7, kKindBlackRook, kKindWhiteRook, "figures_2_3_start"},
    {3, kKindBlackKnight, kKindWhiteKnight, "figures_2_4_start"},
    {1, kKindBlackBishop, kKindWhiteBishop, "figures_2_5_start"},
    {4, kKindWhitePawn, kKindWhitePawn, "figures_2_6_start"},
    {5, kKindBlackPawn, kKindBlackPawn, "figures_2_7_start"},
    {6, kKindBlackQueen, kKindWhiteQueen, "figures_2_8_start"},
    {2, kKindBlackKing, kKindWhiteKing, "figures_2_8_end"},
};

const TouchStep* touchStep(int step) {
  for (const TouchStep& s : kTouchSteps) {
    if (s.step == step) return &s;
  }
  // Step 0 has no row, and this null is how touchInStageOne ignores touches between a finished
  // task and the next board.
  return nullptr;
}

// Stage 1's start names: the voice, the step they set.
struct StartName {
  const char* name;
  const char* voice;
  int step;
};
// Each step set here needs a row in kTouchSteps, or its task would take no touches. Step 7 is
// absent because figures_2_1_end sets it.
const StartName kStartNames[] = {
    {"figures_2_3_start", "figures_2_3", 3}, {"figures_2_4_start", "figures_2_4", 1},
    {"figures_2_5_start", "figures_2_5", 4}, {"figures_2_6_start", "figures_2_6", 5},
    {"figures_2_7_start", "figures_2_7", 6}, {"figures_2_8_start", "figures_2_8", 2},
};

}  // namespace

PieceType pieceTypeOf(int kind) {
  static const PieceType kTypes[] = {
      {kKindWhitePawn, kKindBlackPawn, "figures_1_4"},     {kKindWhiteRook, kKindBlackRook, "figures_1_5"},
      {kKindWhiteKing, kKindBlackKing, "figures_1_6"},     {kKindWhiteQueen, kKindBlackQueen, "figures_1_7"},
      {kKindWhiteBishop, kKindBlackBishop, "figures_1_8"}, {kKindWhiteKnight, kKindBlackKnight, "figures_1_9"},
  };
  // Callers recognise "no type" by firstKind being 0, so 0 must not become a kind in this table.
  for (const PieceType& type : kTypes) {
    if (kind == type.firstKind || kind == type.secondKind) return type;
  }
  return {};
}

std::vector<TrayPlace> trayOf(bool white) {
  const int w = white ? 1 : 0;  // white kinds are the even codes
  const char* pawn = white ? "whitePawn" : "blackPawn";
  std::vector<TrayPlace> tray;
  // Adding w turns a black code into the white code of the same type, which holds only while the
  // two are neighbours with black first.
  for (int row = 0; row < 8; ++row) tray.push_back({pawn, kKindBlackPawn + w, 9, row});
  const char* bishop = white ? "whiteBishop" : "blackBishop";
  const char* knight = white ? "whiteKnight" : "blackKnight";
  const char* rook = white ? "whiteRook" : "blackRook";
  tray.push_back({bishop, kKindBlackBishop + w, 10, 0});
  tray.push_back({bishop, kKindBlackBishop + w, 10, 1});
  tray.push_back({white ? "whiteKing" : "blackKing", kKindBlackKing + w, 10, 2});
  tray.push_back({knight, kKindBlackKnight + w, 10, 3});
  tray.push_back({knight, kKindBlackKnight + w, 10, 4});
  tray.push_back({white ? "whiteQueen" : "blackQueen", kKindBlackQueen + w, 10, 5});
  tray.push_back({rook, kKindBlackRook + w, 10, 6});
  tray.push_back({rook, kKindBlackRook + w, 10, 7});
  return tray;
}

bool isRightCell(int step, int kind, int column, int row) {
  if (step != 4 && step != 5) return false;
  const bool white = step == 4;
  // Parity gives the colour, so a piece of the other army is refused whatever the cell, such as a
  // white piece picked up again during step 5.
  if (kind % 2 != (white ? 0 : 1)) return false;
  const int backRow = white ? 7 : 0;
  const int pawnRow = white ? 6 : 1;
  // White codes are lowered to their black neighbour so that one switch serves both armies. At
  // step 4 a white knight becomes kKindBlackKnight and fits only row 7, columns 1 and 6.
  switch (white ? kind - 1 : kind) {
    case kKindBlackPawn:
      return row == pawnRow && column >= 0 && column <= 7;
    case kKindBlackKnight:
      return row == backRow && (column == 1 || column == 6);
    case kKindBlackBishop:
      return row == backRow && (column == 2 || column == 5);
    case kKindBlackRook:
      return row == backRow && (column == 0 || column == 7);
    case kKindBlackKing:
      return row == backRow && column == 4;
    case kKindBlackQueen:
      return row == backRow && column == 3;
    default:
      return false;
  }
}

// An index outside 0 to 2 gets an empty list. Both lists are function statics, so the returned
// reference stays valid after the call. A script newly played by a stage belongs here too, or
// leaving the stage would not stop it.
const std::vector<std::string>& LearnTask_3::stageNames(int stage) {
  static const std::vector<std::string> kNames[kStageCount] = {
      {"figures_1_1_start", "figures_1_1_end", "figures_1_2_start", "figures_1_2_end", "figures_1_3_start",
       "figures_1_3_end"},
      {"figures_2_1_start", "figures_2_1_end", "figures_2_3_start", "figures_2_4_start", "figures_2_5_start",
       "figures_2_6_start", "figures_2_7_start", "figures_2_8_start", "figures_2_8_end", "figures_2_8_end_task",
       "figures_2_hideObj"},
      {"figures_3_1_start", "figures_3_1_end", "figures_3_2_start", "figures_3_2_end", "figures_3_3_start",
       "figures_3_3_end", "figures_3_4_start", "figures_3_4_end"},
  };
  static const std::vector<std::string> kNone;
  return stage >= 0 && stage < kStageCount ? kNames[stage] : kNone;
}

LearnTask_3::LearnTask_3() : ScriptedLesson("Chess/learns/tasks/animations_task3.xml", "LearnTask_3", kStageCount) {
  // The rows' lambdas capture this, so the lesson must stay at the address where it was
  // constructed.
  setStages({stageOf(0), stageOf(1), stageOf(2)});
}

void LearnTask_3::draw() { boardLessonDraw(*this); }

void LearnTask_3::voice(const std::string& name, bool remember) { playVoice(sound(name), remember); }

// A selection that survived the stage would make update hide that type on the new board of a
// restarted stage 0.
void LearnTask_3::stageLeft(int) {
  firstKind = 0;
  secondKind = 0;
}

void LearnTask_3::hideSelectedKinds() {
  if (firstKind != 0 && secondKind != 0) {
    for (LessonPiece* piece : pieces) {
      if (piece->kind == firstKind || piece->kind == secondKind) piece->hide();
    }
  }
  // update depends on this reset: with no selection left it returns early, so its empty-board
  // check runs once per removal and not on every frame.
  firstKind = 0;
  secondKind = 0;
}

// Each right drop clears the marks, so this is how the child gets them back during the task.
void LearnTask_3::repeatTask() {
  if (stage != 2) return;
  if (step == 4) markRows(6, 7);
  if (step == 5) markRows(0, 1);
}

void LearnTask_3::markRows(int first, int second) {
  if (!board) return;
  for (int column = 0; column < 8; ++column) {
    board->markCell(column, first, true);
    board->markCell(column, second, true);
  }
}

void LearnTask_3::placeShownStartPosition(bool black, bool white) {
  // Only pieces appended from this index on are shown; those already in the list keep their state,
  // so hidden ones do not reappear.
  size_t before = pieces.size();
  placeStartPosition(black, white);
  for (size_t i = before; i < pieces.size(); ++i) pieces[i]->show();
}

void LearnTask_3::setTray(bool white) {
  for (const TrayPlace& place : trayOf(white)) {
    auto* piece = new LessonPiece(learnObject(place.element), scene, place.kind);
    pieces.push_back(piece);
    piece->setCell(static_cast<float>(place.column), static_cast<float>(place.row));
    // The home is where a wrong drop returns the piece. It starts in the tray and moves to the
    // board square after a right drop.
    piece->homeColumn = static_cast<float>(place.column);
    piece->homeRow = static_cast<float>(place.row);
  }
}

// Removed pieces stay in the list as hidden ones, so a task is finished when none of its kinds is
// visible, not when the list is empty.
bool LearnTask_3::presentPieceOf(int kindA, int kindB) const {
  for (const LessonPiece* piece : pieces) {
    if ((piece->kind == kindA || piece->kind == kindB) && !piece->isHidden()) return true;
  }
  return false;
}

void LearnTask_3::update() {
  lessonUpdate(*this);
  if (stage != 0) return;
  highlightTypes();
  // The chosen type stays on the board while the tutor speaks its name and goes in the first
  // update after that.
  if (tutor.talking || firstKind == 0 || secondKind == 0) return;
  hideSelectedKinds();
  if (board) board->clearMarks();
  bool anyPresent = false;
  for (const LessonPiece* piece : pieces) anyPresent = anyPresent || !piece->isHidden();
  // Nothing else plays this name, so the stage ends only through a removal that leaves the board
  // empty.
  if (!anyPresent) play("figures_1_3_end");
}

void LearnTask_3::highlightTypes() {
  PieceType type;
  // A selection outranks the pointer, so the type being named stays enlarged wherever the pointer
  // goes.
  if (firstKind != 0 && secondKind != 0) {
    type.firstKind = firstKind;
    type.secondKind = secondKind;
  } else if (board) {
    LessonPiece* under = board->cellAt(pointerX, pointerY).piece;
    if (under != nullptr) type = pieceTypeOf(under->kind);
  }
  for (LessonPiece* piece : pieces) {
    if (piece->element == nullptr) continue;
    // With no type found firstKind is 0 and every piece is sent back to scale 1, which also
    // shrinks the type highlighted before.
    bool grown = type.firstKind != 0 && (piece->kind == type.firstKind || piece->kind == type.secondKind);
    float scale = grown ? kHighlightScale : 1.0f;
    piece->element->setTargetScale(scale, scale, scale);
  }
}

LessonStage LearnTask_3::stageOf(int index) {
  static const char* const kFirstNames[kStageCount] = {"figures_1_1_start", "figures_2_1_start", "figures_3_1_start"};
  // A stage always starts from its beginning.
  LessonStage data = stageStoppingNames(kFirstNames[index], stageNames(index));
  if (index == 0) {
    data.rows = {
        {"figures_1_1_start",
         [this] {
           voice("figures_1_1");
           play("figures_1_1_end");
         }},
        {"figures_1_1_end",
         [this] {
           placeShownStartPosition(false, true);
           play("figures_1_2_start");
         }},
        {"figures_1_2_start",
         [this] {
           voice("figures_1_2");
           play("figures_1_2_end");
         }},
        {"figures_1_2_end",
         [this] {
           // Only black is added here; the white army already stands from figures_1_1_end.
           placeShownStartPosition(true, false);
           play("figures_1_3_start");
         }},
        {"figures_1_3_start", [this] { voice("figures_1_3", true); }},
        {"figures_1_3_end",
         [this] {
           clearRepeatVoice();
           showEndTask();
         }},
    };
  } else if (index == 1) {
    data.rows = {
        {"figures_2_1_start",
         [this] {
           placeShownStartPosition(true, true);
           voice("figures_2_1");
           play("figures_2_1_end");
         }},
        {"figures_2_1_end",
         [this] {
           voice("figures_2_2", true);
           step = 7;
         }},
        // The board of the task just done goes, unless the next task's
        // start, played with it, has ended first (a long frame ends both in
        // one update) and laid the next board, which stays.
        {"figures_2_hideObj",
         [this] {
           // After the kings no start row follows, so step is still 0 and the board goes.
           if (step == 0) hidePieces();
         }},
        {"figures_2_8_end",
         [this] {
           voice(randomWhole(0, 1) == 0 ? "goodJob_0" : "goodJob_1");
           play("figures_2_8_end_task");
         }},
        {"figures_2_8_end_task", [this] { showEndTask(); }},
    };
    for (const StartName& start : kStartNames) {
      data.rows.push_back({start.name, [this, start] {
                             voice(start.voice, true);
                             // The old pieces go before the new board is laid; otherwise both sets
                             // would share the squares and presentPieceOf would count leftovers.
                             // Each task thus begins with both full armies.
                             clearPieces();
                             placeShownStartPosition(true, true);
                             step = start.step;
                           }});
    }
  } else {
    data.rows = {
        {"figures_3_1_start",
         [this] {
           voice("figures_3_1");
           play("figures_3_1_end");
         }},
        {"figures_3_1_end", [this] { play("figures_3_2_start"); }},
        {"figures_3_2_start",
         [this] {
           voice("figures_3_2", true);
           play("figures_3_2_end");
           setTray(true);
           showPieces();
           markRows(6, 7);
           step = 4;
         }},
        {"figures_3_3_start",
         [this] {
           voice("figures_3_3", true);
           play("figures_3_3_end");
           // The white army is not cleared, so the completion test in dropInStageTwo now waits for
           // the pieces of both colours.
           setTray(false);
           showPieces();
           markRows(0, 1);
           step = 5;
         }},
        {"figures_3_4_start",
         [this] {
           // The pointer handlers accept steps 4 and 5 only, so this ends the dragging.
           step = 6;
           voice("figures_3_4");
           play("figures_3_4_end");
         }},
        {"figures_3_4_end",
         [this] {
           showEndTask();
           clearRepeatVoice();
         }},
    };
  }
  return data;
}

void LearnTask_3::mousePressed(int x, int y, int button) {
  LessonBase::mousePressed(x, y, button);
  pointerX = static_cast<float>(x);
  pointerY = static_cast<float>(y);
  if (stage != 2 || (step != 4 && step != 5) || !board) return;
  // The first hit in list order wins. Pieces already on the board can be picked up too; their home
  // is their square, so a wrong drop puts them back there.
  for (LessonPiece* piece : pieces) {
    if (piece->hitTest(static_cast<float>(board->x), static_cast<float>(board->y), board->cellWidth, board->cellHeight,
                       pointerX, pointerY)) {
      selectedPiece = piece;
      return;
    }
  }
}

void LearnTask_3::mouseDragged(int x, int y, int button) {
  LessonBase::mouseDragged(x, y, button);
  pointerX = static_cast<float>(x);
  pointerY = static_cast<float>(y);
  if (stage != 2 || (step != 4 && step != 5) || selectedPiece == nullptr || !board) return;
  // Only the cell follows the pointer. The home stays as it was, which lets a wrong drop return
  // the piece.
  selectedPiece->setCellFromPoint(static_cast<float>(board->x), static_cast<float>(board->y), board->cellWidth,
                                  board->cellHeight, pointerX, pointerY);
}

void LearnTask_3::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  pointerX = static_cast<float>(x);
  pointerY = static_cast<float>(y);
  if (stage == 0) {
    touchInStageZero(x, y);
  } else if (stage == 1) {
    touchInStageOne(x, y);
  } else if (stage == 2 && selectedPiece != nullptr && (step == 4 || step == 5)) {
    dropInStageTwo(x, y);
  }
}

void LearnTask_3::touchInStageZero(int x, int y) {
  if (!board) return;
  LessonPiece* piece = board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  if (piece == nullptr || piece->isHidden()) return;
  PieceType type = pieceTypeOf(piece->kind);
  if (type.firstKind == 0) return;
  // Touching the selected type again does not repeat its name; it only redraws the marks.
  if (type.firstKind != firstKind || type.secondKind != secondKind) {
    voice(type.voice);
    // A new type touched while the tutor still speaks removes the earlier one at once. This must
    // precede the assignments below, since it hides by these fields and then zeroes them.
    if (firstKind != 0 && secondKind != 0) hideSelectedKinds();
    firstKind = type.firstKind;
    secondKind = type.secondKind;
  }
  board->clearMarks();
  for (LessonPiece* p : pieces) {
    if (p->kind == firstKind || p->kind == secondKind) {
      board->markCell(static_cast<int>(p->column), static_cast<int>(p->row), true);
    }
  }
}

void LearnTask_3::touchInStageOne(int x, int y) {
  if (!board) return;
  LessonPiece* piece = board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  if (piece == nullptr || piece->isHidden()) return;
  const TouchStep* wanted = touchStep(step);
  if (wanted == nullptr) return;
  if (piece->kind == wanted->kindA || piece->kind == wanted->kindB) {
    piece->hide();
    playSound(scene, "element");
  } else {
    playSound(scene, "wrong");
  }
  // After a wrong touch the wanted pieces are still visible, so this returns as well. With the
  // four rooks wanted, the fourth right touch is the first to get past it.
  if (presentPieceOf(wanted->kindA, wanted->kindB)) return;
  // Set before the scripts are played: it blocks further touches and tells the figures_2_hideObj
  // row that no new board has been laid yet.
  step = 0;
  clearRepeatVoice();
  showRight();
  play(wanted->next);
  play("figures_2_hideObj");
}

void LearnTask_3::dropInStageTwo(int x, int y) {
  LessonPiece* piece = selectedPiece;
  LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  bool free = cell.column >= 0 && cell.piece == nullptr;
  if (free && isRightCell(step, piece->kind, cell.column, cell.row)) {
    playSound(scene, "element");
    board->placePiece(piece, cell.column, cell.row);
    piece->homeColumn = static_cast<float>(cell.column);
    piece->homeRow = static_cast<float>(cell.row);
    board->clearMarks();
    const char* next = step == 4 ? "figures_3_3_start" : "figures_3_4_start";
    // The task is done when as many pieces are on the board as exist. step changes only when the
    // next script's row runs, so the isPlaying test keeps another right drop in between from
    // starting it twice.
    if (board->boardPieces.size() == pieces.size() && !scriptPlayer.isPlaying(next)) {
      play(next);
      clearRepeatVoice();
      showRight();
    }
  } else {
    int homeColumn = static_cast<int>(piece->homeColumn), homeRow = static_cast<int>(piece->homeRow);
    // A home on the board goes through placePiece so that the board holds the piece again; tray
    // homes in columns 9 and 10 lie outside it and only the piece's own cell is set.
    if (homeColumn >= 0 && homeColumn <= 7 && homeRow >= 0 && homeRow <= 7) {
      board->placePiece(piece, homeColumn, homeRow);
    } else {
      piece->setCell(piece->homeColumn, piece->homeRow);
    }
    playSound(scene, "rebound");
  }
  selectedPiece = nullptr;
}

}  // namespace lessons
