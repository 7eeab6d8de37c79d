// The buttons game screen headless on the stepped clock with the generated
// sample content: whole games played by a scripted child through the touch
// tracker, the free table, and leaving with "exit" in each phase.

#include "games/shapes/buttons/ButtonsPlate.h"
#include "tests/games/shapes/ButtonsFixture.h"

using namespace shapes;

namespace {

using buttons_test::ButtonsScreen;

// The first plate of the table that the token fits, or null.
const ButtonsPlate* plateFor(const ButtonsGame& g, const ButtonsToken& token) {
  for (const auto& plate : g.plates()) {
    if (ButtonsGame::matches(*plate, token)) return plate.get();
  }
  return nullptr;
}

TEST_F(ButtonsScreen, ColourEasyIsPlayedThroughEveryStageBackToTheMenu) {
  EXPECT_EQ(game->menu().gameType(), "color");
  EXPECT_EQ(game->menu().level(), "easy");
  play();
  EXPECT_EQ(count("show_pause"), 1);
  ButtonsGame& g = game->game();
  int stagesPlayed = 0;
  while (g.phase() != ButtonsPhase::Menu && stagesPlayed < 6) {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; })) << buttonsPhaseName(g.phase());
    ++stagesPlayed;
    EXPECT_EQ(g.plates().size(), 2u);
    EXPECT_EQ(g.tokens().size(), 4u);
    const int placed = g.sounds().played("button");
    for (int guard = 0; guard < 10; ++guard) {
      auto it = std::find_if(g.tokens().begin(), g.tokens().end(), [](const auto& t) { return t->draggable; });
      if (it == g.tokens().end()) break;
      const ButtonsToken& token = **it;
      const ButtonsPlate* plate = plateFor(g, token);
      ASSERT_NE(plate, nullptr) << token.name();
      drag(ofVec2f(token.position.x, token.position.y), ofVec2f(plate->position.x, plate->position.y));
      ASSERT_TRUE(until([&] { return !token.moving(); }));
      EXPECT_FALSE(token.draggable) << token.name() << " stays on its plate";
    }
    EXPECT_EQ(g.sounds().played("button"), placed + 4);
    ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Win; }, 5));
    ASSERT_TRUE(until([&] { return g.phase() != ButtonsPhase::Win && g.phase() != ButtonsPhase::PlatesOut; }));
  }
  EXPECT_EQ(stagesPlayed, 4);
  EXPECT_EQ(g.sounds().played("win"), 4);
  EXPECT_EQ(count("hide_pause"), 1);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_TRUE(g.plates().empty());
  EXPECT_FALSE(game->handlesExit()) << "with the menu standing the application closes the game";
}

}  // namespace
