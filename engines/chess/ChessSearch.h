#pragma once

// The search levels and stop tests, for the engine's own files and tests.

#include <string>

namespace chess {

std::string chessSearchIterative(int weak, int topLevel);
int chessSearchRoot(int depth, int alpha, int beta);
int chessSearchRootWeak(int depth, int alpha, int beta, int weak);
int chessAlphaBeta(int depth, int ply, int alpha, int beta, int nullAllowed, int isPv);
int chessQuiesce(int alpha, int beta);

bool chessTimeUpAtRoot();
bool chessTimeUp();
void chessPollInput();

void chessPrintSearchInfo(int score);
// Text of a score as the progress line shows it: "cp 35" or "mate 2".
std::string chessScoreText(int score);
// The principal variation read from the main table, each move followed by a space.
std::string chessPrincipalVariation(int maxMoves);

// Whether a line may be obeyed in the middle of a search; other lines end
// the search and wait for it to finish.
bool chessLineSafeDuringSearch(const std::string& line);

}  // namespace chess
