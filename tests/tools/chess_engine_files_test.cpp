// The chess engine's settings and opening book as the generator writes them
// for the sample installation: beside the data folder, where the program
// runs and the engine looks, and read by the engine itself without a
// complaint: every settings line sets a value, every book move is legal and
// recorded, and the book adds moves to the engine's small built-in one.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "tests/engines/chess/ChessTestSupport.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"
#include "tools/boardgames/ChessEngineContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kGenerator = fs::path(TESMIRA_BINARY_DIR) / "bin/make-sample-content";

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool sameSettings(const chess::ChessEvalSettings& a, const chess::ChessEvalSettings& b) {
  return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The engine started as the chess screen starts it (small hash tables),
// reading its files from `folder`; what it prints while reading them.
std::string startEngine(const std::string& folder) {
  chess::chessSetFilesFolder(folder);
  chess_test::startEngineQuietly();
  ::testing::internal::CaptureStdout();
  chess::chessInitEngine();
  chess::chessLoadBookAndStart();
  return ::testing::internal::GetCapturedStdout();
}

class ChessEngineFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system(("'" + kGenerator.string() + "' '" + data.string() + "' --games chess >/dev/null").c_str()),
              0);
  }
  void TearDown() override { chess::chessSetFilesFolder(""); }

  TempFolder root;
  fs::path data = fs::path(root.path()) / "data";
};

TEST_F(ChessEngineFiles, LieBesideTheDataFolderWhereTheProgramRuns) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(root.path()) / "chess_engine.ini"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(root.path()) / "chess_book.txt"));
  EXPECT_FALSE(fs::exists(data / "chess_engine.ini"));
  EXPECT_FALSE(fs::exists(data / "chess_book.txt"));
  // The program's folder of a data folder, however it is written.
  EXPECT_EQ(boardcontent::programFolderOf("/opt/tesmira/data"), "/opt/tesmira");
  EXPECT_EQ(boardcontent::programFolderOf("/opt/tesmira/data/"), "/opt/tesmira");
  EXPECT_EQ(boardcontent::programFolderOf("data"), ".");
  EXPECT_EQ(boardcontent::programFolderOf("/"), "/");
}

TEST_F(ChessEngineFiles, TheEngineReadsEverySettingsLine) {
  const std::string said = startEngine(root.path());
  EXPECT_EQ(said.find("Cannot open chess_engine.ini"), std::string::npos) << said;
  // The written values are the engine's own.
  chess::ChessEvalSettings defaults;
  defaults.separateBishopFromKnight();
  EXPECT_TRUE(sameSettings(chess::theChessEngine.settings, defaults));
  // Every line that is not a comment names a setting the engine takes: the
  // line with its number raised by one changes the settings read.
  std::set<std::string> keys;
  for (const std::string& line : linesOf(fs::path(root.path()) / "chess_engine.ini")) {
    if (line.empty() || line[0] == ';') continue;
    std::istringstream words(line);
    std::string key;
    int value = 0;
    ASSERT_TRUE(words >> key >> value) << line;
    EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
    chess::ChessEvalSettings read;
    read.readLine((key + " " + std::to_string(value + 1)).c_str());
    EXPECT_FALSE(sameSettings(read, chess::ChessEvalSettings())) << "not read: " << line;
  }
  EXPECT_EQ(keys.size(), 25u);
}

TEST_F(ChessEngineFiles, TheEngineLoadsEveryBookMove) {
  TempFolder empty;
  const std::string builtinOnly = startEngine(empty.path());
  EXPECT_NE(builtinOnly.find("Cannot open chess_book.txt"), std::string::npos);
  const int builtinMoves = chess::theChessEngine.book.addedMoves;

  const std::string said = startEngine(root.path());
  EXPECT_EQ(said.find("Cannot open chess_book.txt"), std::string::npos) << said;
  EXPECT_EQ(said.find("book file error"), std::string::npos) << said;
  const int allMoves = chess::theChessEngine.book.addedMoves;
  EXPECT_NE(said.find("Loaded " + std::to_string(allMoves) + " book moves\n"), std::string::npos) << said;

  // A few dozen openings; each is replayed from the start position and every
  // one of its moves is in the book.
  int openings = 0;
  for (const std::string& line : linesOf(fs::path(root.path()) / "chess_book.txt")) {
    if (line.empty() || line[0] == ';') continue;
    ++openings;
    SCOPED_TRACE(line);
    ASSERT_NE(chess::chessSetFen(chess::CHESS_START_FEN), 0);
    std::istringstream moves(line);
    int count = 0;
    for (std::string text; moves >> text; ++count) {
      ASSERT_EQ(text.size(), 4u) << text;
      const chess::ChessMove move = chess::chessParseMove(text);
      EXPECT_GE(chess::theChessEngine.book.find(chess::theChessEngine.pos.hash, move.from, move.to), 0) << text;
      chess::chessMakeMove(move);
    }
    EXPECT_GE(count, 10);
  }
  EXPECT_GE(openings, 30);
  // The file brings moves of its own beyond the built-in book.
  EXPECT_GE(allMoves - builtinMoves, 100) << builtinMoves << " built in, " << allMoves << " in all";
}

}  // namespace
