// The chess-engine program driven over pipes the way UCI and xboard clients
// and a console user drive it.

#include "ChessTestSupport.h"
#include "tests/support/BuildFolders.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

using namespace chess;
using chess_test::ChessEngineTest;

namespace {

// The program with its standard input and output on pipes.
class EngineProcess {
 public:
  // Starts the program in workFolder, with one pipe for each direction. If a pipe cannot be made,
  // pid_ and in_ keep their -1 and started() reports it. In the child, the copies of the parent's
  // ends must be closed too: if it kept the write end of its own input, it would never see that
  // input end.
  explicit EngineProcess(const std::string& workFolder) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      ::close(toChild[0]);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::close(fromChild[1]);
      // The child leaves with _exit, so it does not run the test program's exit handlers or flush
      // its copied buffers. Code 126 means the folder could not be entered and 127 that the
      // program could not be run.
      if (::chdir(workFolder.c_str()) != 0) ::_exit(126);
      const std::string program = std::string(TESMIRA_BINARY_DIR) + "/bin/chess-engine";
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The parent keeps only the write end of the child's input and the read end of its output.
    // With the child's ends closed here, a read can report end of file once the program is gone.
    in_ = toChild[1];
    out_ = fromChild[0];
  }

  ~EngineProcess() {
    closeInput();
    if (out_ >= 0) ::close(out_);
    // A test that stops at a failed ASSERT leaves the program running, so it is killed and reaped
    // here. Once waitForExit has reaped it, the process id may belong to another process and must
    // not be signalled.
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Says only that the pipes and the fork worked. A program that could not be run shows up later,
  // as missing output and exit code 127.
  bool started() const { return pid_ > 0 && in_ >= 0; }

  void send(const std::string& line) {
    const std::string data = line + "\n";
    ASSERT_EQ(::write(in_, data.data(), data.size()), static_cast<ssize_t>(data.size()));
  }

  void closeInput() {
    if (in_ >= 0) ::close(in_);
    // The reset makes a second call harmless, such as the one from the destructor after a test has
    // closed the input itself.
    in_ = -1;
  }

  // The next line, or false after `timeoutMs` without one.
  bool readLine(std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      // Complete lines already in the buffer are served before the clock is looked at, since one
      // read may bring in several lines.
      const size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        seen_.push_back(line);
        return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd request{out_, POLLIN, 0};
      // A timeout or an interrupted poll goes back to the top, where the deadline decides whether
      // to wait again.
      if (::poll(&request, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t count = ::read(out_, chunk, sizeof(chunk));
      // A count of 0 means the program has closed its output, so no further line can come and
      // waiting out the time would be pointless.
      if (count <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(count));
    }
  }

  // Reads until a line starting with `prefix`; "" when none comes in time.
  std::string waitFor(const std::string& prefix, int timeoutMs = 20000) {
    std::string line;
    // Lines that do not match are used up, so tests must wait for answers in the order they are
    // printed. Skipped lines can still be found in transcript(). The time limit starts afresh for
    // every line read.
    while (readLine(line, timeoutMs))
      if (line.rfind(prefix, 0) == 0) return line;
    return "";
  }

  // Lines that arrive within `ms`.
  std::vector<std::string> linesWithin(int ms) {
    std::vector<std::string> lines;
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Each read gets only the time that is left, so steady output cannot stretch the period. It
      // returns early if the program closes its output.
      if (left.count() <= 0 || !readLine(line, static_cast<int>(left.count()))) return lines;
      lines.push_back(line);
    }
  }

  // Exit code, or -1 when the program has not ended within `timeoutMs`.
  int waitForExit(int timeoutMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // WNOHANG makes this a check without blocking, repeated every 10 ms until the deadline. A
      // program ended by a signal also gives -1, just like one that is still running.
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(10000);
    }
    return -1;
  }

  std::string transcript() const {
    std::string text;
    for (const std::string& line : seen_) text += line + "\n";
    return text;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool exited_ = false;
  // Bytes received but not yet returned as lines. It may end in the middle of a line, which the
  // next read completes.
  std::string buffer_;
  std::vector<std::string> seen_;
};

// Judges the moves of the separate program with the engine linked into the test. The two share no
// state, so the position has to be rebuilt here from the same FEN and moves.
class ProtocolTest : public ChessEngineTest {
 protected:
  // Whether `move` (coordinate text) is legal after `fen` and `moves`.
  bool legalAfter(const std::string& fen, const std::string& moves, const std::string& move) {
    chessSetFen(fen);
    if (!moves.empty() && !chessPlayMoveList(moves)) return false;
    // An empty text, which moveOf returns when no answer came, is rejected here before it reaches
    // the parser.
    if (move.size() < 4 || move.size() > 5) return false;
    const ChessMove parsed = chessParseMove(move);
    if (!chessIsLegalMove(parsed)) return false;
    // A promotion letter only on a pawn reaching the last rank.
    return move.size() == 4 || parsed.pieceFrom == PAWN;
  }

  static std::string moveOf(const std::string& line, const std::string& prefix) {
    if (line.rfind(prefix, 0) != 0) return "";
    std::string move = line.substr(prefix.size());
    // Keeps the first word only: "bestmove e2e4 ponder e7e5" gives "e2e4". Without a space, find
    // returns npos and substr keeps the whole rest.
    return move.substr(0, move.find(' '));
  }
};

const char* const kKiwipeteStart = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

}  // namespace

TEST_F(ProtocolTest, UciDialogue) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  EXPECT_EQ(engine.waitFor("id name"), "id name Tesmira Chess 1.1");
  EXPECT_EQ(engine.waitFor("option"), "option name Hash type spin default 64 min 1 max 1024");
  EXPECT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("setoption name Hash value 16");
  engine.send("isready");
  EXPECT_EQ(engine.waitFor("readyok"), "readyok");
  engine.send("ucinewgame");

  // The list has both sides castling and a pawn capture, so the program must handle more than
  // plain moves before it searches with Black's king on c8 and White to move.
  const std::string moves = "e1g1 h3g2 f1e1 e8c8";
  engine.send(std::string("position fen ") + kKiwipeteStart + " moves " + moves);
  engine.send("go movetime 200");
  const std::string best = moveOf(engine.waitFor("bestmove"), "bestmove ");
  EXPECT_TRUE(legalAfter(kKiwipeteStart, moves, best)) << engine.transcript();
  // Progress lines in UCI form came before it.
  EXPECT_NE(engine.transcript().find("info depth 1 score "), std::string::npos);

  engine.send("position startpos moves e2e4 e7e5 g1f3");
  engine.send("go depth 3");
  const std::string second = moveOf(engine.waitFor("bestmove"), "bestmove ");
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "e2e4 e7e5 g1f3", second)) << engine.transcript();

  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, UciInfiniteSearchRunsUntilStop) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  ASSERT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("position startpos");
  engine.send("go infinite");
  // An infinite search must not answer by itself, however deep it gets. The info lines read here
  // are used up but stay in the transcript.
  for (const std::string& line : engine.linesWithin(300)) EXPECT_NE(line.rfind("bestmove", 0), 0u) << line;
  engine.send("stop");
  const std::string best = moveOf(engine.waitFor("bestmove"), "bestmove ");
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "", best)) << engine.transcript();

  // Any line ends a search; it is then answered.
  engine.send("go infinite");
  engine.send("isready");
  // The search is answered before the command that ended it. Waiting for readyok first would
  // swallow the bestmove line, and the second wait would fail.
  EXPECT_NE(engine.waitFor("bestmove"), "");
  EXPECT_EQ(engine.waitFor("readyok"), "readyok");
  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, UciPonderHitAndStop) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  ASSERT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("position startpos moves d2d4 d7d5");
  engine.send("go ponder wtime 1000 btime 1000");
  // The clocks are given, but while pondering the program may not answer. Only ponderhit, or stop
  // in the second half, lets it send its move.
  for (const std::string& line : engine.linesWithin(300)) EXPECT_NE(line.rfind("bestmove", 0), 0u) << line;
  engine.send("ponderhit");
  const std::string best = moveOf(engine.waitFor("bestmove"), "bestmove ");
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "d2d4 d7d5", best)) << engine.transcript();

  engine.send("go ponder");
  engine.send("stop");
  EXPECT_NE(engine.waitFor("bestmove"), "");
  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, UciWithoutALegalMove) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  ASSERT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
  engine.send("go movetime 100");
  // Black is mated: the queen on g7 is protected by the king on g6 and covers g8 and h7. The
  // program must still answer, with the null move of UCI, or a client would wait forever.
  EXPECT_EQ(engine.waitFor("bestmove"), "bestmove 0000");
  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, EndOfInputEndsTheSearchAndTheProgram) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  engine.send("go infinite");
  // Only the input is closed, so the final bestmove can still be read from the other pipe.
  engine.closeInput();
  EXPECT_NE(engine.waitFor("bestmove"), "");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, PonderingEndsWithTheInput) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  ASSERT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("position startpos");
  engine.send("go ponder");
  // Waits for the first finished depth, so the input is closed during a running search and not
  // before it has begun.
  ASSERT_NE(engine.waitFor("info depth 1 "), "");
  engine.closeInput();
  const std::string best = moveOf(engine.waitFor("bestmove"), "bestmove ");
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "", best)) << engine.transcript();
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, PositionsTheEngineCannotPlayAreRefused) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("uci");
  ASSERT_EQ(engine.waitFor("uciok"), "uciok");
  engine.send("position startpos moves e2e4");
  // Two kings a side once crashed the search; a board without kings kept its
  // first iteration going for many seconds. Both are refused, the moves after
  // them ignored, and the search plays on the previous position.
  const struct {
    const char* go;
    const char* fen;
  } cases[] = {
      {"go depth 1", "4kqk1/8/8/3K2n1/8/8/3QK1R1/8 w - - 0 1 moves d2d3"},
      {"go movetime 100", "8/8/8/8/8/8/8/8 w - - 0 1"},
      {"go depth 2", "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"},
  };
  for (const auto& c : cases) {
    engine.send(std::string("position fen ") + c.fen);
    EXPECT_EQ(engine.waitFor("info string").rfind("info string illegal position (", 0), 0u) << engine.transcript();
    engine.send(c.go);
    const std::string best = moveOf(engine.waitFor("bestmove"), "bestmove ");
    // The answer must be a Black move after e2e4, which shows that the refused FEN left the
    // earlier position in place. That position carries over from case to case, as no new one is
    // accepted.
    EXPECT_TRUE(legalAfter(CHESS_START_FEN, "e2e4", best)) << c.fen << "\n" << engine.transcript();
  }
  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);

  // The console says so in words.
  EngineProcess console(folder.path());
  ASSERT_TRUE(console.started());
  console.send("pos 4kqk1/8/8/3K2n1/8/8/3QK1R1/8 w - - 0 1");
  EXPECT_EQ(console.waitFor("Illegal"), "Illegal position (White has 2 kings): 4kqk1/8/8/3K2n1/8/8/3QK1R1/8 w - - 0 1");
  console.send("d");
  // White's second rank is still full, so the console also kept its start position after the
  // refusal.
  EXPECT_EQ(console.waitFor("2 "), "2  P P P P P P P P  2");
  console.send("quit");
  EXPECT_EQ(console.waitForExit(), 0);
}

TEST_F(ProtocolTest, XboardDialogue) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  engine.send("xboard");
  engine.send("protover 2");
  engine.send("new");
  // A fixed depth of 3 keeps the replies quick without depending on a clock.
  engine.send("sd 3");
  engine.send("post");
  engine.send("e2e4");
  const std::string reply = moveOf(engine.waitFor("move "), "move ");
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "e2e4", reply)) << engine.transcript();

  // Force mode records moves without answering; "go" plays the side to move.
  engine.send("force");
  engine.send("g1f3");
  engine.send("b8c6");
  for (const std::string& line : engine.linesWithin(300)) EXPECT_NE(line.rfind("move ", 0), 0u) << line;
  engine.send("go");
  const std::string played = moveOf(engine.waitFor("move "), "move ");
  // The engine's own first reply is part of the game, so it is placed between the moves sent when
  // the position is rebuilt here.
  EXPECT_TRUE(legalAfter(CHESS_START_FEN, "e2e4 " + reply + " g1f3 b8c6", played)) << engine.transcript();

  // The engine now plays White: its reply comes after Black's move.
  engine.send("e2e4");
  EXPECT_NE(engine.waitFor("Illegal move"), "") << engine.transcript();

  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(ProtocolTest, ConsoleOverAPipe) {
  EngineProcess engine(folder.path());
  ASSERT_TRUE(engine.started());
  EXPECT_NE(engine.waitFor("Tesmira Chess 1.1"), "");
  engine.send("e2e4");
  engine.send("e2e5");
  // The first move was accepted in silence, so the first "Sorry" belongs to e2e5. The board row
  // below shows the pawn still on e4.
  EXPECT_EQ(engine.waitFor("Sorry"), "Sorry, this is not a legal move");
  engine.send("d");
  EXPECT_EQ(engine.waitFor("4 "), "4  . . . . P . . .  4");
  engine.send("bogus");
  EXPECT_EQ(engine.waitFor("bogus"), "bogus - UNKNOWN COMMAND (type 'help' for a list of commands)");
  // Console "go" only gets ready; no search and no move.
  engine.send("go");
  engine.send("perft 2");
  const std::string perft = engine.waitFor("2:\t");
  // The count is the text after the last tab. It is 600 after 1. e4, against 400 from the start
  // position, so it also confirms which position was counted.
  EXPECT_EQ(perft.substr(perft.rfind('\t') + 1), "600");  // after 1. e4
  engine.send("quit");
  EXPECT_EQ(engine.waitForExit(), 0);
  // The transcript includes the lines that the waits skipped, so a move announced by the console
  // would be found here.
  EXPECT_EQ(engine.transcript().find("Tesmira: "), std::string::npos);
}
