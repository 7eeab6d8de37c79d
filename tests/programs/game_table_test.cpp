// The table of games: one row per type, every menu entry accounted for, the
// registry built from it, double registration refused; the generator's table
// names the same games in the same order.

#include "ContentTable.h"
#include "GameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The entries of the menu: every type the effect list offers.
const char* const kMenuTypes[] = {"chess",
                                  "checkers",
                                  "robby",
                                  "lab",
                                  "fish",
                                  "paint",
                                  "particlesDemo",
                                  "color_paint",
                                  "germs_game",
                                  "live_piano_game",
                                  "football_game",
                                  "funny_balloons_game",
                                  "goodies_game",
                                  "seasons_game",
                                  "right_place_game",
                                  "construction_set",
                                  "amusing_shapes",
                                  "puzzles",
                                  "frogs",
                                  "buttons",
                                  "coloring",
                                  "guess_sound"};

}  // namespace

// Fills a fresh factory from the table, then sorts each row into one of three cases: outside the
// program, built, or not built yet. The factory must agree with the case, and the names gathered
// on the way are compared with the menu's list at the end.
TEST(GameTable, EveryMenuTypeIsRegisteredOrMarkedNotBuiltYet) {
  EffectFactory factory;
  tesmira::registerGames(factory);
  std::set<std::string> types;
  for (const tesmira::GameRow& row : tesmira::gameTable()) {
    // The insert does the test's work as well as the check: its `second` is false when the name is
    // already in the set, so a repeated row fails here, and the filled set serves the comparison
    // after the loop.
    EXPECT_TRUE(types.insert(row.effectType).second) << row.effectType << " has two rows";
    // Asked before `create`, because such a row has a null `create` too and would otherwise pass
    // for one not built yet.
    if (row.outsideProgram) {
      EXPECT_EQ(row.create, nullptr) << row.effectType;
      EXPECT_EQ(factory.find(row.effectType), nullptr) << row.effectType;
    } else if (row.create != nullptr) {
      const EffectFactory::Registration* registration = factory.find(row.effectType);
      // ASSERT rather than EXPECT, since the lines below dereference the pointer; a failure ends
      // the whole test, leaving later rows unchecked.
      ASSERT_NE(registration, nullptr) << row.effectType << " is built but not registered";
      EXPECT_EQ(registration->attachment, row.attachment) << row.effectType;
      EXPECT_EQ(registration->showsPause, row.showsPause) << row.effectType;
      EXPECT_EQ(registration->takesTouchPresses, row.takesTouchPresses) << row.effectType;
      // Runs the registered creator, so every built game is really constructed here, without a
      // start.
      EXPECT_NE(registration->create(), nullptr) << row.effectType;
    } else {
      EXPECT_EQ(factory.find(row.effectType), nullptr) << row.effectType << " is not built yet";
    }
  }
  for (const char* type : kMenuTypes) EXPECT_EQ(types.count(type), 1u) << type << " has no row";
  // With every menu name found above, equal sizes rule out a row the menu doesn't offer: 22 names
  // and 23 types would fail here only.
  EXPECT_EQ(types.size(), std::size(kMenuTypes));
}

TEST(GameTable, RowsFollowTheFactoryRules) {
  for (const tesmira::GameRow& row : tesmira::gameTable()) {
    const std::string type = row.effectType;
    // Comparing two booleans checks both directions: "paint" must be SecondOnly, and no other type
    // may be. The three lines below work the same way, so a new game with one of these traits must
    // be named here.
    EXPECT_EQ(row.attachment == EffectFactory::Attachment::SecondOnly, type == "paint") << type;
    EXPECT_EQ(row.showsPause, type == "particlesDemo" || type == "color_paint") << type;
    EXPECT_EQ(row.takesTouchPresses, type == "germs_game") << type;
    EXPECT_EQ(row.outsideProgram, type == "lab") << type;
  }
  for (const tesmira::ContentRow& row : tesmira::contentTable()) {
    const std::string type = row.effectType;
    const bool firstPage = type == "chess" || type == "checkers" || type == "robby" || type == "lab";
    EXPECT_EQ(row.page == tesmira::MenuPage::First, firstPage) << type;
  }
}

// The program knows screens, the generator writers: both name every game, in
// menu order, and every game the program builds has its sample content.
TEST(GameTable, TheGeneratorsTableNamesTheSameGames) {
  std::vector<std::string> games, written;
  for (const tesmira::GameRow& row : tesmira::gameTable()) games.push_back(row.effectType);
  for (const tesmira::ContentRow& row : tesmira::contentTable()) written.push_back(row.effectType);
  // Vectors keep order and repeats, so two swapped rows fail even though the names are the same.
  EXPECT_EQ(games, written);
  // A failed EXPECT above doesn't stop the test, so the shorter length keeps the index inside both
  // tables.
  for (std::size_t i = 0; i < std::min(games.size(), written.size()); ++i) {
    const bool built = tesmira::gameTable()[i].create != nullptr;
    EXPECT_EQ(tesmira::contentTable()[i].writeContent != nullptr, built) << games[i];
  }
}

TEST(GameTable, ATypeRegisteredTwiceIsRefused) {
  struct Game : InteractiveEffect {};
  // Two rows alike in name and type, passed in place of the program's own table.
  const std::vector<tesmira::GameRow> rows = {tesmira::screen<Game>("twice"), tesmira::screen<Game>("twice")};
  EffectFactory factory;
  // A type derived from std::logic_error, such as std::invalid_argument, would satisfy this too.
  EXPECT_THROW(tesmira::registerGames(factory, rows), std::logic_error);
}
