#pragma once
// Chess lesson 9, the king (card "task9"): the kings of the start
// position and three hunts; the king's neighbours and a walk along four toys,
// one king step each; pawns next to the king, then four capture boards.
// The script "Chess/learns/tasks/animations_task9.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/core/LessonBase.h"

#include <functional>

namespace lessons {

class LearnTask_9 : public LearnTask {
 public:
  LearnTask_9();
  ~LearnTask_9() override;

  void setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) override;
  void update() override;
  void draw() override;
  void mouseReleased(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  void setupStage(int stage, bool entry) override;
  void resetStage(int stage) override;

  // Stage 1 boards: the kings to find among other pieces.
  void scatterPieces();
  // Stage 3 boards: a king of that colour, two white (kind 10) and two
  // black (kind 9) pieces it captures, four pieces it does not reach.
  void setupCaptureTask(bool white);
  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);

  void onAnimationEnd(Animation& animation);

  CellList targetCells;

 private:
  void endStage1(const std::string& name);
  void endStage2(const std::string& name);
  void endStage3(const std::string& name);
};

}  // namespace lessons
