#pragma once

// Shared set-up for the chess engine tests: the engine started as the chess
// screen starts it, with small tables, an empty files folder, no input
// channel and the real clock unless a test says otherwise.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace chess_test {

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tesmira_chess_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << content;
  }

 private:
  std::filesystem::path path_;
};

// Compares every field of two positions, and the repetition keys up to the
// current index (entries above it are scratch).
inline ::testing::AssertionResult samePosition(const chess::ChessPosition& a, const chess::ChessPosition& b) {
  auto differs = [](const char* field) { return ::testing::AssertionFailure() << "differs in " << field; };
  if (std::memcmp(a.pieces, b.pieces, sizeof(a.pieces)) != 0) return differs("pieces");
  if (std::memcmp(a.colors, b.colors, sizeof(a.colors)) != 0) return differs("colors");
  if (a.stm != b.stm) return differs("stm");
  if (a.castle != b.castle) return differs("castle");
  if (a.ep != b.ep) return differs("ep");
  if (a.ply != b.ply) return differs("ply");
  if (a.hash != b.hash) return differs("hash");
  if (a.phash != b.phash) return differs("phash");
  if (a.repIndex != b.repIndex) return differs("repIndex");
  for (int i = 0; i <= a.repIndex && i < chess::CHESS_REP_STACK; ++i)
    if (a.repStack[i] != b.repStack[i]) return differs("repStack");
  if (std::memcmp(a.kingLoc, b.kingLoc, sizeof(a.kingLoc)) != 0) return differs("kingLoc");
  if (std::memcmp(a.pcsqMg, b.pcsqMg, sizeof(a.pcsqMg)) != 0) return differs("pcsqMg");
  if (std::memcmp(a.pcsqEg, b.pcsqEg, sizeof(a.pcsqEg)) != 0) return differs("pcsqEg");
  if (std::memcmp(a.pieceMaterial, b.pieceMaterial, sizeof(a.pieceMaterial)) != 0) return differs("pieceMaterial");
  if (std::memcmp(a.pawnMaterial, b.pawnMaterial, sizeof(a.pawnMaterial)) != 0) return differs("pawnMaterial");
  if (std::memcmp(a.pieceCount, b.pieceCount, sizeof(a.pieceCount)) != 0) return differs("pieceCount");
  return ::testing::AssertionSuccess();
}

// FEN of the engine position, written here from the board independently of the engine.
inline std::string fenOf(const chess::ChessPosition& p) {
  static const char kWhite[] = "KQRBNP";
  static const char kBlack[] = "kqrbnp";
  std::string fen;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int sq = rank * 16 + file;
      if (p.pieces[sq] == chess::EMPTY) {
        ++empty;
        continue;
      }
      if (empty) fen += std::to_string(empty);
      empty = 0;
      fen += p.colors[sq] == chess::WHITE ? kWhite[p.pieces[sq]] : kBlack[p.pieces[sq]];
    }
    if (empty) fen += std::to_string(empty);
    if (rank) fen += '/';
  }
  fen += p.stm == chess::WHITE ? " w " : " b ";
  std::string castling;
  if (p.castle & 1) castling += 'K';
  if (p.castle & 2) castling += 'Q';
  if (p.castle & 4) castling += 'k';
  if (p.castle & 8) castling += 'q';
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  fen += p.ep == -1 ? "-" : chess::chessSquareText(p.ep);
  fen += ' ' + std::to_string(p.ply) + " 1";
  return fen;
}

// A clock that only moves when told to.
struct ManualClock {
  uint64_t now = 1000000;
  std::function<uint64_t()> function() {
    return [this] { return now; };
  }
};

// The engine's start-up as the chess screen runs it, with small hash tables
// (tests need no 64 MiB); what the engine prints while starting is
// swallowed. The start position is set.
inline void startEngineQuietly() {
  ::testing::internal::CaptureStdout();
  chess::chessInitConsole();
  chess::chessInitEngine();
  chess::chessInitZobrist();
  chess::chessAllocHashTable(uint64_t(1) << 20);
  chess::chessAllocHashTable2(uint64_t(1) << 16);
  chess::chessAllocHashTable3(uint64_t(1) << 18);
  chess::chessSetFen(chess::CHESS_START_FEN);
  ::testing::internal::GetCapturedStdout();
}

class ChessEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chess::chessSetInputSource(std::make_shared<chess::ChessNoInputChannel>());
    chess::chessSetClock(nullptr);
    chess::chessSeedRandom(1);
    chess::chessSetFilesFolder(folder.path());
    startEngineQuietly();
    // Killers and the best move persist between searches; start clean.
    chess::theChessEngine.search = chess::ChessSearchState();
  }

  void TearDown() override {
    chess::chessSetInputSource(nullptr);
    chess::chessSetClock(nullptr);
    chess::chessSetFilesFolder("");
  }

  // Runs a console command and returns what it printed.
  static std::string command(const std::string& line) {
    ::testing::internal::CaptureStdout();
    chess::chessParseCommand(line);
    return ::testing::internal::GetCapturedStdout();
  }

  static const chess::ChessPosition& position() { return chess::theChessEngine.pos; }

  ScratchFolder folder;
};

}  // namespace chess_test
