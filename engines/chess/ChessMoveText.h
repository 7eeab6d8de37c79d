#pragma once

namespace chess {

// Whether the text starts with a move: file, rank, file, rank, then the end,
// a line end, a space, '-' or a promotion letter (b, n, q, r).
bool chessIsMoveText(const char* text);

}  // namespace chess
