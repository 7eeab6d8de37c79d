#pragma once
// Which lesson a card of the lesson tape starts: card names (whole names,
// "task1" is not "task10") mapped to functions that create the lesson.
//
// A lesson joins its chooser with one row in the game's table function:
//
//     // lessons/chess/ChessLessonCards.cpp
//     cards.add("task7", [] { return std::make_unique<LearnTask_7>(); });
//
// Tests and test hosts add rows to a chooser's own table (chooser.cards).

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lessons {

template <class Lesson>
class LessonCards {
 public:
  using Factory = std::function<std::unique_ptr<Lesson>()>;

  // A later row for the same card replaces the earlier one.
  void add(const std::string& card, Factory factory) { factories[card] = std::move(factory); }
  bool has(const std::string& card) const { return factories.count(card) != 0; }
  // The new lesson, or null for a card without a row.
  std::unique_ptr<Lesson> create(const std::string& card) const {
    auto found = factories.find(card);
    return found == factories.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, Factory> factories;
};

class LearnTask;
class LearnTaskCheckers;

// The shipped rows: the chess lessons and the checkers lessons.
void addChessLessonCards(LessonCards<LearnTask>& cards);
void addCheckersLessonCards(LessonCards<LearnTaskCheckers>& cards);

}  // namespace lessons
