/*
 * Turns two constant tables into the text of the settings file and of the opening book, and writes
 * both. The text builders only concatenate, so they touch no disk and give the same text on each
 * call. writeChessEngineFiles makes the folder first and then hands each text to writeFile, which
 * throws when the stream fails, so a failure on the settings stops the book from being written.
 * programFolderOf works on the path text alone and yields the folder to pass to
 * writeChessEngineFiles.
 */
#include "tools/boardgames/ChessEngineContent.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace boardcontent {

namespace {

// The engine's settings in the order it compares their keys, at its
// built-in values.
const std::pair<const char*, int> kSettings[] = {
    {"PAWN_VALUE", 100},
    {"KNIGHT_VALUE", 325},
    {"BISHOP_VALUE", 335},
    {"ROOK_VALUE", 500},
    {"QUEEN_VALUE", 975},
    {"BISHOP_PAIR", 30},
    {"PENALTY_KNIGHT_PAIR", 8},
    {"PENALTY_ROOK_PAIR", 16},
    {"SHIELD_1", 10},
    {"SHIELD_2", 5},
    {"PENALTY_NO_SHIELD", 10},
    {"PENALTY_BISHOP_TRAPPED_A7", 150},
    {"PENALTY_BISHOP_TRAPPED_A6", 50},
    {"PENALTY_KNIGHT_TRAPPED_A8", 150},
    {"PENALTY_KNIGHT_TRAPPED_A7", 100},
    {"PENALTY_KING_BLOCKS_ROOK", 24},
    {"PENALTY_BLOCKED_CENTRAL_PAWN", 24},
    {"PENALTY_KNIGHT_BLOCKS_C", 5},
    {"PENALTY_NO_FIANCHETTO", 4},
    {"ROOK_OPEN", 10},
    {"ROOK_HALF_OPEN", 5},
    {"FIANCHETTO", 4},
    {"RETURNING_BISHOP", 20},
    {"TEMPO", 10},
    {"ENDGAME_MATERIAL", 1300},
};

// Both strings go into the book unchecked, name after "; " and moves on the line below it, so
// neither may hold a line break.
struct Opening {
  const char* name;
  // Four characters a move, from-square then to-square, with one space between moves; castling is
  // written as the king's step, as in "e1g1".
  const char* moves;
};

// Common openings, each a main line of ten to twenty moves.
const Opening kOpenings[] = {
    {"Italian game", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4 c3d4 c5b4 b1c3"},
    {"Two knights defence, quiet line", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 f8e7 e1g1 e8g8"},
    {"Evans gambit", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 b2b4 c5b4 c2c3 b4a5 d2d4 e5d4 e1g1 g8e7"},
    {"Spanish game, Berlin defence", "e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 e1g1 f6e4 f1e1 e4d6 f3e5 f8e7 b5f1 c6e5 e1e5 e8g8"},
    {"Spanish game, exchange variation", "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1 f7f6 d2d4 c8g4"},
    {"Scotch game", "e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 f8c5 c1e3 d8f6 c2c3 g8e7 f1c4"},
    {"Scotch four knights",
     "e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 d2d4 e5d4 f3d4 f8b4 d4c6 b7c6 f1d3 d7d5 e4d5 c6d5 e1g1 e8g8"},
    {"Petrov defence", "e2e4 e7e5 g1f3 g8f6 d2d4 f6e4 f1d3 d7d5 f3e5 b8d7 e5d7 c8d7 e1g1 f8d6"},
    {"Sicilian defence, Najdorf variation",
     "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f1e2 e7e5 d4b3 f8e7 e1g1 e8g8"},
    {"Sicilian defence, dragon variation",
     "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 f1e2 f8g7 e1g1 e8g8 c1e3 b8c6"},
    {"Sicilian defence, accelerated dragon", "e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g7g6 b1c3 f8g7 c1e3 g8f6 f1c4 e8g8"},
    {"Sicilian defence, Taimanov variation", "e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 b8c6 b1c3 d8c7 f1e2 a7a6 e1g1 g8f6"},
    {"Sicilian defence, Kan variation", "e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6 b1c3 d8c7 f1d3 g8f6 e1g1"},
    {"Sicilian defence, Alapin variation", "e2e4 c7c5 c2c3 d7d5 e4d5 d8d5 d2d4 g8f6 g1f3 e7e6 f1d3 b8c6 e1g1"},
    {"French defence, Rubinstein variation", "e2e4 e7e6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 g1f3 g8f6 e4f6 d7f6 f1d3 c7c5"},
    {"Caro-Kann defence, Karpov variation", "e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 g1f3 g8f6 e4f6 d7f6 f1c4 c8f5"},
    {"Queen's gambit declined", "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8 g1f3 b8d7 a1c1 c7c6"},
    {"Queen's gambit declined, exchange variation",
     "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c4d5 e6d5 c1g5 c7c6 e2e3 f8e7 f1d3 b8d7 d1c2 e8g8"},
    {"Queen's gambit accepted", "d2d4 d7d5 c2c4 d5c4 g1f3 g8f6 e2e3 e7e6 f1c4 c7c5 e1g1 a7a6"},
    {"Slav defence", "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4 a2a4 c8f5 e2e3 e7e6 f1c4 f8b4 e1g1 e8g8"},
    {"Semi-Slav defence, Meran variation",
     "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 e2e3 b8d7 f1d3 d5c4 d3c4 b7b5 c4d3"},
    {"Nimzo-Indian defence", "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 d1c2 e8g8 a2a3 b4c3 c2c3 b7b6 c1g5 c8b7"},
    {"Queen's Indian defence", "d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 g2g3 c8b7 f1g2 f8e7 e1g1 e8g8 b1c3 f6e4"},
    {"King's Indian defence, classical variation",
     "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 e8g8 f1e2 e7e5 e1g1 b8c6 d4d5 c6e7"},
    {"Gruenfeld defence, exchange variation",
     "d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c4d5 f6d5 e2e4 d5c3 b2c3 f8g7 f1c4 c7c5 g1e2 b8c6"},
    {"Modern Benoni", "d2d4 g8f6 c2c4 c7c5 d4d5 e7e6 b1c3 e6d5 c4d5 d7d6 e2e4 g7g6 g1f3 f8g7 f1e2 e8g8"},
    {"Catalan opening", "d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 f1g2 f8e7 g1f3 e8g8 e1g1 d5c4 d1c2 a7a6 c2c4 b7b5 c4c2 c8b7"},
    {"Dutch defence, Leningrad variation", "d2d4 f7f5 g2g3 g8f6 f1g2 g7g6 g1f3 f8g7 e1g1 e8g8 c2c4 d7d6 b1c3"},
    {"London system", "d2d4 d7d5 g1f3 g8f6 c1f4 e7e6 e2e3 c7c5 c2c3 b8c6 b1d2 f8d6 f4g3 e8g8 f1d3"},
    {"Colle system", "d2d4 d7d5 g1f3 g8f6 e2e3 e7e6 f1d3 c7c5 c2c3 b8c6 b1d2 f8d6 e1g1 e8g8"},
    {"Trompowsky attack", "d2d4 g8f6 c1g5 f6e4 g5f4 c7c5 f2f3 d8a5 c2c3 e4f6 d4d5 d7d6 e2e4"},
    {"Budapest gambit",
     "d2d4 g8f6 c2c4 e7e5 d4e5 f6g4 c1f4 b8c6 g1f3 f8b4 b1d2 d8e7 a2a3 g4e5 f3e5 c6e5 e2e3 b4d2 d1d2"},
    {"English opening, symmetrical variation",
     "c2c4 c7c5 b1c3 b8c6 g2g3 g7g6 f1g2 f8g7 g1f3 g8f6 e1g1 e8g8 d2d4 c5d4 f3d4"},
    {"English opening, reversed Sicilian", "c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 g2g3 d7d5 c4d5 f6d5 f1g2 d5b6 e1g1 f8e7"},
    {"Reti opening", "g1f3 d7d5 c2c4 e7e6 g2g3 g8f6 f1g2 f8e7 e1g1 e8g8 b2b3 c7c5 c1b2 b8c6"},
    {"Bird opening", "f2f4 d7d5 g1f3 g8f6 e2e3 g7g6 f1e2 f8g7 e1g1 e8g8 d2d3 c7c5"},
};

// Binary mode keeps each "\n" as one byte on every platform, and trunc drops what an earlier run
// left in the file.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open leaves the stream in the failed state as well, so this one test after the write
  // covers both.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string chessEngineSettingsText() {
  std::string text =
      "; The chess engine's evaluation settings, read at every start of the chess screen.\n"
      "; One setting a line: its key, a space and a whole number (centipawns).\n"
      "; These are the engine's own values; a line taken away keeps its value.\n";
  // The std::string around key is needed, as two plain char pointers cannot be added; the first
  // entry gives "PAWN_VALUE 100".
  for (const auto& [key, value] : kSettings) text += std::string(key) + " " + std::to_string(value) + "\n";
  return text;
}

std::string chessOpeningBookText() {
  std::string text =
      "; Opening book: one game from the start position a line, in moves from square to square\n"
      "; separated by single spaces (a '-' after a move instead marks it as one to avoid).\n";
  // Two lines for each opening, such as "; Bird opening" and below it "f2f4 d7d5 g1f3 ..."; the
  // ';' marks the name as a comment rather than moves.
  for (const Opening& opening : kOpenings) text += std::string("; ") + opening.name + "\n" + opening.moves + "\n";
  return text;
}

void writeChessEngineFiles(const std::string& programFolder) {
  const std::filesystem::path folder(programFolder);
  // Needed before the writes, since an ofstream creates a file but not its folder; a folder that
  // exists already is no error.
  std::filesystem::create_directories(folder);
  writeFile(folder / "chess_engine.ini", chessEngineSettingsText());
  writeFile(folder / "chess_book.txt", chessOpeningBookText());
}

// Looks at the path text only, so the folder need not exist. "x/data" and "x/data/" both give "x",
// while "data" has an empty parent and gives ".".
std::string programFolderOf(const std::string& dataFolder) {
  std::filesystem::path data(dataFolder);
  // A trailing separator leaves the path without a filename, and its parent_path would then be the
  // data folder itself. The comparison with parent_path ends the loop at a root such as "/", which
  // is its own parent.
  while (!data.empty() && !data.has_filename() && data != data.parent_path())
    data = data.parent_path();  // "x/data/" -> "x/data"
  const std::filesystem::path parent = data.parent_path();
  // An empty string would not name a folder, so the working folder is spelled out.
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace boardcontent
