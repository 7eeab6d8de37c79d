// The console command interpreter and what each command prints.

#include "ChessTestSupport.h"

#include <sstream>

using namespace chess;
using chess_test::ChessEngineTest;

namespace {

// Board text runs from a8 to h8, then down rank by rank to h1, so a square's index is (8 - rank) *
// 8 + file, counting files from 0. Black is in lower case.
const std::string kStartText = "rnbqkbnrpppppppp" + std::string(32, '.') + "PPPPPPPPRNBQKBNR";

// Blank lines are kept, but a final newline adds no entry of its own: "a\n\n" gives "a" and one
// empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

TEST_F(ChessEngineTest, MovesArePlayedOrRefused) {
  EXPECT_EQ(command("e2e4 e7e5"), "");
  // Offset 24 skips ranks 8 to 6, so the 16 characters are ranks 5 and 4: e5 at index 4, e4 at
  // index 12.
  EXPECT_EQ(chessBoardToText(false).substr(24, 16), "....p.......P...");
  EXPECT_EQ(theChessEngine.search.state, CHESS_STATE_SEARCHING);

  command("new");
  EXPECT_EQ(command("e2e5"), "Sorry, this is not a legal move\n");
  EXPECT_EQ(chessBoardToText(false), kStartText);

  // The moves before an illegal one stay played.
  EXPECT_EQ(command("d2d4 d7d5 d4d5"), "Sorry, this is not a legal move\n");
  EXPECT_EQ(position().pieces[D4], PAWN);
  EXPECT_EQ(position().pieces[D5], PAWN);
  // Two moves were played and the third refused, which leaves White to move again.
  EXPECT_EQ(position().stm, WHITE);

  // The screen sends whole games with a space after each move.
  command("new");
  // The trailing space must not be taken for one more, empty move, which would show up as printed
  // output.
  EXPECT_EQ(command("e2e4 c7c5 g1f3 "), "");
  EXPECT_EQ(position().stm, BLACK);
  EXPECT_EQ(position().pieces[F3], KNIGHT);
}

TEST_F(ChessEngineTest, NewRestoresTheStartAndClearsTheHistoryTable) {
  command("e2e4 e7e5");
  // A planted value, so that the zero expected below can only come from the reset.
  theChessEngine.search.history[G1][F3] = 1234;
  EXPECT_EQ(command("new"), "");
  EXPECT_EQ(chessBoardToText(false), kStartText);
  EXPECT_EQ(theChessEngine.search.history[G1][F3], 0);
  EXPECT_EQ(position().stm, WHITE);
  // All four castling rights are set: 1 + 2 + 4 + 8.
  EXPECT_EQ(position().castle, 15);
}

TEST_F(ChessEngineTest, PosSetsAFen) {
  EXPECT_EQ(command("pos 4k3/8/8/8/8/8/8/4K2R w K - 0 1"), "");
  EXPECT_EQ(chessBoardToText(false), "....k..." + std::string(48, '.') + "....K..R");
  EXPECT_EQ(position().castle, CASTLE_WHITE_SHORT);
}

TEST_F(ChessEngineTest, BoardPrint) {
  const std::string out = command("d");
  const std::vector<std::string> lines = linesOf(out);
  // Column letters, a blank, eight ranks, a blank, the letters again and a closing blank make 13.
  // Rank r is therefore at index 10 - r.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "   a b c d e f g h");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "8  r n b q k b n r  8");
  EXPECT_EQ(lines[5], "5  . . . . . . . .  5");
  EXPECT_EQ(lines[9], "1  R N B Q K B N R  1");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "   a b c d e f g h");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
}

TEST_F(ChessEngineTest, TimeControlCommands) {
  // A reference to the live settings, so each check below sees the effect of the command just run.
  const ChessTimeControl& tc = theChessEngine.timeControl;
  // Start-up: five seconds a move.
  EXPECT_EQ(tc.flags, CHESS_MOVETIME);
  EXPECT_EQ(tc.moveTime, 5000);
  EXPECT_EQ(command("st 3"), "");
  EXPECT_EQ(tc.flags, CHESS_MOVETIME);
  // The command takes seconds and the field holds milliseconds.
  EXPECT_EQ(tc.moveTime, 3000);
  EXPECT_EQ(command("sd 6"), "");
  // The depth limit replaces the move-time flag instead of being added to it.
  EXPECT_EQ(tc.flags, CHESS_DEPTH);
  EXPECT_EQ(tc.depth, 6);
  EXPECT_EQ(command("st"), "");  // no number: nothing changes
  EXPECT_EQ(tc.flags, CHESS_DEPTH);
}

TEST_F(ChessEngineTest, GoOnlyGetsReadyToSearch) {
  // Stop flag and state are set to the opposite of what a search needs, so both checks below
  // depend on the command changing them.
  theChessEngine.search.stop = 1;
  theChessEngine.search.state = CHESS_STATE_IDLE;
  EXPECT_EQ(command("go"), "");
  EXPECT_EQ(theChessEngine.search.stop, 0);
  EXPECT_EQ(theChessEngine.search.state, CHESS_STATE_SEARCHING);
  // No move has been played: the command returns before any searching is done.
  EXPECT_EQ(chessBoardToText(false), kStartText);
}

TEST_F(ChessEngineTest, UnknownAndEmptyLines) {
  // The message repeats the whole line, not just its first word.
  EXPECT_EQ(command("castle please"), "castle please - UNKNOWN COMMAND (type 'help' for a list of commands)\n");
  EXPECT_EQ(command(""), "");
  EXPECT_EQ(command("\n"), "");
  // Whole-line commands do not match longer lines.
  EXPECT_EQ(command("news"), "news - UNKNOWN COMMAND (type 'help' for a list of commands)\n");
}

TEST_F(ChessEngineTest, HelpText) {
  const std::vector<std::string> lines = linesOf(command("help"));
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines.front().find_first_not_of('-'), std::string::npos);
  EXPECT_EQ(lines.back().find_first_not_of('-'), std::string::npos);
  // The raw text is needed here because linesOf removes the newlines that the next check relies
  // on.
  const std::string text = command("help");
  // The newline put before each word ties it to the start of a line; a bare "go" or "new" could
  // match inside other text.
  for (const char* word : {"d ", "bench n", "perft n", "eval", "stat", "go", "new", "sd n", "st n", "quit"})
    EXPECT_NE(text.find(std::string("\n") + word), std::string::npos) << word;
  EXPECT_NE(text.find("Please enter moves in algebraic notation (e2e4 d7d5 e4d5 d8d5 ... b7b8q) \n"),
            std::string::npos);
  EXPECT_NE(text.find("or better use a GUI compliant with the UCI protocol \n"), std::string::npos);
}

TEST_F(ChessEngineTest, EvaluationBreakdown) {
  command("pos 4kb2/8/8/8/8/8/8/4K2R w - - 0 1");
  const std::vector<std::string> lines = linesOf(command("eval"));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0].find_first_not_of('-'), std::string::npos);
  // Middlegame terms give 165 + 12 + 14 = 191 and endgame terms 165 + 12 + 18 = 195, which blend
  // to 194. Adding the adjustment of 15 and the tempo of 10 makes 219, halved to 109 for rook
  // against bishop.
  EXPECT_EQ(lines[1], "Total value (for side to move): 109 ");
  EXPECT_EQ(lines[2], "Material balance    : 165 ");
  EXPECT_EQ(lines[3], "Material adjustement: white   15, black    0, total:   15 ");
  EXPECT_EQ(lines[4], "Mg Piece/square tables : white   10, black   -2, total:   12 ");
  EXPECT_EQ(lines[5], "Eg Piece/square tables : white  -24, black  -36, total:   12 ");
  EXPECT_EQ(lines[6], "Mg Mobility            : white   14, black    0, total:   14 ");
  EXPECT_EQ(lines[7], "Eg Mobility            : white   18, black    0, total:   18 ");
  EXPECT_EQ(lines[8], "Pawn structure      : 0 ");
  // rfind with position 0 is a starts-with test; for these three lines only the label is fixed,
  // not the values.
  EXPECT_EQ(lines[9].rfind("Blockages           : ", 0), 0u);
  EXPECT_EQ(lines[10].rfind("Positional themes   : ", 0), 0u);
  EXPECT_EQ(lines[11].rfind("King Shield         : ", 0), 0u);
  EXPECT_EQ(lines[12], "Tempo: 10 ");
  EXPECT_EQ(lines[13].find_first_not_of('-'), std::string::npos);
}

TEST_F(ChessEngineTest, StatisticsAfterABench) {
  chessSetInputSource(std::make_shared<ChessQuietInput>());
  const std::string bench = command("bench 3");
  EXPECT_NE(bench.find("ply      nodes   time score pv"), std::string::npos);
  EXPECT_NE(bench.find("\nNodes:\t"), std::string::npos);
  EXPECT_NE(bench.find(" ms\nNPS:\t"), std::string::npos);
  // Bench plays its move in console mode, as every console search does.
  EXPECT_EQ(position().stm, BLACK);
  EXPECT_EQ(theChessEngine.search.state, CHESS_STATE_IDLE);

  const std::vector<std::string> lines = linesOf(command("stat"));
  ASSERT_EQ(lines.size(), 5u);
  const ChessSearchState& s = theChessEngine.search;
  // Compared with the live counters rather than fixed numbers, so a change in the search's node
  // count does not break the test.
  EXPECT_EQ(lines[1], "Nodes       : " + std::to_string(s.nodes) + " ");
  EXPECT_EQ(lines[2], "Quiesc nodes: " + std::to_string(s.qnodes) + " ");
  // A whole percentage with the fraction dropped: 200 of 300 nodes would print 66. The bench has
  // to run first so that the divisor is not zero.
  EXPECT_EQ(lines[3], "Ratio       : " + std::to_string(s.qnodes * 100 / s.nodes) + " %");
}

TEST_F(ChessEngineTest, StatisticsBeforeAnySearch) {
  // With no nodes the ratio would divide by zero; the command has to print 0 % instead.
  theChessEngine.search.nodes = 0;
  theChessEngine.search.qnodes = 0;
  const std::vector<std::string> lines = linesOf(command("stat"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Ratio       : 0 %");
}

TEST_F(ChessEngineTest, ProtocolSwitches) {
  EXPECT_EQ(command("xboard"), "");
  EXPECT_EQ(chessProtocolMode(), 1);
  ::testing::internal::CaptureStdout();
  // Console start-up puts the mode back to 0, so the 2 expected after "uci" comes from that
  // command alone.
  chessInitConsole();
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(chessProtocolMode(), 0);
  const std::vector<std::string> lines = linesOf(command("uci"));
  EXPECT_EQ(chessProtocolMode(), 2);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "id name Tesmira Chess 1.1");
  EXPECT_EQ(lines[1].rfind("id author ", 0), 0u);
  EXPECT_EQ(lines[2], "option name Hash type spin default 64 min 1 max 1024");
  EXPECT_EQ(lines[3], "uciok");
}

TEST_F(ChessEngineTest, QuitEndsTheProcessWithCodeZero) {
  // The death test runs the command in a child process, so the exit does not end the test run. It
  // bypasses command(), which could not return any output from a process that has ended.
  EXPECT_EXIT(chessParseCommand("quit"), ::testing::ExitedWithCode(0), "");
}

TEST_F(ChessEngineTest, ConsoleBanner) {
  ::testing::internal::CaptureStdout();
  chessInitConsole();
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Tesmira Chess 1.1", 0), 0u);
  EXPECT_NE(out.find("30.12.2014"), std::string::npos);
  const std::string ending = " type 'help' for a list of commands \n\n";
  // Sizes are unsigned, so output shorter than the ending would make the subtraction below wrap
  // round; the assertion stops the test before that.
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}
