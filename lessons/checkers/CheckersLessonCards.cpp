#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"

namespace lessons {

// One row per checkers lesson card ("task1" .. "task3"), added by each lesson.
void addCheckersLessonCards(LessonCards<LearnTaskCheckers>& cards) { (void)cards; }

}  // namespace lessons
