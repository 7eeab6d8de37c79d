#pragma once
// Checkers lesson 3, moves, captures and crowning (card "task3"), in four
// stages paced by the script "Checkers/learns/tasks/animations_task3.xml":
//   1. the start position, shown row by row, then set up by the child: twelve
//      white men from beside the board onto the near rows, then twelve black
//      men onto the far rows;
//   2. a man's step, crowning and the queen's moves; then two white and two
//      black men each onto the toy in front of him, and a white queen along a
//      zig-zag path of four toys;
//   3. captures by a man, a double capture and a queen's capture; then four
//      capture exercises on random boards (white man, black man, white queen,
//      black queen), each going on while the same piece can capture again;
//   4. four demonstrations of how a game ends.
//
// The lesson plays script names and acts when each ends, only for the names
// of its current stage ("checkers_<stage + 1>_..."). `step` names the
// exercise that waits for the child (5, 6, 13, 14, 18 to 21; 0 for none).
//
// Captures follow the lesson's own rules (CheckerCaptures.h): a queen passes
// over captured (hidden) pieces, any landing cell counts, no crowning in the
// middle of a capture, and only the piece's home cell is its origin.
//
// Each set of men in stage 1 completes once: the next part starts only when
// it is not already running and the set was not complete before, so a man
// dropped again afterwards only moves. Script steps that act on the last
// piece, on piece n or on the selected piece do nothing when there is none.

#include "lessons/checkers/CheckerBoards.h"
#include "lessons/core/ScriptedLesson.h"

#include <array>
#include <string>
#include <vector>

namespace lessons {

class CheckersTask_3 : public ScriptedLesson<LearnTaskCheckers> {
 public:
  CheckersTask_3();

  void setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) override;
  // Pieces in list order, men and queens again over the toys, the selected
  // piece on top, then praise, end panel and stage title.
  void draw() override;
  // The judging of the running exercise.
  void mouseReleased(int x, int y, int button) override;

  // One end of a script name, as the script player reports it: the name on
  // the console, then the running stage's row of that name.
  void onAnimationEnd(Animation& animation);

  // A man's and a queen's captures from (column, row) on the lesson board,
  // by the lesson's rules (CheckerCaptures.h); nothing without a board.
  void findCaptures(int column, int row, int victimKind, CellList& landings, std::vector<LessonPiece*>& captured) const;
  void findQueenCaptures(int column, int row, int victimKind, std::array<CellList, 4>& landings,
                         std::array<LessonPiece*, 4>& captured) const;

  // The four pictures of layer "learn", looked up by setup.
  ofxInteractiveObject* whiteManElement = nullptr;
  ofxInteractiveObject* blackManElement = nullptr;
  ofxInteractiveObject* whiteQueenElement = nullptr;
  ofxInteractiveObject* blackQueenElement = nullptr;
  // Stage 2's men and toys: white man 1, white man 2, their toys, black man
  // 1, black man 2, their toys. Stage 3's first demonstration keeps its white
  // man in slot 0 and its black man in slot 4.
  std::array<LessonPiece*, 8> taskPieces{};
  // The toy cells the queen still has to take, in order.
  CellList queenPath;
  // Stage 1: whether the white (then the black) set has been completed.
  bool whiteSetComplete = false;
  bool blackSetComplete = false;

 protected:
  void stageStarted(int stage, bool entry) override;
  // Leaving a stage also forgets the exercise's pieces, path and sets.
  void stageLeft(int stage) override;
  // Pieces are picked up and dragged in the exercises (steps 5, 6, 13, 14,
  // 18 to 21), only the kinds the running one allows.
  bool dragRunning() const override;
  bool pickable(const LessonPiece& piece) const override;
  // A piece picked up in a capture exercise is named on the console.
  void pickedUp(LessonPiece& piece) override;

 private:
  LessonStage placeStage();
  LessonStage moveStage();
  LessonStage captureStage();
  LessonStage queenStage();
  void judgeStartPosition(LessonPiece* man, const LearnBoardCell& cell);
  void judgeToy(LessonPiece* man, const LearnBoardCell& cell);
  void judgeQueenPath(LessonPiece* queen, const LearnBoardCell& cell);
  void judgeCapture(LessonPiece* piece, const LearnBoardCell& cell);
  // Whether `step` is an exercise of the current stage.
  bool exerciseRunning() const;

  CheckerPictures pictures() const;
  void play(const std::string& name);
  void play(const std::string& name, const std::string& templateName);
  void voice(const char* name, bool kept = false);
  void sendBack(LessonPiece* piece);
  LessonPiece* newMan(bool white, int column, int row);
  LessonPiece* newQueen(bool white, int column, int row);
  // The last piece of the list, or piece n counted from 1: null when missing.
  LessonPiece* lastPiece() const;
  LessonPiece* piece(int n) const;
  void slide(LessonPiece* piece, float column, float row, int millis);
  void hide(LessonPiece* piece);
  void markRow(int row, bool darkOnly);
  void clearMarks();
};

}  // namespace lessons
