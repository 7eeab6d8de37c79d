/*
 * Runs the child's side of the checkers moves lesson: it decides which pieces can be picked up,
 * judges where they are dropped and plays the script names that lead on. The stage tables set step
 * when an exercise begins; a mouse release then goes to the judge for that step, which moves the
 * piece together with its home cell or sends it back. A solved exercise plays further names, and
 * their ends bring the tables back into action. The small helpers towards the end serve those
 * tables and tolerate a null piece or a missing board.
 */
#include "lessons/checkers/CheckersTask_3.h"

#include "lessons/checkers/CheckerCaptures.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

CheckersTask_3::CheckersTask_3() : ScriptedLesson("Checkers/learns/tasks/animations_task3.xml", "CheckersTask_3", 4) {
  runner().echoEndedNames(true);
  // The position in this list is the stage number that exerciseRunning tests: 0 for placing, 1 for
  // moving, 2 for capturing. The tables are built before setup has found the pictures, which works
  // because their actions read the picture pointers through this when they run.
  setStages({placeStage(), moveStage(), captureStage(), queenStage()});
}

void CheckersTask_3::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  ScriptedLesson::setup(hostScene, lessonName, description);
  // Script names end only in later updates, so the pictures are known in time.
  whiteManElement = learnObject("checkerWhite");
  blackManElement = learnObject("checkerBlack");
  whiteQueenElement = learnObject("checkerWhiteQueen");
  blackQueenElement = learnObject("checkerBlackQueen");
}

void CheckersTask_3::draw() {
  LessonBase::draw();
  if (board) {
    const LearnBoard& b = *board;
    for (LessonPiece* p : pieces) p->draw(b.x, b.y, b.cellWidth, b.cellHeight);
    // A toy later in the list would cover a man standing on its cell, so men and queens are drawn
    // a second time.
    for (LessonPiece* p : pieces) {
      if (p->kind != kKindToy) p->draw(b.x, b.y, b.cellWidth, b.cellHeight);
    }
    if (selectedPiece != nullptr) selectedPiece->draw(b.x, b.y, b.cellWidth, b.cellHeight);
  }
  drawWin();
  drawEndTask();
  drawStageTitle();
}

// The capture steps refuse the kind that is to be captured, so the victims stay put. In step 6 the
// white men remain pickable beside the black ones, which is why judgeStartPosition handles both
// colours.
bool CheckersTask_3::pickable(const LessonPiece& piece) const {
  const int kind = piece.kind;
  switch (step) {
    case 5:
    case 6:
    case 13:
    case 14:
      return kind != kKindToy;
    case 18:
    case 20:
      return kind != kKindBlackPawn;
    case 19:
    case 21:
      return kind != kKindWhitePawn;
    default:
      return false;
  }
}

// Ties the step to its stage, so a step number left over from another stage does not get a drop
// judged.
bool CheckersTask_3::exerciseRunning() const {
  switch (stage) {
    case 0:
      return step == 5 || step == 6;
    case 1:
      return step == 13 || step == 14;
    case 2:
      return step >= 18 && step <= 21;
    default:
      return false;
  }
}

bool CheckersTask_3::dragRunning() const {
  return step == 5 || step == 6 || step == 13 || step == 14 || (step >= 18 && step <= 21);
}

void CheckersTask_3::pickedUp(LessonPiece&) {
  // Steps 18 to 21 map to the script's own numbers 4 to 7, so step 20 prints "_3_6".
  if (step >= 18 && step <= 21) std::cout << "state == State::_3_" << (step - 14) << std::endl;
}

void CheckersTask_3::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  LessonPiece* moved = selectedPiece;
  // This return leaves selectedPiece as it is, because demonstrations also keep the piece they are
  // sliding there.
  if (moved == nullptr || !board || !exerciseRunning()) return;
  const LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  if (step == 5 || step == 6) judgeStartPosition(moved, cell);
  if (step == 13) judgeToy(moved, cell);
  if (step == 14) judgeQueenPath(moved, cell);
  if (step >= 18 && step <= 21) judgeCapture(moved, cell);
  selectedPiece = nullptr;
}

// The home cell is the last accepted one, so a wrong drop undoes just the latest drag.
void CheckersTask_3::sendBack(LessonPiece* piece) {
  piece->setCell(piece->homeColumn, piece->homeRow);
  playEffect(*this, "rebound");
}

void CheckersTask_3::judgeStartPosition(LessonPiece* man, const LearnBoardCell& cell) {
  const bool white = man->kind == kKindWhitePawn;
  if (!white && man->kind != kKindBlackPawn) return;
  // Row 0 is the far edge: a white man dropped on (0, 5) is accepted, on (0, 2) he goes back.
  const bool ownRows = white ? cell.row >= 5 && cell.row <= 7 : cell.row >= 0 && cell.row <= 2;
  if (cell.column >= 0 && !cell.light && cell.piece == nullptr && ownRows) {
    playEffect(*this, "element");
    board->placePiece(man, cell.column, cell.row);
    man->homeColumn = static_cast<float>(cell.column);
    man->homeRow = static_cast<float>(cell.row);
    // The rows marked when the men were lined up stay lit until the first correct drop.
    board->clearMarks();
  } else {
    sendBack(man);
  }
  // The list still holds the white men in step 6, so the black set is complete when both colours
  // stand on the board, 24 men in all.
  if (board->boardPieces.size() != pieces.size()) return;
  // Each set completes once; a man moved again later only moves.
  if (white) {
    if (whiteSetComplete || scriptPlayer.isPlaying("checkers_1_6_start")) return;
    whiteSetComplete = true;
    play("checkers_1_6_start");
    clearRepeatVoice();
  } else {
    if (blackSetComplete || scriptPlayer.isPlaying("checkers_1_7_start")) return;
    blackSetComplete = true;
    showRight();
    clearRepeatVoice();
    play("checkers_1_7_start");
  }
}

void CheckersTask_3::judgeToy(LessonPiece* man, const LearnBoardCell& cell) {
  LessonPiece* toy = nullptr;
  // A man's toy lies two slots after him: the black man in slot 5 belongs to the toy in slot 7. A
  // piece found in none of the four slots has no toy and goes back.
  for (size_t slot : {0u, 1u, 4u, 5u}) {
    if (taskPieces[slot] == man) toy = taskPieces[slot + 2];
  }
  if (toy == nullptr || cell.piece != toy) {
    sendBack(man);
    return;
  }
  toy->hide();
  board->placePiece(man, cell.column, cell.row);
  man->homeColumn = static_cast<float>(cell.column);
  man->homeRow = static_cast<float>(cell.row);
  playEffect(*this, "element");
  for (size_t slot : {2u, 3u, 6u, 7u}) {
    if (taskPieces[slot] == nullptr || !taskPieces[slot]->isHidden()) return;
  }
  showRight();
  clearRepeatVoice();
  play("checkers_2_5_start");
  play("checkers_2_4_hide");
  // The step stays 13 until the next exercise starts. With the slots empty, a drop in between
  // finds no toy, so the exercise cannot complete twice.
  taskPieces.fill(nullptr);
}

void CheckersTask_3::judgeQueenPath(LessonPiece* queen, const LearnBoardCell& cell) {
  LessonPiece* target = cell.piece;
  if (target == nullptr || target->isHidden()) {
    sendBack(queen);
    return;
  }
  // Toys must be taken in path order, so a visible toy further along is refused. The check for an
  // empty path has to come before front() is read.
  const bool next = target->kind == kKindToy && !queenPath.empty() &&
                    queenPath.front().x == static_cast<float>(cell.column) &&
                    queenPath.front().y == static_cast<float>(cell.row);
  if (!next) {
    sendBack(queen);
    return;
  }
  board->placePiece(queen, cell.column, cell.row);
  queen->homeColumn = static_cast<float>(cell.column);
  queen->homeRow = static_cast<float>(cell.row);
  target->hide();
  playEffect(*this, "element");
  queenPath.erase(queenPath.begin());
  if (anyVisible(*this, [](const LessonPiece& p) { return p.kind == kKindToy; })) return;
  showRight();
  clearRepeatVoice();
  play("checkers_2_5_good");
  play("checkers_2_5_end");
}

void CheckersTask_3::judgeCapture(LessonPiece* piece, const LearnBoardCell& cell) {
  if (cell.column < 0) {
    sendBack(piece);
    return;
  }
  const int victimKind = (step == 18 || step == 20) ? kKindBlackPawn : kKindWhitePawn;
  const bool queen = step >= 20;
  // The captures from a cell: the landing cells and, entry by entry, the piece each takes.
  auto capturesFrom = [&](int column, int row, CellList& landings, std::vector<LessonPiece*>& taken) {
    landings.clear();
    taken.clear();
    if (!queen) {
      findCaptures(column, row, victimKind, landings, taken);
      return;
    }
    std::array<CellList, 4> byDirection;
    std::array<LessonPiece*, 4> captured{};
    findQueenCaptures(column, row, victimKind, byDirection, captured);
    // Flattens the four directions into the same paired lists a man's search gives. If a queen can
    // land on two cells behind one victim, that victim is entered twice, once per cell.
    for (int d = 0; d < 4; ++d) {
      for (const ofVec2f& landing : byDirection[d]) {
        landings.push_back(landing);
        taken.push_back(captured[d]);
      }
    }
  };
  CellList landings;
  std::vector<LessonPiece*> taken;
  // The search starts from the home cell because the piece itself has been dragged away from it.
  capturesFrom(static_cast<int>(piece->homeColumn), static_cast<int>(piece->homeRow), landings, taken);
  LessonPiece* victim = nullptr;
  for (size_t i = 0; i < landings.size(); ++i) {
    if (landings[i].x == static_cast<float>(cell.column) && landings[i].y == static_cast<float>(cell.row))
      victim = taken[i];
  }
  if (victim == nullptr) {
    sendBack(piece);
    return;
  }
  piece->homeColumn = static_cast<float>(cell.column);
  piece->homeRow = static_cast<float>(cell.row);
  piece->setCell(piece->homeColumn, piece->homeRow);
  victim->hide();
  playEffect(*this, "element");
  // The piece must have moved and the victim be hidden before this second search. Otherwise a man
  // who jumped from (2, 5) over (3, 4) to (4, 3) would find the same victim again, with (2, 5)
  // free behind it, and the exercise would not end.
  capturesFrom(cell.column, cell.row, landings, taken);
  if (!landings.empty()) return;  // the same piece captures again
  switch (step) {
    case 18:
      play("checkers_3_5_start");
      play("checkers_3_4_hide");
      break;
    case 19:
      play("checkers_3_6_start");
      play("checkers_3_5_hide");
      break;
    case 20:
      play("checkers_3_7_start");
      play("checkers_3_6_hide");
      break;
    default:
      play("checkers_3_7_end");
      play("checkers_3_7_speek");
      showRight();
      break;
  }
  // Step 0 stops picking and judging until the next exercise's start name ends and sets its own
  // step.
  step = 0;
  clearRepeatVoice();
}

void CheckersTask_3::stageStarted(int, bool) {
  taskPieces.fill(nullptr);
  whiteSetComplete = false;
  blackSetComplete = false;
}

void CheckersTask_3::stageLeft(int) {
  taskPieces.fill(nullptr);
  queenPath.clear();
  whiteSetComplete = false;
  blackSetComplete = false;
}

void CheckersTask_3::findCaptures(int column, int row, int victimKind, CellList& landings,
                                  std::vector<LessonPiece*>& captured) const {
  landings.clear();
  captured.clear();
  // The member hides the free function of the same name, so the namespace must be written out;
  // without it the call would look among the members.
  if (board) lessons::findCaptures(*board, column, row, victimKind, landings, captured);
}

void CheckersTask_3::findQueenCaptures(int column, int row, int victimKind, std::array<CellList, 4>& landings,
                                       std::array<LessonPiece*, 4>& captured) const {
  for (int d = 0; d < 4; ++d) {
    landings[d].clear();
    captured[d] = nullptr;
  }
  if (board) lessons::findQueenCaptures(*board, column, row, victimKind, landings, captured);
}

CheckerPictures CheckersTask_3::pictures() const {
  return CheckerPictures{whiteManElement, blackManElement, whiteQueenElement, blackQueenElement};
}

void CheckersTask_3::play(const std::string& name) { scriptPlayer.play(name, name); }

void CheckersTask_3::play(const std::string& name, const std::string& templateName) {
  scriptPlayer.play(name, templateName);
}

void CheckersTask_3::voice(const char* name, bool kept) { playVoice(sound(name), kept); }

// The new man is not shown here: callers use show() on him or showPieces() once the whole group is
// placed.
LessonPiece* CheckersTask_3::newMan(bool white, int column, int row) {
  return addChecker(*this, white ? whiteManElement : blackManElement, white ? kKindWhitePawn : kKindBlackPawn, column,
                    row);
}

LessonPiece* CheckersTask_3::newQueen(bool white, int column, int row) {
  return addChecker(*this, white ? whiteQueenElement : blackQueenElement, white ? kKindWhiteQueen : kKindBlackQueen,
                    column, row);
}

LessonPiece* CheckersTask_3::lastPiece() const { return pieces.empty() ? nullptr : pieces.back(); }

LessonPiece* CheckersTask_3::piece(int n) const {
  if (n < 1 || n > static_cast<int>(pieces.size())) return nullptr;
  return pieces[static_cast<size_t>(n - 1)];
}

void CheckersTask_3::slide(LessonPiece* moved, float column, float row, int millis) {
  if (moved != nullptr) moved->startMove(column, row, millis);
}

void CheckersTask_3::hide(LessonPiece* hidden) {
  if (hidden != nullptr) hidden->hide();
}

void CheckersTask_3::markRow(int row, bool darkOnly) {
  if (!board) return;
  for (int column = 0; column < 8; ++column) {
    // Dark cells have an odd sum of column and row: row 7 gives columns 0, 2, 4 and 6, row 6 gives
    // 1, 3, 5 and 7.
    if (!darkOnly || (column + row) % 2 == 1) board->markCell(column, row, true);
  }
}

void CheckersTask_3::clearMarks() {
  if (board) board->clearMarks();
}

void CheckersTask_3::onAnimationEnd(Animation& animation) { runner().scriptEnded(animation); }

}  // namespace lessons
