#pragma once
// Chess lesson 10: check, the three ways out of it, castling, mate and
// stalemate, in three stages run from the script
// "Chess/learns/tasks/animations_task10.xml".
//
// Stage 0 shows a rook's check and the ways out (the king steps aside, a
// bishop moves between, the king takes the rook), then both castlings, then
// two practices: the white king in check, then the black one. Stage 1
// explains a finished mate and gives two mate-in-one practices (against the
// black king, then the white one). Stage 2 shows a stalemate.
//
// In a practice the child drags a piece. Any piece may be picked up; one that
// is not the task piece, or the task piece dropped anywhere but a right cell,
// goes back home with "wrong". A right drop takes the enemy piece on that
// cell, plays "element", the praise and the practice's end name once. In
// stage 1 a pawn reaching the last row becomes a queen.

#include "lessons/chess/MatePractice.h"
#include "lessons/core/ScriptedLesson.h"

#include <initializer_list>
#include <string>

namespace lessons {

class LearnTask_10 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_10();

  void mouseReleased(int x, int y, int button) override;

  // A hidden piece of that kind's picture on (column, row), its home cell.
  LessonPiece* addPiece(int column, int row, int kind);
  void setup1_7PracticWhite();
  void setup1_7PracticBlack();
  void setup2_3PracticBlack();
  void setup2_3PracticWhite();

  // The right cells of the running practice.
  CellList targetCells;
  // The piece the child has to move (one of `pieces`), null when none.
  LessonPiece* taskPiece = nullptr;

 protected:
  void stageLeft(int stage) override;
  // Pieces are picked up and dragged only while a practice waits.
  bool dragRunning() const override;

 private:
  LessonStage checkStage();
  LessonStage mateStage();
  LessonStage drawStage();
  void setupPractice(MatePracticeList list);

  void play(const std::string& name);
  void voice(const char* name, bool kept = false);
  // Hidden pieces of those kinds on their cells, in this order.
  struct KindOnCell {
    int kind;
    int column;
    int row;
  };
  void addPieces(std::initializer_list<KindOnCell> placed);
  LessonPiece* piece(int n) const;  // counted from 1; null when missing
  void movePiece(int n, float column, float row, int millis);
  void setPiece(int n, float column, float row);
  void playSoundNamed(const char* name);
};

}  // namespace lessons
