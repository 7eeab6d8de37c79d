#pragma once
// The chess engine's own files of the sample installation. The engine reads
// them from the program's folder, the folder that holds the data folder (not
// from the data folder itself), at every start of the chess screen:
//   "chess_engine.ini"  every evaluation setting the engine reads, one
//                       "KEY value" line each at the engine's built-in value,
//                       so a teacher sees what can be tuned;
//   "chess_book.txt"    an opening book of a few dozen common openings, one
//                       game from the start position a line in coordinate
//                       moves of four characters and one separator, each
//                       opening named on a ';' comment line before it.

#include <string>

namespace boardcontent {

std::string chessEngineSettingsText();
std::string chessOpeningBookText();

// Writes both files into `programFolder` (created when missing).
void writeChessEngineFiles(const std::string& programFolder);

// The program's folder for a data folder: the folder that holds it ("." for
// a data folder given without a parent).
std::string programFolderOf(const std::string& dataFolder);

}  // namespace boardcontent
