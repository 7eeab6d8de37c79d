#pragma once
// The search clock: the time left on the computer's clock sets the budget of
// one move. The tick source (milliseconds) can be replaced, so tests decide
// when time runs out.

#include <cstdint>
#include <functional>

namespace boardgames {

using CheckersTickSource = std::function<std::uint64_t()>;

// Replaces the tick source; an empty function restores the monotonic clock.
void checkersSetTickSource(CheckersTickSource source);

void checkersSetRemainingTime(std::int64_t ms);
std::int64_t checkersRemainingTime();

// Starts timing a move: remembers the tick and sets the budget to a
// twentieth of the remaining time.
void checkersStartClock();

std::int64_t checkersTimeBudget();
std::int64_t checkersElapsedMs();
bool checkersBudgetSpent();

}  // namespace boardgames
