// The settings file "chess_engine.ini", the built-in book and the book file
// "chess_book.txt".

#include "ChessTestSupport.h"

#include "engines/chess/ChessBookLines.h"

#include <map>

using namespace chess;
using chess_test::ChessEngineTest;

namespace {

const ChessEvalSettings& settings() { return theChessEngine.settings; }

// Starts the engine again with the given settings file and returns what it printed.
std::string initWithSettings(const chess_test::ScratchFolder& folder, const std::string& ini) {
  folder.write("chess_engine.ini", ini);
  ::testing::internal::CaptureStdout();
  chessInitEngine();
  return ::testing::internal::GetCapturedStdout();
}

std::string loadBook() {
  ::testing::internal::CaptureStdout();
  chessLoadBookAndStart();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(ChessEngineTest, MissingSettingsFileKeepsTheDefaults) {
  ::testing::internal::CaptureStdout();
  chessInitEngine();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Cannot open chess_engine.ini, default settings will be used \n");
  const ChessEvalSettings defaults;
  EXPECT_EQ(settings().pieceValue[PAWN], 100);
  EXPECT_EQ(settings().pieceValue[BISHOP], 335);
  EXPECT_EQ(settings().endgameMaterial, defaults.endgameMaterial);
}

TEST_F(ChessEngineTest, SettingsLinesChangeTheirOwnValueOnly) {
  struct Case {
    const char* line;
    int ChessEvalSettings::*changed;
    int expected;
  };
  const Case cases[] = {
      {"ROOK_HALF_OPEN 7", &ChessEvalSettings::rookHalfOpen, 7},
      {"ROOK_OPEN 12", &ChessEvalSettings::rookOpen, 12},
      {"PENALTY_ROOK_PAIR 20", &ChessEvalSettings::penaltyRookPair, 20},
      {"PENALTY_KING_BLOCKS_ROOK 30", &ChessEvalSettings::penaltyKingBlocksRook, 30},
      {"PENALTY_KNIGHT_BLOCKS_C 9", &ChessEvalSettings::penaltyKnightBlocksC, 9},
      {"PENALTY_BISHOP_TRAPPED_A6 40", &ChessEvalSettings::penaltyBishopTrappedA6, 40},
      {"SHIELD_2 3", &ChessEvalSettings::shield2, 3},
      {"FIANCHETTO 6", &ChessEvalSettings::fianchetto, 6},
      {"TEMPO -5", &ChessEvalSettings::tempo, -5},
      {"ENDGAME_MATERIAL 1500", &ChessEvalSettings::endgameMaterial, 1500},
  };
  for (const Case& c : cases) {
    initWithSettings(folder, std::string(c.line) + "\n");
    ChessEvalSettings expected;
    expected.*c.changed = c.expected;
    const ChessEvalSettings& actual = settings();
    EXPECT_EQ(std::memcmp(&expected, &actual, sizeof(expected)), 0) << c.line;
  }
}

TEST_F(ChessEngineTest, SettingsPieceValues) {
  EXPECT_EQ(initWithSettings(folder, "; weights\nPAWN_VALUE 90\nQUEEN_VALUE 900\n"), "");
  EXPECT_EQ(settings().pieceValue[PAWN], 90);
  EXPECT_EQ(settings().pieceValue[QUEEN], 900);
  EXPECT_EQ(settings().pieceValue[KNIGHT], 325);
  // The ordering values stay as they are.
  EXPECT_EQ(settings().orderingValue[PAWN], 100);

  // A bishop worth exactly a knight is kept one point ahead.
  initWithSettings(folder, "BISHOP_VALUE 325\n");
  EXPECT_EQ(settings().pieceValue[BISHOP], 326);
  initWithSettings(folder, "KNIGHT_VALUE 300\nBISHOP_VALUE 300\r\n");
  EXPECT_EQ(settings().pieceValue[KNIGHT], 300);
  EXPECT_EQ(settings().pieceValue[BISHOP], 301);

  // New values reach the material sums of the next position.
  initWithSettings(folder, "PAWN_VALUE 90\n");
  chessSetFen(CHESS_START_FEN);
  EXPECT_EQ(position().pawnMaterial[WHITE], 720);
}

TEST_F(ChessEngineTest, SettingsLinesThatDoNotRead) {
  const std::string ini =
      ";PAWN_VALUE 50\n"   // a comment
      "PAWN_VALUE many\n"  // no number: unchanged
      "QUEEN_VALUE\n"
      "UNKNOWN_KEY 5\n"         // no key: ignored
      " ROOK_VALUE 400\n"       // keys must start the line
      "TEMPO 12 extra words\n"  // the number is enough
      "; a very long comment " +
      std::string(400, 'x') +
      " PAWN_VALUE 1\n"
      "BISHOP_PAIR 44";  // the last line may lack its line end
  initWithSettings(folder, ini);
  EXPECT_EQ(settings().pieceValue[PAWN], 100);
  EXPECT_EQ(settings().pieceValue[QUEEN], 975);
  EXPECT_EQ(settings().pieceValue[ROOK], 500);
  EXPECT_EQ(settings().tempo, 12);
  EXPECT_EQ(settings().bishopPair, 44);
}

TEST_F(ChessEngineTest, BuiltinBookHasItsLinesAndLoadsCleanly) {
  ASSERT_EQ(kBuiltinBookLineCount, 91);
  std::map<std::string, int> byFirstMove;
  for (int i = 0; i < kBuiltinBookLineCount; ++i) {
    const std::string line = kBuiltinBookLines[i];
    byFirstMove[line.substr(0, 4)]++;
    const size_t moves = (line.size() + 1) / 5;
    EXPECT_GE(moves, 3u) << line;
    EXPECT_LE(moves, 30u) << line;
  }
  EXPECT_EQ(byFirstMove["e2e4"], 50);
  EXPECT_EQ(byFirstMove["d2d4"], 30);
  EXPECT_EQ(byFirstMove["c2c4"], 8);
  EXPECT_EQ(byFirstMove["g1f3"], 3);

  const std::string out = loadBook();
  // No error lines; only the note that the file is missing.
  EXPECT_EQ(out, "Cannot open chess_book.txt, only small internal book will be used \n");
  const ChessBook& book = theChessEngine.book;
  EXPECT_GT(book.addedMoves, 500);
  EXPECT_EQ(book.addedMoves, book.entryCount());
  // The book leaves the start position set.
  EXPECT_EQ(chessBoardToText(false), "rnbqkbnrpppppppp" + std::string(32, '.') + "PPPPPPPPRNBQKBNR");

  // 1. e4 opens 50 lines: one entry read 50 times.
  chessSetFen(CHESS_START_FEN);
  const int e4 = book.find(position().hash, E2, E4);
  ASSERT_GE(e4, 0);
  EXPECT_EQ(theChessEngine.book.entries()[e4].frequency, 50);

  // "g8f6-" marks the Petroff reply as one to avoid; the line goes on with f3e5.
  chessPlayMoveList("e2e4 e7e5 g1f3");
  const int petroff = book.find(position().hash, G8, F6);
  ASSERT_GE(petroff, 0);
  EXPECT_EQ(book.entries()[petroff].frequency, -1);
  chessPlayMoveList("g8f6");
  EXPECT_GE(book.find(position().hash, F3, E5), 0);

  // "c8b7?" ends its line before the move.
  chessSetFen(CHESS_START_FEN);
  chessPlayMoveList("d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8 g1f3 h7h6 g5h4 b7b6");
  EXPECT_LT(book.find(position().hash, C8, B7), 0);
}

TEST_F(ChessEngineTest, BookFileLinesAndErrors) {
  folder.write("chess_book.txt",
               "; a comment line\n"
               "e2e4 e7e5 g1f3 b8c6\n"
               "e2e4 e7e5 g1f3 g8f6\n"
               "e2e4 e7e5 e1e3 f1a6\n"  // line 4: the king cannot go to e3
               "a2a3-h7h6\n"
               "e2e4 c7c5 zz99 g1f3\n"  // a bad cell ends the line
               "\n");
  const int builtin = [] {
    ::testing::internal::CaptureStdout();
    theChessEngine.book.clear();
    for (int i = 0; i < kBuiltinBookLineCount; ++i) chessLoadBookLine(kBuiltinBookLines[i], 0);
    ::testing::internal::GetCapturedStdout();
    return theChessEngine.book.addedMoves;
  }();
  const std::string out = loadBook();
  EXPECT_EQ(out,
            "book file error in line 4: e2e4 e7e5 e1e3 f1a6\n"
            "Loaded " +
                std::to_string(builtin + 3) + " book moves\n");
  // New: f1a6 (tried from the position before the bad move), a2a3 and h7h6.
  const ChessBook& book = theChessEngine.book;
  chessSetFen(CHESS_START_FEN);
  const int a3 = book.find(position().hash, A2, A3);
  ASSERT_GE(a3, 0);
  EXPECT_EQ(book.entries()[a3].frequency, -1);
  chessPlayMoveList("a2a3");
  EXPECT_GE(book.find(position().hash, H7, H6), 0);
  // Read from the file again, 1. e4 counts 50 + 4.
  chessSetFen(CHESS_START_FEN);
  EXPECT_EQ(book.entries()[book.find(position().hash, E2, E4)].frequency, 54);
}

TEST_F(ChessEngineTest, LongBookLinesStayOneLine) {
  // A knight dance longer than any line buffer: every cell from the start
  // position, and nothing read again as a line of its own.
  std::string line;
  const char* const dance[4] = {"b1c3", "b8c6", "c3b1", "c6b8"};
  for (int i = 0; i < 80; ++i) line += std::string(dance[i % 4]) + " ";
  line += "e2e4";
  folder.write("chess_book.txt", line + "\n");
  const std::string out = loadBook();
  EXPECT_EQ(out.find("error"), std::string::npos) << out;
  // The move after the dance was read from the right position.
  chessSetFen(CHESS_START_FEN);
  EXPECT_GE(theChessEngine.book.find(position().hash, E2, E4), 0);
  for (int i = 0; i < 4; ++i) {
    const ChessMove m = chessParseMove(dance[i]);
    const int entry = theChessEngine.book.find(position().hash, m.from, m.to);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(theChessEngine.book.entries()[entry].frequency, 20) << dance[i];
    chessMakeMove(m);
  }
}
