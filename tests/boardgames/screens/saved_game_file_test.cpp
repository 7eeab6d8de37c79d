// The saved-game file on its own: what is written reads back as the same
// game, clocks without a value included (absent means the full time, 0 that
// the time is up, so the two must not merge).

#include <gtest/gtest.h>

#include "boardgames/screens/SavedGame.h"
#include "tests/support/TempFolder.h"

namespace {

using boardgames::SavedGame;

TEST(SavedGameFile, WrittenGamesReadBackTheSameClocksIncludingNone) {
  struct Case {
    const char* name;
    bool onePlayer;
    std::optional<int> clock1, clock2;
  } cases[] = {
      {"two clocks", false, 120, 0},
      {"player 2 without a clock", false, 290, std::nullopt},
      {"neither clock", false, std::nullopt, std::nullopt},
      {"one player without a clock", true, std::nullopt, std::nullopt},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SavedGame game;
    game.moves = {"e2e4", "e7e5"};
    game.player1 = L"Маша";
    game.onePlayer = c.onePlayer;
    game.gameOnTime = true;
    game.timeMode = 2;
    game.aiLevel = c.onePlayer ? 1 : 0;
    game.player1Time = c.clock1;
    game.player2Time = c.clock2;
    const std::string path = folder.file(std::string(c.name) + ".xml");
    ASSERT_TRUE(boardgames::writeSavedGame(path, game)) << c.name;
    SavedGame read;
    ASSERT_TRUE(boardgames::readSavedGame(path, 3, read)) << c.name;
    EXPECT_EQ(read.player1Time, c.clock1) << c.name;
    EXPECT_EQ(read.player2Time, c.clock2) << c.name;
    EXPECT_EQ(read.moves, game.moves) << c.name;
    EXPECT_EQ(read.player1, game.player1) << c.name;
    EXPECT_EQ(read.timeMode, 2) << c.name;
  }
}

}  // namespace
