#pragma once

#include "engines/chess/ChessMove.h"

#include <cstdint>

namespace chess {

// Search plies that keep killer moves; deeper plies simply have none.
constexpr int CHESS_MAX_PLY = 256;

// Values of ChessSearchState::state.
constexpr int CHESS_STATE_IDLE = 0;  // a running search ends at its next check
constexpr int CHESS_STATE_SEARCHING = 1;
constexpr int CHESS_STATE_PONDERING = 2;

struct ChessSearchState {
  uint8_t myside = 0;  // colour the engine plays in the current search
  uint8_t depth = 0;   // iteration in progress
  uint8_t stop = 0;    // once set every search level returns at once
  int state = CHESS_STATE_IDLE;
  uint64_t startTime = 0;  // ms
  int timeAlloc = 0;       // ms budget, -1 for "one iteration only"
  uint64_t nodes = 0;
  uint64_t qnodes = 0;
  ChessMove bestMove;
  uint8_t rootBestId = 0;
  ChessMove killers[CHESS_MAX_PLY][2];
  int history[128][128] = {};
};

}  // namespace chess
