#pragma once
// The board and its cells: the body of chess lesson 1 (LearnTask_1) and of
// its checkers twin (CheckersTask_1), written once over either lesson base.
//
// Three stages: (0) the light and then the dark cells light up while the
// tutor introduces the board; (1) six batteries are collected, then the three
// toys on light cells and, on a new board, the three on dark cells are
// tapped; (2) three bugs are dragged onto dark cells and three butterflies
// onto light cells. The script is "Chess/learns/tasks/animations_task1.xml"
// (both games); the stages are rows of the shared runner (ScriptedLesson.h),
// each acting on the exact names of its own stage. A stage always restarts
// from its beginning (the entry flag is ignored).
//
// The lesson writes its own console lines around a stage's start ("LearnTask_1
// stage n setup" / "setuped") and its leaving ("destoy", and "destoyed" when
// asked). It leaves a stage its own way: the stage's voices by name and the
// tutor silenced, the remembered voice kept; and it stops every name of the
// stage it leaves, also those that end a task ("rightBoard", "end_stage_0",
// "takeBatteryDone", ...), so a restarted stage never receives an old end
// (which would build a second board).

#include "lessons/chess/TapDragLesson.h"

#include <string>
#include <vector>

namespace lessons {

// The praise voices for a battery tapped while `batteriesLeft` is left (6 to
// 2): one of them is said. Empty for the last battery (praise instead) and
// for any other count.
std::vector<std::string> batteryVoices(int batteriesLeft);

template <class Base>
class CellsLesson : public TapDragLesson<Base> {
 public:
  void setupStage(int stage, bool entry) override;
  void resetStage(int stage) override;

  // Stage 1's running task: 0 none, 1 batteries, 2 toys on light cells, 3 toys on dark cells.
  int subTask = 0;
  int batteriesLeft = 0;
  // Toys on light cells to tap (stage 1), butterflies to place (stage 2).
  int lightTargetsLeft = 0;
  // Toys on dark cells to tap (stage 1), bugs to place (stage 2).
  int darkTargetsLeft = 0;

  // Every script name each stage plays (instance names), as resetStage stops them.
  static const std::vector<std::string>& stageNames(int stage);

 protected:
  // The script file, and whether resetStage also writes its closing console line.
  CellsLesson(const char* scriptFile, bool closingResetLine);

  void stageStarted(int stage, bool entry) override;
  // Stage 1's taps; stage 2's drops of a bug or a butterfly, which can be
  // picked up until it is placed.
  void tapped(int x, int y) override;
  void dropped(int x, int y) override;
  bool mayPickUp(const LessonPiece& animal) const override;

 private:
  LessonStage cellColoursStage();
  LessonStage tappingStage();
  LessonStage animalsStage();
  // The board's light or dark cells marked.
  void markColour(bool light);
  void markCorner();
  // Stage 1's task 2 or 3: the toys' board with its voice remembered.
  void startToys(int task, const char* voiceName);
  // Six random pieces on three light and three dark cells: batteries or toys.
  void placeSixOnRandomCells(bool batteries);

  bool closingResetLine;
};

extern template class CellsLesson<LearnTask>;
extern template class CellsLesson<LearnTaskCheckers>;

}  // namespace lessons
