#pragma once
// Chess lesson 7, the bishop (card "task7"): the bishops of the start
// position and three hunts; the two bishops' diagonals and a drag along four
// toys, one bishop move each; a pawn of each colour on the bishop's
// diagonals, then four capture boards.
// The script "Chess/learns/tasks/animations_task7.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/core/LessonBase.h"

#include <functional>

namespace lessons {

class LearnTask_7 : public LearnTask {
 public:
  LearnTask_7();
  ~LearnTask_7() override;

  void setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) override;
  void update() override;
  void draw() override;
  void mouseReleased(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  void setupStage(int stage, bool entry) override;
  void resetStage(int stage) override;

  // Stage 1 boards: the bishops to find among other pieces.
  void scatterPieces();
  // Stage 3 boards: a bishop of that colour, two white (kind 10) and two
  // black (kind 9) pieces it captures, four pieces it does not reach.
  void setupCaptureTask(bool white);
  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);
  // The cells of both diagonals through (column, row), the cell itself four times first.
  static CellList diagonalCells(int column, int row);

  void onAnimationEnd(Animation& animation);

  CellList targetCells;

 private:
  void endStage1(const std::string& name);
  void endStage2(const std::string& name);
  void endStage3(const std::string& name);
};

}  // namespace lessons
