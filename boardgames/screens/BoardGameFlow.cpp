#include "boardgames/screens/BoardGameFlow.h"

namespace boardgames {

namespace {

struct Transition {
  BoardGameState from;
  BoardGameStep step;
  BoardGameState to;
};

constexpr Transition kTable[] = {
    {BoardGameState::Menus, BoardGameStep::Start, BoardGameState::Playing},
    {BoardGameState::Playing, BoardGameStep::Start, BoardGameState::Playing},
    {BoardGameState::GameOver, BoardGameStep::Start, BoardGameState::Playing},
    {BoardGameState::Playing, BoardGameStep::End, BoardGameState::GameOver},
    {BoardGameState::Menus, BoardGameStep::Leave, BoardGameState::Menus},
    {BoardGameState::Playing, BoardGameStep::Leave, BoardGameState::Menus},
    {BoardGameState::GameOver, BoardGameStep::Leave, BoardGameState::Menus},
};

}  // namespace

std::optional<BoardGameState> BoardGameFlow::next(BoardGameState from, BoardGameStep step) {
  for (const Transition& t : kTable) {
    if (t.from == from && t.step == step) return t.to;
  }
  return std::nullopt;
}

bool BoardGameFlow::take(BoardGameStep step) {
  const std::optional<BoardGameState> to = next(state_, step);
  if (!to) return false;
  state_ = *to;
  return true;
}

}  // namespace boardgames
