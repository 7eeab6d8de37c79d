#pragma once

#include <string>

namespace chess {

// Path of one of the engine's files ("chess_engine.ini", "chess_book.txt") in
// the engine's files folder (the current folder unless set otherwise).
std::string chessEngineFilePath(const std::string& name);

}  // namespace chess
