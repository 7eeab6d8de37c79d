// The chess-engine program's line dispatch. Each input is a session: its
// lines go, one after the other, to the interpreter of the current protocol
// mode (console, then xboard or UCI once switched), with a fresh engine state
// for every input. The input channel behaves as a pipe whose writer has
// finished: every line waits, and after the last one the channel has ended,
// so every search must stop after its first iteration, as the program's do.
// After every line the position satisfies every invariant.

#include "tests/fuzz/ChessFuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

using namespace chess;

namespace {

constexpr uint64_t kNodeLimit = 5000000;

// A pipe already closed by its writer: lines until they run out, then the
// end of input, which counts as input so that no search goes on unattended.
class EndedPipe : public ChessInputSource {
 public:
  explicit EndedPipe(const std::vector<std::string>& lines) : lines_(lines.begin(), lines.end()) {}
  bool hasInput() override { return true; }
  bool readLine(std::string& line) override {
    if (lines_.empty()) return false;
    line = lines_.front();
    lines_.pop_front();
    return true;
  }
  void unreadLine(const std::string& line) override { lines_.push_front(line); }
  size_t remaining() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
};

// Lines the harness leaves out: "quit" ends the process by design, counts
// and benches deeper than a few plies take long by design (their depth is
// read here as the console reads it), and a hash table larger than a few
// megabytes only costs the fuzzer memory.
bool skipped(const std::string& line) {
  if (line.find("quit") != std::string::npos) return true;
  int depth = 0;
  if (std::sscanf(line.c_str(), "perft %d", &depth) == 1 || std::sscanf(line.c_str(), "bench %d", &depth) == 1)
    return depth > 3;
  if (line.rfind("setoption", 0) == 0) {
    const size_t value = line.find("value ");
    return value != std::string::npos && std::strtol(line.c_str() + value + 6, nullptr, 10) > 4;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The search reads lines too (while pondering), so the lines are chosen first.
  std::vector<std::string> lines;
  for (const std::string& line : fuzz_support::splitLines(fuzz_support::asText(data, size)))
    if (!skipped(line) && lines.size() < 64) lines.push_back(line);
  auto input = std::make_shared<EndedPipe>(lines);
  chess_fuzz::freshEngineState(input);
  std::string line;
  while (input->readLine(line)) {
    const int request = chessDispatchLine(line);
    chess_fuzz::checkPositionInvariants();
    if (request == 0) continue;
    FUZZ_CHECK(request == CHESS_REQUEST_SEARCH || request == CHESS_REQUEST_PONDER);
    chessResetStop();
    if (request == CHESS_REQUEST_PONDER) chessSetPondering();
    const std::string before = chessBoardToText(false);
    const size_t waiting = input->remaining();
    const std::string move = chessThink(0, 0);
    // Every check between iterations either reads a line (a ponder search
    // obeys "isready", "post" and the like and goes on) or ends the search,
    // which must end at the first check after the input has run out.
    const size_t obeyed = waiting - input->remaining();
    FUZZ_CHECK(theChessEngine.search.depth <= 2 + obeyed);
    FUZZ_CHECK(theChessEngine.search.nodes < kNodeLimit);
    chess_fuzz::checkPositionInvariants();
    // UCI reports the move; the console and xboard also play it.
    if (chessProtocolMode() == CHESS_MODE_UCI || move.empty()) FUZZ_CHECK(chessBoardToText(false) == before);
  }
  return 0;
}
