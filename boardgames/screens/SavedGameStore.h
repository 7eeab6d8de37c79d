#pragma once
// Where a board game keeps the game a child left unfinished, and how the
// parameters menu's options go into it and come back.
//
// The file lies in the working folder ("chess_saved_game.xml" or
// "checkers_saved_game.xml"; its form: SavedGame.h). A game is written when
// the child leaves it with moves played; play offers it while the file
// exists, and the answer removes it either way.
//
// write() prints "Saved game written: <path>" once the file is complete and
// closed: a test or a person watching the output reads it after that line.

#include "boardgames/screens/SavedGame.h"

#include <string>

namespace boardgames {

class ParamsMenu;

class SavedGameStore {
 public:
  // The file of the game in the working folder (read when called: the
  // working folder may be set after construction).
  void locate(bool chess);
  const std::string& path() const { return path_; }
  bool exists() const;
  void remove() const;
  bool write(const SavedGame& game) const;
  // False (and `game` untouched) without a readable file.
  bool read(int maxLevel, SavedGame& game) const;

 private:
  std::string path_;
};

// The options of the parameters menu as a saved game holds them (the moves
// and the clocks are the caller's). `chess` picks the level scale.
SavedGame savedOptions(const ParamsMenu& menu, bool chess);
// The saved options put back into the parameters menu.
void restoreOptions(const SavedGame& game, ParamsMenu& menu);

}  // namespace boardgames
