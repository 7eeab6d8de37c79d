// Speed of the checkers engine: move generation (perft) and search, in moves
// made per second.
//
//   checkers_engine_bench [PERFT_DEPTH [SEARCH_MS]]   defaults: 10 and 2000

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engines/checkers/CheckersClock.h"
#include "engines/checkers/CheckersMoveText.h"
#include "engines/checkers/CheckersPerft.h"
#include "engines/checkers/CheckersPlay.h"
#include "engines/checkers/CheckersPosition.h"
#include "engines/checkers/CheckersSearch.h"

using namespace boardgames;

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void benchPerft(int depth) {
  checkersSetStartPosition();
  checkersNodes = 0;
  auto start = std::chrono::steady_clock::now();
  std::uint64_t leaves = checkersPerft(depth);
  double seconds = secondsSince(start);
  std::printf("perft %d from the start: %llu leaves, %.0f moves made, %.3f s, %.2f M leaves+moves/s\n", depth,
              static_cast<unsigned long long>(leaves), checkersNodes, seconds,
              (static_cast<double>(leaves) + checkersNodes) / seconds / 1e6);
}

// One search per position with the budget of `ms` (the remaining time is 20 times it).
void benchSearch(const char* name, const std::string& position, int ms) {
  checkersSetPosition(position);
  checkersSetRemainingTime(static_cast<std::int64_t>(ms) * 20);
  // The progress lines are not part of what is measured.
  std::ostringstream progress;
  std::streambuf* console = std::cout.rdbuf(progress.rdbuf());
  auto start = std::chrono::steady_clock::now();
  CheckersMove move = checkersSearch(false);
  double seconds = secondsSince(start);
  std::cout.rdbuf(console);
  std::printf("search %-10s %-28s depth %2d, %10.0f moves made, %.3f s, %.2f M moves/s\n", name,
              checkersMoveToText(move).c_str(), checkersSearchDepth(), checkersNodes, seconds,
              checkersNodes / seconds / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  const int perftDepth = argc > 1 ? std::atoi(argv[1]) : 10;
  const int searchMs = argc > 2 ? std::atoi(argv[2]) : 2000;
  for (int depth = 8; depth <= perftDepth; ++depth) benchPerft(depth);
  benchSearch("start", kCheckersStartPosition, searchMs);
  benchSearch("middle", "b.bbbb.b.b..b.....w.wwww.w..www.w", searchMs);
  benchSearch("kings", "W.........b..b....B.....w..w...Wb", searchMs);
  return 0;
}
