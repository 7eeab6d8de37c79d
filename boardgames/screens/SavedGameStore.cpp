/*
 * Keeps one saved-game file per game kind and copies the menu's options to and from the saved
 * form. locate() has to run before the other calls, as they all work on the path it sets. The
 * store adds no checks of its own on reading; the clamping is done by readSavedGame.
 */
#include "boardgames/screens/SavedGameStore.h"

#include "boardgames/menus/ParamsMenu.h"
#include "ofLog.h"
#include "platform/folders/WorkFolder.h"

#include <filesystem>
#include <iostream>

namespace boardgames {

void SavedGameStore::locate(bool chess) {
  // The file name is appended directly, so the folder path has to bring its own closing separator.
  path_ = getWorkFolderPath() + (chess ? "chess_saved_game.xml" : "checkers_saved_game.xml");
}

bool SavedGameStore::exists() const { return std::filesystem::exists(path_); }

void SavedGameStore::remove() const {
  // The overload with an error code does not throw when the file cannot be removed; a file that is
  // already gone is no error at all.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

bool SavedGameStore::write(const SavedGame& game) const {
  if (!writeSavedGame(path_, game)) {
    ofLogWarning("BoardGameSession") << "the game could not be saved to " << path_;
    return false;
  }
  // The file is complete and closed: a test reads it after this line.
  std::cout << "Saved game written: " << path_ << std::endl;
  return true;
}

bool SavedGameStore::read(int maxLevel, SavedGame& game) const { return readSavedGame(path_, maxLevel, game); }

SavedGame savedOptions(const ParamsMenu& menu, bool chess) {
  SavedGame game;
  game.player1 = menu.getPlayer1Name();
  game.player2 = menu.getPlayer2Name();
  game.onePlayer = menu.onePlayer;
  game.player1Black = menu.player1Black;
  game.verticalMode = menu.isVerticalMode();
  game.gameOnTime = menu.gameOnTime;
  game.boardRotationMode = menu.isBoardRotationMode();
  game.timeMode = menu.getTimeMode();
  game.aiLevel = menu.getLevel(chess);
  return game;
}

void restoreOptions(const SavedGame& game, ParamsMenu& menu) {
  menu.nameBox1.setText(game.player1);
  menu.nameBox2.setText(game.player2);
  menu.onePlayer = game.onePlayer;
  menu.player1Black = game.player1Black;
  menu.gameOnTime = game.gameOnTime;
  menu.setMode(game.verticalMode);
  menu.setRotationAndBlackout(game.boardRotationMode);
  // The time mode and the level are saved only under these same conditions. Otherwise the struct
  // holds just the default 0, which would overwrite the menu's present choice.
  if (game.gameOnTime) menu.setTimeMode(game.timeMode);
  if (game.onePlayer) menu.setLevel(game.aiLevel);
}

}  // namespace boardgames
