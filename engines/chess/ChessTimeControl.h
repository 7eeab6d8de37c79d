#pragma once

#include <cstdint>

namespace chess {

// Flags of the time control record.
constexpr uint8_t CHESS_TIME = 1;  // remaining time given
constexpr uint8_t CHESS_INC = 2;
constexpr uint8_t CHESS_MOVESTOGO = 4;
constexpr uint8_t CHESS_DEPTH = 8;
constexpr uint8_t CHESS_NODES = 0x10;
constexpr uint8_t CHESS_MATE = 0x20;
constexpr uint8_t CHESS_MOVETIME = 0x40;
constexpr uint8_t CHESS_INFINITE = 0x80;

// How long a search may run, as the command interpreters set it.
struct ChessTimeControl {
  uint8_t flags = 0;
  int time[2] = {0, 0};  // remaining ms per colour
  int inc[2] = {0, 0};   // increment ms per colour
  int movesToGo = 0;
  int depth = 0;
  uint64_t nodes = 0;
  int mate = 0;
  int moveTime = 0;  // ms
};

}  // namespace chess
