#pragma once
// Small pieces shared by the board lessons (chess lessons 1 to 3 and their
// checkers twins): their draw slot, whole random numbers, the random praise
// voices and the praise ladder of the tapping tasks.

#include <string>
#include <vector>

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

// The praise for an item tapped while `left` items are left, on a ladder
// that starts at `top`: "take_battery_oh_0" at the top, the two
// "take_battery_almost_*" at 2, and between them the two "take_battery_good_*"
// for an odd count, the three "take_battery_fine_*" for an even one; one of
// them is said. Empty for 1 (the last item is praised with the rays) and for
// any count off the ladder.
std::vector<std::string> praiseLadder(int left, int top);

// Says one voice of the list, drawn with randomWhole; false (nothing drawn)
// for an empty list.
bool sayOneOf(LessonBase& lesson, const std::vector<std::string>& voices);

}  // namespace lessons
