#include "lessons/chess/BoardLessonCommon.h"

#include "lessons/core/LessonBase.h"
#include "ofRandom.h"

#include <algorithm>

namespace lessons {

void boardLessonDraw(LessonBase& lesson) {
  lesson.LessonBase::draw();
  if (lesson.board) {
    const LearnBoard& board = *lesson.board;
    for (LessonPiece* piece : lesson.pieces) piece->draw(board.x, board.y, board.cellWidth, board.cellHeight);
  }
  lesson.drawWin();
  lesson.drawEndTask();
  lesson.drawStageTitle();
}

int randomWhole(int a, int b) {
  int value = static_cast<int>(ofRandom(static_cast<float>(a), static_cast<float>(b + 1)));
  return std::min(std::max(value, a), b);
}

std::string randomVoiceName(const std::string& stem, int last) {
  return stem + "_" + std::to_string(randomWhole(0, last));
}

}  // namespace lessons
