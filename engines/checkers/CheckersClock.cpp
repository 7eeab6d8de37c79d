/*
 * Times one move against a budget fixed when the clock starts. Later changes to the remaining time
 * therefore affect the next start, not the running move.
 */
#include "engines/checkers/CheckersClock.h"

#include <algorithm>
#include <chrono>

namespace boardgames {

namespace {

std::uint64_t steadyTicks() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

CheckersTickSource tickSource = steadyTicks;
std::int64_t remainingMs = 300000;
std::uint64_t startTick = 0;
std::int64_t budgetMs = 0;

}  // namespace

void checkersSetTickSource(CheckersTickSource source) {
  // Calling an empty std::function throws, so the steady clock takes its place.
  tickSource = source ? std::move(source) : CheckersTickSource(steadyTicks);
}

void checkersSetRemainingTime(std::int64_t ms) { remainingMs = ms; }

std::int64_t checkersRemainingTime() { return remainingMs; }

void checkersStartClock() {
  startTick = tickSource();
  // With 300000 ms left this is min(15000, 100000) = 15000 ms; with nothing left the budget is 0
  // and counts as spent at once.
  budgetMs = std::min(remainingMs / 20, remainingMs / 3);
}

std::int64_t checkersTimeBudget() { return budgetMs; }

std::int64_t checkersElapsedMs() {
  // Unsigned difference: a tick source that wraps still gives the right span.
  return static_cast<std::int64_t>(tickSource() - startTick);
}

bool checkersBudgetSpent() { return checkersElapsedMs() >= budgetMs; }

}  // namespace boardgames
