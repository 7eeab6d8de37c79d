/*
 * Writes a game's moves, options and clocks to an XML file and reads them back. Both directions
 * follow the same conditions: clocks and time mode belong to a timed game, the second clock to two
 * players, the level to one player. A tag or condition changed on one side has to change on the
 * other, or values are silently replaced by defaults.
 */
#include "boardgames/screens/SavedGame.h"

#include "ofTextConversions.h"
#include "ofxXmlSettings.h"

#include <algorithm>

namespace boardgames {

bool writeSavedGame(const std::string& path, const SavedGame& game) {
  ofxXmlSettings xml;
  xml.addTag("chess_game");
  xml.pushTag("chess_game");
  // Moves share one tag name, so their order in the file is the playing order.
  for (const std::string& move : game.moves) xml.addValue("move", move);
  xml.addValue("player1", wideToUtf8(game.player1));
  xml.addValue("player2", wideToUtf8(game.player2));
  xml.addValue("isOnePlayer", game.onePlayer ? 1 : 0);
  xml.addValue("isPlayer1Black", game.player1Black ? 1 : 0);
  xml.addValue("isVerticalMode", game.verticalMode ? 1 : 0);
  xml.addValue("isGameOnTime", game.gameOnTime ? 1 : 0);
  xml.addValue("isBoardRotationMode", game.boardRotationMode ? 1 : 0);
  if (game.gameOnTime) {
    // A clock without a value stays absent: read back, absent means the
    // full time, while 0 would mean the time is up.
    if (game.player1Time) xml.addValue("player1Time", *game.player1Time);
    if (!game.onePlayer && game.player2Time) xml.addValue("player2Time", *game.player2Time);
    xml.addValue("time_mode", game.timeMode);
  }
  if (game.onePlayer) xml.addValue("ai_level", game.aiLevel);
  xml.popTag();
  return xml.saveFile(path);
}

namespace {

std::wstring restoredName(const std::string& utf8) {
  std::wstring name = utf8ToWide(utf8);
  // Cut after the conversion to wide characters, so the limit counts characters rather than UTF-8
  // bytes and cannot split a sequence.
  if (name.size() > kSavedNameLength) name.resize(kSavedNameLength);
  return name;
}

std::optional<int> seconds(const ofxXmlSettings& xml, const std::string& tag) {
  if (!xml.tagExists(tag)) return std::nullopt;
  // A negative number counts as time up: -5 is read as 0, not as a missing clock.
  return std::max(0, xml.getValue(tag, 0));
}

}  // namespace

bool readSavedGame(const std::string& path, int maxLevel, SavedGame& game) {
  ofxXmlSettings xml;
  if (!xml.loadFile(path) || !xml.pushTag("chess_game")) return false;
  // Filled apart and handed over whole, so nothing of an earlier game in `game` survives a
  // successful read.
  SavedGame read;
  const int count = xml.getNumTags("move");
  for (int i = 0; i < count; ++i) read.moves.push_back(xml.getValue("move", std::string(), i));
  read.player1 = restoredName(xml.getValue("player1", std::string()));
  read.player2 = restoredName(xml.getValue("player2", std::string()));
  read.onePlayer = xml.getValue("isOnePlayer", 0) != 0;
  read.player1Black = xml.getValue("isPlayer1Black", 0) != 0;
  read.verticalMode = xml.getValue("isVerticalMode", 0) != 0;
  read.gameOnTime = xml.getValue("isGameOnTime", 0) != 0;
  read.boardRotationMode = xml.getValue("isBoardRotationMode", 1) != 0;
  if (read.gameOnTime) {
    read.player1Time = seconds(xml, "player1Time");
    if (!read.onePlayer) read.player2Time = seconds(xml, "player2Time");
    read.timeMode = std::clamp(xml.getValue("time_mode", 0), 0, 3);
  }
  // std::clamp needs maxLevel to be 0 or more. With maxLevel 5, a stored 9 gives 5 and a stored -1
  // gives 0.
  if (read.onePlayer) read.aiLevel = std::clamp(xml.getValue("ai_level", 0), 0, maxLevel);
  game = std::move(read);
  return true;
}

}  // namespace boardgames
