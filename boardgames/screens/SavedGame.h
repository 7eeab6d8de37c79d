#pragma once
// The interrupted game a board screen keeps in the working folder
// ("chess_saved_game.xml", "checkers_saved_game.xml"): root element
// `chess_game` (both games), one `move` per move in playing order, the two
// names (UTF-8), the options as 0 or 1, the clocks' remaining seconds, the
// time mode and the computer's level.
//
// The file is outside input: reading clamps the time mode (0..3) and the
// level (0..maxLevel), keeps clocks at 0 or above, shortens names to what a
// name box holds, and leaves the moves as text for the session to check
// against the game's move form before any engine sees them.

#include <optional>
#include <string>
#include <vector>

namespace boardgames {

struct SavedGame {
  std::vector<std::string> moves;
  std::wstring player1, player2;
  bool onePlayer = false;
  bool player1Black = false;
  bool verticalMode = false;
  bool gameOnTime = false;
  bool boardRotationMode = true;
  // Remaining seconds; a missing element is no value (0 is a value).
  std::optional<int> player1Time, player2Time;
  int timeMode = 0;
  int aiLevel = 0;
};

// Writes the file (replacing an earlier one): the clocks and the time mode
// only for a game on time (player 2's only with two players; a clock without
// a value is left out, so it reads back as none), the level only with one
// player. False when it cannot be written.
bool writeSavedGame(const std::string& path, const SavedGame& game);

// Reads the file; false (and `game` untouched) when it cannot be read or has
// no `chess_game` element. Missing elements take their defaults (board
// rotation 1, everything else 0 or empty).
bool readSavedGame(const std::string& path, int maxLevel, SavedGame& game);

// The longest name a saved game restores (the name box's limit).
constexpr size_t kSavedNameLength = 29;

}  // namespace boardgames
