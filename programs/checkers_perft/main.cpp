// checkers-perft POSITION DEPTH
//
// Prints the number of move sequences the checkers engine generates from
// POSITION (the engine's 33-character position text), one line per depth:
// "1: n" up to "DEPTH: n".

#include <cstdlib>
#include <iostream>
#include <string>

#include "engines/checkers/CheckersPerft.h"
#include "engines/checkers/CheckersPosition.h"

namespace {

constexpr int kMaxDepth = 30;

int usage(const std::string& problem) {
  std::cerr << "checkers-perft: " << problem << "\n"
            << "usage: checkers-perft POSITION DEPTH\n"
            << "  POSITION  33 characters: for squares b8, d8, ... g1 one of b w B W .,\n"
            << "            then the side to move (w or W for White, else Black),\n"
            << "            e.g. " << boardgames::kCheckersStartPosition << "\n"
            << "  DEPTH     1 to " << kMaxDepth << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage("expected two arguments");
  const std::string position = argv[1];
  if (!boardgames::checkersIsPositionText(position)) {
    return usage("not a position text: \"" + position + "\"");
  }
  const std::string depthText = argv[2];
  char* end = nullptr;
  long depth = std::strtol(depthText.c_str(), &end, 10);
  if (depthText.empty() || *end != '\0' || depth < 1 || depth > kMaxDepth) {
    return usage("not a depth: \"" + depthText + "\"");
  }

  boardgames::checkersSetPosition(position);
  for (int d = 1; d <= depth; ++d) {
    std::cout << d << ": " << boardgames::checkersPerft(d) << std::endl;
  }
  return 0;
}
