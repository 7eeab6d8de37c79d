// The move history columns (notation from the real engines) and the text
// export, read back by Python.

#include "boardgames/screens/MoveHistoryText.h"
#include "engines/checkers/CheckersPosition.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessInput.h"
#include "ofTextConversions.h"
#include "tests/engines/chess/ChessTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using boardgames::MoveHistoryColumns;
using Column = std::vector<std::wstring>;

// Replays move lists through chessHistoryColumns and checkersHistoryColumns and compares the white
// and black columns they return, then has writeHistoryText put such columns into files and checks
// names and contents. The chess engine keeps one global position, which a replay resets and then
// leaves at its last accepted move, so a board check must directly follow the call it is about.
// The fixture starts that engine once for its tests; the checkers and export tests do without the
// fixture. Export tests work in a TempFolder and read the result as raw bytes or through Python.
class ChessHistoryTest : public ::testing::Test {
 protected:
  // The input source and the files folder are set before the engine starts, and this runs once for
  // all tests of the fixture.
  static void SetUpTestSuite() {
    chess::chessSetInputSource(nullptr);
    chess::chessSetFilesFolder(folder().path());
    chess_test::startEngineQuietly();
  }
  // Built on first use and kept until the program ends, so the folder whose path the engine was
  // given outlasts the whole suite.
  static TempFolder& folder() {
    static TempFolder f;
    return f;
  }
};

struct ChessCase {
  const char* name;
  std::vector<std::string> moves;
  Column white, black;
  const char* finalBoard;  // chessBoardToText of the final position, "" to skip
};

// Each list alternates between White and Black. "h5f7" as White's fourth move becomes "4.
// Фh5:f7x": number, piece letter (none for a pawn), a colon for a capture, then + for check or x
// for mate. The en passant capture gets its colon although d6 is empty. For b7a8n the text says Ф
// while the board holds the knight. A refused entry ends the replay: after the second e2e4, d2d4
// would be legal for White but is no longer entered.
TEST_F(ChessHistoryTest, EntriesFollowTheEngineRules) {
  const std::vector<ChessCase> cases = {
      {"quiet moves, piece letters, mate by capture",
       {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
       {L"1. e2-e4", L"2. Фd1-h5", L"3. Сf1-c4", L"4. Фh5:f7x"},
       {L"e7-e5", L"Кb8-c6", L"Кg8-f6"},
       ""},
      {"capture giving check, king move, rook move",
       {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d7d6", "c4f7", "e8e7", "h1g1"},
       {L"1. e2-e4", L"2. Кg1-f3", L"3. Сf1-c4", L"4. Сc4:f7+", L"5. Лh1-g1"},
       {L"e7-e5", L"Кb8-c6", L"d7-d6", L"Крe8-e7"},
       ""},
      {"short castling both sides",
       {"e2e4", "e7e5", "g1f3", "g8f6", "f1c4", "f8c5", "e1g1", "e8g8"},
       {L"1. e2-e4", L"2. Кg1-f3", L"3. Сf1-c4", L"4. 0-0"},
       {L"e7-e5", L"Кg8-f6", L"Сf8-c5", L"0-0"},
       ""},
      {"long castling both sides",
       {"d2d4", "d7d5", "b1c3", "b8c6", "c1f4", "c8f5", "d1d2", "d8d7", "e1c1", "e8c8"},
       {L"1. d2-d4", L"2. Кb1-c3", L"3. Сc1-f4", L"4. Фd1-d2", L"5. 0-0-0"},
       {L"d7-d5", L"Кb8-c6", L"Сc8-f5", L"Фd8-d7", L"0-0-0"},
       ""},
      {"en passant is a capture",
       {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"},
       {L"1. e2-e4", L"2. e4-e5", L"3. e5:d6"},
       {L"a7-a6", L"d7-d5"},
       "rnbqkbnr"
       ".pp.pppp"
       "p..P...."
       "........"
       "........"
       "........"
       "PPPP.PPP"
       "RNBQKBNR"},
      {"promotion is marked with the queen letter whatever the piece",
       {"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6", "b7a8n"},
       {L"1. a2-a4", L"2. a4:b5", L"3. b5:a6", L"4. a6:b7", L"5. b7:a8Ф"},
       {L"b7-b5", L"a7-a6", L"Сc8-b7", L"Кb8-c6"},
       "N..qkbnr"
       "..pppppp"
       "..n....."
       "........"
       "........"
       "........"
       ".PPPPPPP"
       "RNBQKBNR"},
      {"an illegal move ends the replay", {"e2e4", "e7e5", "e2e4", "d2d4"}, {L"1. e2-e4"}, {L"e7-e5"}, ""},
      {"console commands never reach the engine",
       {"e2e4", "quit", "d2d4"},
       {L"1. e2-e4"},
       {},
       "rnbqkbnr"
       "pppppppp"
       "........"
       "........"
       "....P..."
       "........"
       "PPPP.PPP"
       "RNBQKBNR"},
      {"perft and text after a move are refused", {"perft 9", "e2e4"}, {}, {}, ""},
      {"no moves",
       {},
       {},
       {},
       "rnbqkbnr"
       "pppppppp"
       "........"
       "........"
       "........"
       "........"
       "PPPPPPPP"
       "RNBQKBNR"},
  };
  for (const ChessCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The call also plays the moves on the global engine, and the board text below reads what it
    // left there.
    const MoveHistoryColumns columns = boardgames::chessHistoryColumns(c.moves);
    EXPECT_EQ(columns.white, c.white);
    EXPECT_EQ(columns.black, c.black);
    if (*c.finalBoard) {
      EXPECT_EQ(chess::chessBoardToText(false), c.finalBoard);
    }
  }
}

TEST_F(ChessHistoryTest, EngineIsLeftAtTheFinalPositionWithTheRightSideToMove) {
  boardgames::chessHistoryColumns({"g1f3", "g8f6", "b1c3"});
  EXPECT_EQ(chess::chessSideToMove(), chess::BLACK);
  EXPECT_EQ(chess::chessBoardToText(false),
            "rnbqkb.r"
            "pppppppp"
            ".....n.."
            "........"
            "........"
            "..N..N.."
            "PPPPPPPP"
            "R.BQKB.R");
  // A new replay starts from the start position again, not from there.
  const MoveHistoryColumns again = boardgames::chessHistoryColumns({"e2e4"});
  // The number is 1 again. A replay that went on from the earlier three moves would have White to
  // move after this one; from the start position it is Black.
  EXPECT_EQ(again.white, Column{L"1. e2-e4"});
  EXPECT_EQ(chess::chessSideToMove(), chess::BLACK);
}

// Entries at even indices go to White, the others to Black. "c3:e5:g7" has exactly eight
// characters and stays whole, "e1:c3:a5:c7:e5" is cut to "e1:c3:a5...", and the move number is not
// counted. "abcdefghi" shows that a text need not be a legal move to be entered.
TEST(CheckersHistory, EntriesAreTheMoveTextsCutAfterEightCharacters) {
  const std::vector<std::string> moves = {"c3d4", "f6e5",     "d4f6",  "g7e5",           "a3b4",
                                          "b6a5", "c3:e5:g7", "h8:f6", "e1:c3:a5:c7:e5", "abcdefghi"};
  boardgames::checkersSetPosition("........................bbbbbbbbw");  // away from the start
  const MoveHistoryColumns columns = boardgames::checkersHistoryColumns(moves);
  EXPECT_EQ(columns.white, (Column{L"1. c3d4", L"2. d4f6", L"3. a3b4", L"4. c3:e5:g7", L"5. e1:c3:a5..."}));
  EXPECT_EQ(columns.black, (Column{L"f6e5", L"g7e5", L"b6a5", L"h8:f6", L"abcdefgh..."}));
  EXPECT_EQ(boardgames::checkersGetPosition(), [] {
    boardgames::checkersSetStartPosition();
    return boardgames::checkersGetPosition();
  }());
}

// --- Export -----------------------------------------------------------------

// Python reads the file: strict UTF-8, no byte-order mark, every line end
// "\r\n" (no lone "\n" or "\r"), the columns cut at the black head's position.
// Output: "bom=<0|1> lone=<n> terminated=<0|1>", then "<white>\t<black>" per
// line after the head (the white entry with its padding stripped).
std::string pythonReading(const std::string& file) {
  // A byte that is not valid UTF-8 makes decode raise. The width is an index into the decoded
  // text, so a Cyrillic letter counts as one although it takes two bytes.
  static const char* kProgram =
      "import sys\n"
      "data = open(sys.argv[1], 'rb').read()\n"
      "bom = data.startswith(b'\\xef\\xbb\\xbf')\n"
      "text = data.decode('utf-8')\n"
      "lone = text.replace('\\r\\n', '').count('\\n') + text.replace('\\r\\n', '').count('\\r')\n"
      "lines = text.split('\\r\\n')\n"
      "terminated = lines[-1] == ''\n"
      "if terminated: lines = lines[:-1]\n"
      "width = lines[0].index('Черные - ')\n"
      "out = ['bom=%d lone=%d terminated=%d' % (bom, lone, terminated), 'head=' + lines[0]]\n"
      "for line in lines[1:]:\n"
      "    out.append(line[:width].rstrip(' ') + '\\t' + line[width:])\n"
      "sys.stdout.buffer.write(('\\n'.join(out) + '\\n').encode('utf-8'))\n";
  TempFolder scriptFolder;
  const std::string script = scriptFolder.write("read_history.py", kProgram);
  // The 2>&1 brings a Python traceback into the returned text, where it shows up in the failed
  // comparison. The quotes keep paths with spaces whole.
  const std::string command = "/usr/bin/python3 '" + script + "' '" + file + "' 2>&1";
  std::string output;
  // If the pipe cannot be opened the result is empty, which equals none of the expected readings.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// A move line gets its CR LF after black's entry, so three white entries against two black ones
// leave the last line open, while equal columns end closed. Without moves the head still ends with
// CR LF. With its padding stripped, the open line reads as "3. Сf1-c4", a tab and nothing.
TEST(HistoryExport, PythonReadsTheColumnsBack) {
  struct Case {
    const char* name;
    MoveHistoryColumns columns;
    const char* expected;  // Python's reading
  };
  const std::vector<Case> cases = {
      {"one more white move: the last line is white only, unterminated",
       {{L"1. e2-e4", L"2. Фd1-h5", L"3. Сf1-c4"}, {L"e7-e5", L"Кb8-c6"}},
       "bom=0 lone=0 terminated=0\n"
       "head=Белые - Аня            Черные - Компьютер\n"
       "1. e2-e4\te7-e5\n"
       "2. Фd1-h5\tКb8-c6\n"
       "3. Сf1-c4\t\n"},
      {"equal columns: every line ends with CR LF",
       {{L"1. e2-e4", L"2. Кg1-f3"}, {L"e7-e5", L"0-0-0"}},
       "bom=0 lone=0 terminated=1\n"
       "head=Белые - Аня            Черные - Компьютер\n"
       "1. e2-e4\te7-e5\n"
       "2. Кg1-f3\t0-0-0\n"},
      {"no moves: the head line alone",
       {},
       "bom=0 lone=0 terminated=1\nhead=Белые - Аня            Черные - Компьютер\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_TRUE(boardgames::writeHistoryText(utf8ToWide(folder.file("партия.txt")), L"Аня", L"Компьютер", c.columns));
    EXPECT_EQ(pythonReading(folder.file("партия.txt")), c.expected);
  }
}

TEST(HistoryExport, WhiteEntriesArePaddedToTheColumnAndNeverBelowZero) {
  TempFolder folder;
  // White head "Белые - " (8 characters) + 12: column width 20. The second
  // entry is longer than the column, so its padding would be negative.
  const std::wstring longEntry = L"12. e1:c3:a5:c7:e5:g3:h4";
  // 24 characters against a width of 20 give a padding of -4, which must count as none: black's
  // entry follows directly.
  ASSERT_GT(longEntry.size(), 20u);
  ASSERT_TRUE(boardgames::writeHistoryText(utf8ToWide(folder.file("g.txt")), L"", L"Б",
                                           {{L"1. c3d4", longEntry}, {L"f6e5", L"h8g7"}}));
  const std::string bytes = readWholeFile(folder.file("g.txt"));
  // "1. c3d4" has 7 characters, so 13 spaces follow it.
  const std::string expected = "Белые - " + std::string(12, ' ') + "Черные - Б\r\n" + "1. c3d4" +
                               std::string(20 - 7, ' ') + "f6e5\r\n" + wideToUtf8(longEntry) + "h8g7\r\n";
  EXPECT_EQ(bytes, expected);
}

// The suffix is added unless the name already ends in .txt, and case matters: "game.TXT" becomes
// "game.TXT.txt". In "notes.txt.bak" the .txt is not at the end, so another one is added.
TEST(HistoryExport, TheTxtRuleNamesTheFile) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  const std::vector<Case> cases = {
      {"game", "game.txt"},     {"game.txt", "game.txt"}, {"game.TXT", "game.TXT.txt"},
      {"g", "g.txt"},           {".txt", ".txt"},         {"notes.txt.bak", "notes.txt.bak.txt"},
      {"партия", "партия.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    TempFolder folder;
    ASSERT_TRUE(boardgames::writeHistoryText(utf8ToWide(folder.file(c.chosen)), L"W", L"B", {{L"1. e2-e4"}, {}}));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename().string());
    // Comparing the whole listing also shows that nothing else was created, which needs a fresh
    // folder for each case.
    EXPECT_EQ(names, std::vector<std::string>{c.written});
  }
}

TEST(HistoryExport, ACancelledDialogOrAnUnwritablePathWritesNothing) {
  TempFolder folder;
  // The name already ends in .txt, so the export aims at this very folder and cannot open it as a
  // file.
  std::filesystem::create_directories(folder.file("folder.txt"));
  // The working folder belongs to the whole process, so it is put back below before later tests
  // run.
  const std::string current = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.path());  // where a file named ".txt" would land
  const bool cancelled = boardgames::writeHistoryText(L"", L"W", L"B", {{L"1. e2-e4"}, {}});
  const bool missingFolder =
      boardgames::writeHistoryText(utf8ToWide(folder.file("absent/x.txt")), L"W", L"B", {{L"1. e2-e4"}, {}});
  const bool ontoAFolder =
      boardgames::writeHistoryText(utf8ToWide(folder.file("folder.txt")), L"W", L"B", {{L"1. e2-e4"}, {}});
  std::filesystem::current_path(current);
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(missingFolder);
  EXPECT_FALSE(ontoAFolder);
  // The recursive walk would also find a newly made "absent" folder or a file inside folder.txt.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"folder.txt"});
}

TEST(HistoryExport, AnExistingFileIsReplaced) {
  TempFolder folder;
  // Far longer than the new text, so leftovers of a file that was not truncated would show.
  folder.write("old.txt", std::string(5000, 'x'));
  ASSERT_TRUE(boardgames::writeHistoryText(utf8ToWide(folder.file("old.txt")), L"W", L"B", {{L"1. e2-e4"}, {}}));
  // The width is 8 + 1 + 12 = 21; less the 8 characters of "1. e2-e4" that gives 13 spaces.
  EXPECT_EQ(readWholeFile(folder.file("old.txt")),
            "Белые - W            Черные - B\r\n1. e2-e4" + std::string(13, ' '));
}

}  // namespace
