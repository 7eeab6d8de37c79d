#pragma once
// The move history of a finished board game as two columns of text, and its
// export to a text file.
//
// The columns are what both history panels of a screen show: entry i of
// `white` is move i + 1 of the side that moved first, entry i of `black` the
// answer to it. Moves come in as the engines spell them ("e2e4", "e7e8q";
// checkers "c3d4" or a chain "c3:e5:c7").
//
// Chess entries are written from the real engine: the moves are replayed from
// the start position, each parsed on the position before it, so the piece,
// capture, castling, promotion and check marks come from the engine's own
// rules. Replay stops at the first text that is not a legal move there, so
// the columns never show a move the board did not make.

#include <string>
#include <vector>

namespace boardgames {

struct MoveHistoryColumns {
  std::vector<std::wstring> white, black;
};

// Chess: the process-wide engine is reset ("new") and each move parsed and
// played on it, which leaves the engine at the final position. Entries:
// "1. e2-e4", "Кg1-f3", "Сc4:f7+" (capture giving check), "Фh5:f7x"
// (checkmate), "0-0", "0-0-0", and a promotion marked "Ф" whatever piece the
// pawn becomes. Each entry is printed to the console. The caller makes sure
// no search runs on the engine meanwhile.
MoveHistoryColumns chessHistoryColumns(const std::vector<std::string>& moves);

// Checkers: the engine is set to its start position first (and left there);
// each entry is the move text, or its first 8 characters followed by "..."
// when longer than 8. White entries carry the move number ("1. c3d4").
MoveHistoryColumns checkersHistoryColumns(const std::vector<std::string>& moves);

// Writes the history as text: a head line "Белые - <white>", 12 blanks,
// "Черные - <black>", then one line per white entry padded to the column
// width (the white head's length + 12; padding never negative) followed by
// the black entry. A path shorter than 4 characters or not ending in ".txt"
// gets ".txt" appended. UTF-8 without a byte-order mark, lines ended by
// "\r\n"; a last line holding only a white entry has no line end.
// An empty path (a cancelled dialog) writes nothing and answers false; false
// also when the file cannot be opened or written.
bool writeHistoryText(const std::wstring& path, const std::wstring& whiteName, const std::wstring& blackName,
                      const MoveHistoryColumns& columns);

}  // namespace boardgames
