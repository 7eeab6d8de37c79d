#pragma once
// Small pieces shared by the board lessons (chess lessons 1 to 3 and their
// checkers twins): their draw slot, whole random numbers and the random
// praise voices.

#include <string>

namespace lessons {

class LessonBase;

// The draw slot of the board lessons: the base draw (veil, tutor, board,
// controls), every piece in list order on the board's origin and cell size,
// then the praise of the lesson's family, the end panel and the stage title.
// The dragged piece gets no extra pass on top.
void boardLessonDraw(LessonBase& lesson);

// A whole number from a to b: a uniform real in [a, b + 1) truncated toward
// zero (seeded through ofSeedRandom).
int randomWhole(int a, int b);

// "<stem>_i" for a random i of 0..last ("take_battery_fine_2").
std::string randomVoiceName(const std::string& stem, int last);

}  // namespace lessons
