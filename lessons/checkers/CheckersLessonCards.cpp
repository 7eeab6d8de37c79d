#include "lessons/checkers/CheckersTask_1.h"
#include "lessons/checkers/CheckersTask_2.h"
#include "lessons/checkers/CheckersTask_3.h"
#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"

namespace lessons {

// One row per checkers lesson card ("task1" .. "task3"), added by each lesson.
void addCheckersLessonCards(LessonCards<LearnTaskCheckers>& cards) {
  cards.add("task1", [] { return std::make_unique<CheckersTask_1>(); });
  cards.add("task2", [] { return std::make_unique<CheckersTask_2>(); });
  cards.add("task3", [] { return std::make_unique<CheckersTask_3>(); });
}

}  // namespace lessons
