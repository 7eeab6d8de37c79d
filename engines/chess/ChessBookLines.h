#pragma once

#include <string>

namespace chess {

extern const char* const kBuiltinBookLines[];
extern const int kBuiltinBookLineCount;

// Reads one opening line into the book, from the start position; errors
// name `lineNumber` (0 for the built-in lines).
void chessLoadBookLine(const std::string& line, int lineNumber);

// Reads "chess_book.txt"; false when it cannot be opened.
bool chessLoadBookFile();

}  // namespace chess
