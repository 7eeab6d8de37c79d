#include "lessons/chess/LearnTask_10.h"
#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"

namespace lessons {

// One row per chess lesson card ("task1" .. "task10"), added by each lesson.
void addChessLessonCards(LessonCards<LearnTask>& cards) {
  cards.add("task10", [] { return std::make_unique<LearnTask_10>(); });
}

}  // namespace lessons
