/*
 * Draws a board lesson in layers and picks its random voices. randomWhole supplies the chance
 * here: randomVoiceName uses it for a numbered name, and sayOneOf for one entry of a list such as
 * praiseLadder returns.
 */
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
  // The draw is made in floats, so rounding could yield b + 1 itself; the clamp keeps the result
  // usable as an index.
  return std::min(std::max(value, a), b);
}

std::string randomVoiceName(const std::string& stem, int last) {
  return stem + "_" + std::to_string(randomWhole(0, last));
}

std::vector<std::string> praiseLadder(int left, int top) {
  if (left == top) return {"take_battery_oh_0"};
  // Tested before the range check, which would otherwise give no praise for 2.
  if (left == 2) return {"take_battery_almost_0", "take_battery_almost_1"};
  if (left < 3 || left > top) return {};
  if (left % 2 == 1) return {"take_battery_good_0", "take_battery_good_1"};
  return {"take_battery_fine_0", "take_battery_fine_1", "take_battery_fine_2"};
}

bool sayOneOf(LessonBase& lesson, const std::vector<std::string>& voices) {
  if (voices.empty()) return false;
  const std::string& voice = voices[static_cast<size_t>(randomWhole(0, static_cast<int>(voices.size()) - 1))];
  lesson.playVoice(lesson.sound(voice), false);
  return true;
}

}  // namespace lessons
