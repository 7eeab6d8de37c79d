#pragma once
// The position as text.
//
// Position text (33 characters): for squares 0 (b8) to 31 (g1) 'b' black man,
// 'w' white man, 'B' black king, 'W' white king or '.' empty; then the side
// to move, 'w' or 'W' for White and anything else for Black.
//
// Board text (64 characters, rank 8 first, files a to h): 'C' white man,
// 'K' white king, 'c' black man, 'k' black king, '.' for every other square.

#include <string>

namespace boardgames {

extern const char* const kCheckersStartPosition;

// Sets the board from a position text. An unknown square character shows the
// message box "Unknown symbol in position string" with the text and stops
// reading: the squares set so far stay, the side to move does not change.
void checkersSetPosition(const std::string& text);

void checkersSetStartPosition();

// True for a text checkersSetPosition reads whole: 33 characters of which the
// first 32 are square characters.
bool checkersIsPositionText(const std::string& text);

std::string checkersGetPosition();

// The board on standard output, for the console log.
void checkersPrintBoard();

}  // namespace boardgames
