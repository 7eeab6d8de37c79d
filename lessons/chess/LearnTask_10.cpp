/*
 * Judges the practices of a three-stage lesson on check, mate and stalemate, and holds the helpers
 * its stage tables call. setupPractice fills the board, taskPiece and targetCells; mouseReleased
 * compares each drop with them and plays the end name that belongs to the current step. The stage
 * tables have to set step for each practice, because dragRunning and mouseReleased both depend on
 * it.
 */
#include "lessons/chess/LearnTask_10.h"

#include "lessons/core/LessonOperations.h"
#include "lessons/core/LessonScene.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

namespace {

const char* pictureOfKind(int kind) {
  switch (kind) {
    case kKindBlackBishop:
      return "blackBishop";
    case kKindWhiteBishop:
      return "whiteBishop";
    case kKindBlackKing:
      return "blackKing";
    case kKindWhiteKing:
      return "whiteKing";
    case kKindBlackKnight:
      return "blackKnight";
    case kKindWhiteKnight:
      return "whiteKnight";
    case kKindBlackPawn:
      return "blackPawn";
    case kKindWhitePawn:
      return "whitePawn";
    case kKindBlackQueen:
      return "blackQueen";
    case kKindWhiteQueen:
      return "whiteQueen";
    case kKindBlackRook:
      return "blackRook";
    case kKindWhiteRook:
      return "whiteRook";
    default:
      return "";
  }
}

}  // namespace

LearnTask_10::LearnTask_10() : ScriptedLesson("Chess/learns/tasks/animations_task10.xml", "LearnTask_10", 3) {
  setStages({checkStage(), mateStage(), drawStage()});
}

// taskPiece points at one of the lesson's pieces, so it is forgotten with the stage and cannot
// outlast that piece.
void LearnTask_10::stageLeft(int) {
  taskPiece = nullptr;
  targetCells.clear();
}

bool LearnTask_10::dragRunning() const {
  return (stage == 0 && (step == 6 || step == 7)) || (stage == 1 && (step == 9 || step == 10));
}

void LearnTask_10::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  if (!board || stage == 2) return;
  const LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* moved = selectedPiece;
  LessonPiece* task = taskPiece;
  if (moved == nullptr || task == nullptr) return;
  // Uses the home cell stored by addPiece. step, taskPiece and the targets stay as they are, so
  // the child can try again.
  auto sendBack = [&] {
    board->placePiece(moved, static_cast<int>(moved->homeColumn), static_cast<int>(moved->homeRow));
    playSoundNamed("wrong");
    selectedPiece = nullptr;
  };
  if (moved != task) {
    sendBack();
    return;
  }
  bool right = false;
  for (const ofVec2f& target : targetCells) {
    if (target.x == static_cast<float>(cell.column) && target.y == static_cast<float>(cell.row)) right = true;
  }
  if (!right) {
    sendBack();
    return;
  }
  if (stage == 1) {
    // Black pawns move towards row 7 and white ones towards row 0. The pawn is hidden, and
    // taskPiece passes to the new queen.
    if (taskPiece->kind == kKindBlackPawn && cell.row == 7) {
      taskPiece->hide();
      taskPiece = addPiece(cell.column, cell.row, kKindBlackQueen);
      taskPiece->show();
    }
    if (taskPiece->kind == kKindWhitePawn && cell.row == 0) {
      taskPiece->hide();
      taskPiece = addPiece(cell.column, cell.row, kKindWhiteQueen);
      taskPiece->show();
    }
  }
  // step is cleared further down, so the end name has to be chosen before that.
  if (stage == 0 && step == 6) play("mate_1_8_end");
  if (stage == 0 && step == 7) play("mate_1_end");
  if (stage == 1 && step == 9) play("mate_2_2_end");
  if (stage == 1 && step == 10) play("mate_2_3_end");
  board->placePiece(moved, cell.column, cell.row);
  selectedPiece = nullptr;
  taskPiece = nullptr;
  playSoundNamed("element");
  showRight();
  // With step 0 dragRunning is false, so no piece can be dragged until the next practice sets its
  // own step.
  step = 0;
  clearRepeatVoice();
  // cell was read before the move, so its piece is the one that stood on the target, not the one
  // just placed there.
  if (cell.piece != nullptr) cell.piece->hide();
}

LessonPiece* LearnTask_10::addPiece(int column, int row, int kind) {
  auto* added = new LessonPiece(learnObject(pictureOfKind(kind)), scene, kind);
  // The order of adding gives each piece its number for piece(), so the scenes that move pieces by
  // number depend on it.
  pieces.push_back(added);
  if (board) board->placePiece(added, column, row);
  added->homeColumn = static_cast<float>(column);
  added->homeRow = static_cast<float>(row);
  return added;
}

void LearnTask_10::setupPractice(MatePracticeList list) {
  clearPieces();
  targetCells.clear();
  taskPiece = nullptr;
  const std::vector<MatePracticePosition>& positions = matePracticePositions(list);
  const int count = static_cast<int>(positions.size());
  // k indexes the list directly below, so it must lie in 0 to count - 1, and the list needs at
  // least one position.
  const int k = matePracticeIndex(ofRand15(), count);
  std::cout << matePracticeLabel(list) << k << std::endl;
  const MatePracticePosition& position = positions[static_cast<size_t>(k)];
  for (const MatePracticePiece& entry : position.pieces) {
    const ofVec2f cell = cellOfSquare(entry.square);
    LessonPiece* added = addPiece(static_cast<int>(cell.x), static_cast<int>(cell.y), entry.kind);
    if (entry.task) taskPiece = added;
  }
  for (const char* square : position.rightSquares) targetCells.push_back(cellOfSquare(square));
  // addPiece leaves its pieces hidden, so the whole position appears at once.
  showPieces();
}

void LearnTask_10::setup1_7PracticWhite() { setupPractice(MatePracticeList::WhiteInCheck); }
void LearnTask_10::setup1_7PracticBlack() { setupPractice(MatePracticeList::BlackInCheck); }
void LearnTask_10::setup2_3PracticBlack() { setupPractice(MatePracticeList::MateBlack); }
void LearnTask_10::setup2_3PracticWhite() { setupPractice(MatePracticeList::MateWhite); }

void LearnTask_10::play(const std::string& name) { scriptPlayer.play(name, name); }

void LearnTask_10::voice(const char* name, bool kept) { playVoice(sound(name), kept); }

void LearnTask_10::playSoundNamed(const char* name) {
  if (ofxInteractiveObject* effect = sound(name)) effect->play();
}

void LearnTask_10::addPieces(std::initializer_list<KindOnCell> placed) {
  for (const KindOnCell& piece : placed) addPiece(piece.column, piece.row, piece.kind);
}

LessonPiece* LearnTask_10::piece(int n) const {
  // piece(1) is pieces[0]. A number off the list gives null, which makes movePiece and setPiece do
  // nothing.
  if (n < 1 || n > static_cast<int>(pieces.size())) return nullptr;
  return pieces[static_cast<size_t>(n - 1)];
}

void LearnTask_10::movePiece(int n, float column, float row, int millis) {
  if (LessonPiece* moved = piece(n)) moved->startMove(column, row, millis);
}

void LearnTask_10::setPiece(int n, float column, float row) {
  if (LessonPiece* placed = piece(n)) placed->setCell(column, row);
}

}  // namespace lessons
