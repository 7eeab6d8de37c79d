#pragma once
// The states a board game screen passes through, and the one table of the
// steps between them.
//
//   Menus    --start-->  Playing    (play from the parameters menu, or a
//                                    saved game continued)
//   Playing  --start-->  Playing    (restart)
//   GameOver --start-->  Playing    (restart after the end)
//   Playing  --end---->  GameOver   (mate, stalemate, bare kings, a side
//                                    that cannot move, time-out, resignation,
//                                    an agreed draw)
//   any      --leave-->  Menus      (back to the start menu)
//
// A step the table lacks changes nothing. The values of the states are
// those BoardGameSession::screenState() reports (0, 1, 2).

#include <optional>

#include "scene/StateTable.h"

namespace boardgames {

enum class BoardGameState { Menus = 0, Playing = 1, GameOver = 2 };
enum class BoardGameStep { Start, End, Leave };

class BoardGameFlow {
 public:
  BoardGameState state() const { return state_; }
  bool is(BoardGameState state) const { return state_ == state; }
  // Takes the step; false (and the state unchanged) where the table has none.
  bool take(BoardGameStep step);
  // Back to the menus whatever the state (a screen set up again).
  void reset() { state_ = BoardGameState::Menus; }

  // The table: the state after `step` from `from`, or none.
  static const scene::StateTable<BoardGameState, BoardGameStep>& table();
  static std::optional<BoardGameState> next(BoardGameState from, BoardGameStep step) {
    return table().find(from, step);
  }

 private:
  BoardGameState state_ = BoardGameState::Menus;
};

}  // namespace boardgames
