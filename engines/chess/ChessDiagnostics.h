#pragma once

namespace chess {

// Console diagnostics on standard output.
void chessPrintPerft(int depth);
void chessRunBench(int depth);
void chessPrintEvaluation();
void chessPrintStatistics();

}  // namespace chess
