#pragma once
// The board and its cells: the body of chess lesson 1 (LearnTask_1) and of
// its checkers twin (CheckersTask_1), written once over either lesson base.
//
// Three stages: (0) the light and then the dark cells light up while the
// tutor introduces the board; (1) six batteries are collected, then the three
// toys on light cells and, on a new board, the three on dark cells are
// tapped; (2) three bugs are dragged onto dark cells and three butterflies
// onto light cells. The script is "Chess/learns/tasks/animations_task1.xml"
// (both games): setupStage starts a stage's names, onAnimationEnd acts on the
// exact names of the current stage. A stage always restarts from its
// beginning (the entry flag is ignored).
//
// resetStage stops every name of the stage it leaves, also those that end a
// task ("rightBoard", "end_stage_0", "takeBatteryDone", ...), so a restarted
// stage never receives an old end (which would build a second board).

#include "lessons/core/LessonBase.h"

#include <string>
#include <vector>

namespace lessons {

// The praise voices for a battery tapped while `batteriesLeft` is left (6 to
// 2): one of them is said. Empty for the last battery (praise instead) and
// for any other count.
std::vector<std::string> batteryVoices(int batteriesLeft);

template <class Base>
class CellsLesson : public Base {
 public:
  void setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) override;
  void update() override;
  void draw() override;
  // The judging of stages 1 and 2 (taps, drops).
  void mouseReleased(int x, int y, int button) override;
  // Stage 2: picks the animal under the finger (not one already placed).
  void mousePressed(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  void setupStage(int stage, bool entry) override;
  void resetStage(int stage) override;

  // The script: ends of the names of the current stage.
  void onAnimationEnd(Animation& animation);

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

 private:
  void voice(const std::string& name, bool remember = false);
  void play(const std::string& instance, const std::string& templateName);
  void play(const std::string& name) { play(name, name); }
  // Six random pieces on three light and three dark cells: batteries or toys.
  void placeSixOnRandomCells(bool batteries);
  void tapInStageTwo(int x, int y);
  void dropInStageThree(int x, int y);

  const char* scriptFile;
  bool closingResetLine;

  ofEventListener endListener;
};

extern template class CellsLesson<LearnTask>;
extern template class CellsLesson<LearnTaskCheckers>;

}  // namespace lessons
