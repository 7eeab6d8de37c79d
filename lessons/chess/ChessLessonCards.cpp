#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"

namespace lessons {

// One row per chess lesson card ("task1" .. "task10"), added by each lesson.
void addChessLessonCards(LessonCards<LearnTask>& cards) { (void)cards; }

}  // namespace lessons
