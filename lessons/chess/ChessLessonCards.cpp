/*
 * Registers a maker for each of the ten chess lessons under its card name, so that the card list
 * can create a lesson by name without knowing its class.
 */
#include "lessons/chess/LearnTask_1.h"
#include "lessons/chess/LearnTask_4.h"
#include "lessons/chess/LearnTask_5.h"
#include "lessons/chess/LearnTask_6.h"
#include "lessons/chess/LearnTask_7.h"
#include "lessons/chess/LearnTask_8.h"
#include "lessons/chess/LearnTask_9.h"
#include "lessons/chess/LearnTask_10.h"
#include "lessons/chess/LearnTask_2.h"
#include "lessons/chess/LearnTask_3.h"
#include "lessons/core/LessonBase.h"
#include "lessons/menu/LessonCards.h"

namespace lessons {

// One row per chess lesson card ("task1" .. "task10"), added by each lesson.
void addChessLessonCards(LessonCards<LearnTask>& cards) {
  // The lambda puts off the work: adding the card builds no lesson. Each call makes a new object,
  // with its counters and steps at their starting values, and hands its ownership to the caller
  // through the unique_ptr.
  cards.add("task1", [] { return std::make_unique<LearnTask_1>(); });
  cards.add("task2", [] { return std::make_unique<LearnTask_2>(); });
  cards.add("task3", [] { return std::make_unique<LearnTask_3>(); });
  cards.add("task4", [] { return std::make_unique<LearnTask_4>(); });
  cards.add("task5", [] { return std::make_unique<LearnTask_5>(); });
  cards.add("task6", [] { return std::make_unique<LearnTask_6>(); });
  cards.add("task7", [] { return std::make_unique<LearnTask_7>(); });
  cards.add("task8", [] { return std::make_unique<LearnTask_8>(); });
  cards.add("task9", [] { return std::make_unique<LearnTask_9>(); });
  cards.add("task10", [] { return std::make_unique<LearnTask_10>(); });
}

}  // namespace lessons
