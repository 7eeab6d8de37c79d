// A board screen's saved game from the working folder, read, written back,
// replayed on both engines and turned into the history text.
//
// A file the reader refuses leaves the caller's game exactly as it was; one
// it reads gives numbers in their ranges and names no longer than a name
// box, and writing it and reading it again gives the same game. Replaying
// the moves twice gives the same count and the same board; the history
// columns hold exactly the moves the board made and leave the engine on the
// replayed board; the history file has one head line and one line per white
// entry.

#include "tests/fuzz/ChessFuzzSupport.h"

#include "boardgames/screens/GameRules.h"
#include "boardgames/screens/MoveHistoryText.h"
#include "boardgames/screens/SavedGame.h"
#include "engines/checkers/CheckersBoard.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "platform/dialogs.h"

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace boardgames;

namespace {

constexpr int kMaxLevel = 9;

bool sameGame(const SavedGame& a, const SavedGame& b) {
  return a.moves == b.moves && a.player1 == b.player1 && a.player2 == b.player2 && a.onePlayer == b.onePlayer &&
         a.player1Black == b.player1Black && a.verticalMode == b.verticalMode && a.gameOnTime == b.gameOnTime &&
         a.boardRotationMode == b.boardRotationMode && a.player1Time == b.player1Time &&
         a.player2Time == b.player2Time && a.timeMode == b.timeMode && a.aiLevel == b.aiLevel;
}

// What a caller holds before it asks for the file: set everywhere, so any
// field a refusal touched shows.
SavedGame sentinel() {
  SavedGame game;
  game.moves = {"e2e4", "\x01"};
  game.player1 = L"before";
  game.player2 = L"x";
  game.onePlayer = game.player1Black = game.verticalMode = game.gameOnTime = true;
  game.boardRotationMode = false;
  game.player1Time = 77;
  game.player2Time = 0;
  game.timeMode = 2;
  game.aiLevel = 3;
  return game;
}

void checkRanges(const SavedGame& game) {
  FUZZ_CHECK(game.player1.size() <= kSavedNameLength && game.player2.size() <= kSavedNameLength);
  FUZZ_CHECK(game.timeMode >= 0 && game.timeMode <= 3);
  FUZZ_CHECK(game.aiLevel >= 0 && game.aiLevel <= kMaxLevel);
  FUZZ_CHECK(!game.player1Time || *game.player1Time >= 0);
  FUZZ_CHECK(!game.player2Time || *game.player2Time >= 0);
  if (!game.gameOnTime) FUZZ_CHECK(!game.player1Time && !game.player2Time && game.timeMode == 0);
  if (game.onePlayer) FUZZ_CHECK(!game.player2Time);
  if (!game.onePlayer) FUZZ_CHECK(game.aiLevel == 0);
}

void print(const char* title, const SavedGame& g) {
  std::fprintf(stderr, "%s: %zu moves, \"%s\" / \"%s\", one %d black %d vertical %d timed %d rotation %d, "
               "clocks %d %d, time mode %d, level %d\n", title, g.moves.size(), wideToUtf8(g.player1).c_str(),
               wideToUtf8(g.player2).c_str(), g.onePlayer, g.player1Black, g.verticalMode, g.gameOnTime,
               g.boardRotationMode, g.player1Time.value_or(-1), g.player2Time.value_or(-1), g.timeMode, g.aiLevel);
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void checkHistoryFile(const MoveHistoryColumns& columns) {
  const std::string path = fuzz_support::scratchFolder() + "/history.txt";
  FUZZ_CHECK(writeHistoryText(utf8ToWide(path), L"Белый игрок", L"Чёрный", columns));
  const std::string text = readAll(path);
  size_t lineEnds = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lineEnds;
  // The head line, then one line per white entry; only a last line holding
  // a white entry alone goes without its line end.
  const size_t lines = 1 + columns.white.size();
  const bool lastAlone = columns.white.size() > columns.black.size();
  FUZZ_CHECK(lineEnds == (lastAlone ? lines - 1 : lines));
  FUZZ_CHECK(wideToUtf8(utf8ToWide(text)) == text);
}

// Replays the moves twice and checks the history against them.
void replayTwice(GameRules& rules, const std::vector<std::string>& moves, bool chess) {
  const size_t played = rules.replay(moves);
  const std::string board = rules.boardText();
  FUZZ_CHECK(played <= moves.size());
  FUZZ_CHECK(rules.replay(moves) == played);
  FUZZ_CHECK(rules.boardText() == board);
  for (size_t i = 0; i < played; ++i) FUZZ_CHECK(rules.isMoveText(moves[i]));
  const std::vector<std::string> kept(moves.begin(), moves.begin() + long(played));
  const MoveHistoryColumns columns = chess ? chessHistoryColumns(kept) : checkersHistoryColumns(kept);
  FUZZ_CHECK(columns.white.size() + columns.black.size() == played);
  FUZZ_CHECK(columns.white.size() == (played + 1) / 2);
  if (chess) {
    FUZZ_CHECK(rules.boardText() == board);
    chess_fuzz::checkPositionInvariants();
  }
  for (const std::wstring& entry : columns.black) FUZZ_CHECK(!entry.empty() && entry.size() <= 16);
  checkHistoryFile(columns);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  chess_fuzz::startEngineOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::DialogRecorder dialogs;
  platform::ScopedDialogSink route(dialogs);
  const std::string path = fuzz_support::writeScratchFile("chess_saved_game.xml", fuzz_support::asText(data, size));
  SavedGame game = sentinel();
  if (!readSavedGame(path, kMaxLevel, game)) {
    FUZZ_CHECK(sameGame(game, sentinel()));
    return 0;
  }
  checkRanges(game);

  // Written and read again: the same game (the moves as the move forms
  // allow them; other texts are never played).
  const std::string again = fuzz_support::scratchFolder() + "/again.xml";
  FUZZ_CHECK(writeSavedGame(again, game));
  SavedGame reread = sentinel();
  FUZZ_CHECK(readSavedGame(again, kMaxLevel, reread));
  FUZZ_CHECK(reread.moves.size() == game.moves.size());
  for (size_t i = 0; i < game.moves.size(); ++i)
    if (isChessMoveText(game.moves[i]) || isCheckersMoveText(game.moves[i]))
      FUZZ_CHECK(reread.moves[i] == game.moves[i]);
  reread.moves = game.moves;
  if (!sameGame(reread, game)) {
    print("read", game);
    print("written and read again", reread);
  }
  FUZZ_CHECK(sameGame(reread, game));

  chess_fuzz::freshEngineState(nullptr);
  const std::unique_ptr<GameRules> chessRules = makeChessRules();
  replayTwice(*chessRules, game.moves, true);
  const std::unique_ptr<GameRules> checkersRules = makeCheckersRules();
  replayTwice(*checkersRules, game.moves, false);
  return 0;
}
