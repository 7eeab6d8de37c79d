// The stages of the buttons game: token names split into colour, size and
// shape, the match rule, and every builder at every level (stage, plate,
// rug, pattern, required and distractor counts, and what the distractors fit).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/shapes/buttons/ButtonsStage.h"
#include "games/shapes/buttons/ButtonsToken.h"
#include "ofRandom.h"

using namespace shapes::buttons;

namespace {
// The split goes by position, not by meaning: in "red__circle" the empty piece between the two
// underscores is the size, and in "circle_wrong" the second piece lands in the size though it
// names none. Missing pieces come back as empty strings.
TEST(ButtonsTokenName, SplitsIntoColourSizeAndShape) {
  struct Case {
    const char* name;
    const char* colour;
    const char* size;
    const char* shape;
  };
  const Case cases[] = {
      {"blue", "blue", "", ""},
      {"red_small", "red", "small", ""},
      {"red__circle", "red", "", "circle"},
      {"circle_wrong", "circle", "wrong", ""},
      {"_", "", "", ""},
  };
  for (const Case& c : cases) {
    const TokenName parts = splitTokenName(c.name);
    EXPECT_EQ(parts.colour, c.colour) << c.name;
    EXPECT_EQ(parts.size, c.size) << c.name;
    EXPECT_EQ(parts.shape, c.shape) << c.name;
  }
}

// Counts by the wrong flag and not by the name, since some distractors have plain names such as
// "black". distractors() is the remainder, so the two always add up to the number of entries.
int required(const ButtonsStage& s) {
  return static_cast<int>(std::count_if(s.entries.begin(), s.entries.end(), [](const auto& e) { return !e.wrong; }));
}
int distractors(const ButtonsStage& s) { return static_cast<int>(s.entries.size()) - required(s); }

// Whether a token of that name fits plate i of the stage (its rug colour,
// size and shape patterns, as the game sets them up).
bool fits(const ButtonsStage& s, std::size_t i, const std::string& name) {
  const TokenName t = splitTokenName(name);
  // A list too short to reach plate i sets no condition for it. On the easy size level rugNames is
  // empty, so a token of any colour fits as long as its size agrees.
  if (i < s.rugNames.size() && colourPart(s.rugNames[i]) != t.colour) return false;
  if (i < s.sizeNames.size() && s.sizeNames[i] != t.size) return false;
  if (i < s.shapeNames.size() && s.shapeNames[i] != t.shape) return false;
  return true;
}
bool fitsAnyPlate(const ButtonsStage& s, const std::string& name) {
  // Runs over plateCount rather than the lists' lengths, so a plate with no entry in any of the
  // three lists would accept every name.
  for (std::size_t i = 0; i < static_cast<std::size_t>(s.plateCount); ++i) {
    if (fits(s, i, name)) return true;
  }
  return false;
}

// An unknown type gives no stages. The free table takes no level, so the level in its row of the
// cases has no effect.
ButtonsStages build(const std::string& type, const std::string& level) {
  ButtonsStages stages;
  if (type == "color") buildColorStages(stages, level);
  if (type == "size") buildSizeStages(stages, level);
  if (type == "shape") buildShapeStages(stages, level);
  if (type == "free") buildFreeStage(stages);
  return stages;
}

TEST(ButtonsStages, EveryBuilderAtEveryLevel) {
  struct Case {
    const char* type;
    const char* level;
    int stages, plates, rugs, sizes, shapes, required;
    std::vector<int> distractorsInPlayOrder;
  };
  // On the hard size level the distractors are 16 plus the extra tokens that
  // HardSizeExtrasAndShapeWrongTokens lists by name: 16 + 2, 16 + 4, 16 + 6 and 16 + 6.
  const Case cases[] = {
      {"color", "easy", 4, 2, 2, 0, 0, 4, {0, 0, 0, 0}},
      {"color", "simple", 4, 4, 4, 0, 0, 8, {0, 0, 0, 0}},
      {"color", "medium", 4, 4, 4, 0, 0, 8, {4, 4, 4, 4}},
      {"color", "hard", 4, 4, 4, 0, 0, 8, {8, 8, 8, 8}},
      {"size", "easy", 4, 2, 0, 2, 0, 4, {0, 0, 0, 0}},
      {"size", "simple", 4, 4, 0, 4, 0, 8, {0, 0, 0, 0}},
      {"size", "medium", 4, 4, 4, 4, 0, 12, {12, 12, 12, 12}},
      {"size", "hard", 4, 4, 4, 4, 0, 16, {18, 20, 22, 22}},
      {"shape", "easy", 4, 2, 0, 0, 2, 4, {0, 0, 0, 0}},
      {"shape", "simple", 4, 4, 0, 0, 4, 8, {0, 0, 0, 0}},
      {"shape", "medium", 4, 4, 4, 0, 4, 12, {12, 12, 12, 12}},
      {"shape", "hard", 4, 4, 4, 0, 4, 16, {20, 20, 20, 20}},
      {"free", "easy", 1, 4, 4, 0, 0, 60, {0}},
      {"color", "unknown", 0, 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.level);
    // Seeding inside the loop gives each row the same random sequence, whatever rows stand before
    // it.
    ofSeedRandom(7);
    const ButtonsStages stages = build(c.type, c.level);
    ASSERT_EQ(static_cast<int>(stages.size()), c.stages);
    std::vector<int> played;
    // Stages are played from the back of the vector, so the walk is reversed to line up with
    // distractorsInPlayOrder.
    for (auto s = stages.rbegin(); s != stages.rend(); ++s) {
      EXPECT_EQ(s->plateCount, c.plates);
      EXPECT_EQ(static_cast<int>(s->rugNames.size()), c.rugs);
      EXPECT_EQ(static_cast<int>(s->sizeNames.size()), c.sizes);
      EXPECT_EQ(static_cast<int>(s->shapeNames.size()), c.shapes);
      EXPECT_EQ(required(*s), c.required);
      played.push_back(distractors(*s));
      for (const ButtonsStageEntry& e : s->entries) {
        if (!e.wrong) {
          EXPECT_TRUE(fitsAnyPlate(*s, e.name)) << e.name << " fits no plate";
        }
      }
    }
    EXPECT_EQ(played, c.distractorsInPlayOrder);
  }
}

TEST(ButtonsStages, ColourEasyPlaysTheFourFirstColoursFirst) {
  for (unsigned seed : {1u, 2u, 3u}) {
    ofSeedRandom(seed);
    const ButtonsStages stages = build("color", "easy");
    std::set<std::string> firstTwo;
    // Indices 2 and 3 are the two stages played first. With two rugs each they have just four
    // places for the four expected colours, so none may repeat; which stage gets which colour is
    // left open.
    for (std::size_t i = 2; i < 4; ++i) {
      for (const std::string& rug : stages[i].rugNames) firstTwo.insert(colourPart(rug));
    }
    EXPECT_EQ(firstTwo, (std::set<std::string>{"red", "yellow", "green", "blue"}));
  }
}

TEST(ButtonsStages, ColourDistractorsAreTheColoursNotOnTheTable) {
  ofSeedRandom(11);
  for (const ButtonsStage& s : build("color", "hard")) {
    std::set<std::string> onTable;
    for (const std::string& rug : s.rugNames) onTable.insert(colourPart(rug));
    std::map<std::string, int> wrong;
    for (const ButtonsStageEntry& e : s.entries) {
      if (e.wrong) ++wrong[e.name];
    }
    // Four colours lie on the table and four others are wrong, two tokens of each, which makes the
    // 8 distractors of the hard colour row.
    ASSERT_EQ(wrong.size(), 4u);
    for (const auto& [colour, n] : wrong) {
      EXPECT_EQ(onTable.count(colour), 0u) << colour;
      EXPECT_EQ(n, 2) << colour;
    }
  }
}

// Size distractors carry a plate's size in another colour on the table: none
// fits any plate. Shape distractors are made for a plate and fit it.
TEST(ButtonsStages, WhatTheDistractorsFit) {
  for (const char* level : {"medium", "hard"}) {
    ofSeedRandom(5);
    for (const ButtonsStage& s : build("size", level)) {
      for (const ButtonsStageEntry& e : s.entries) {
        if (e.wrong) {
          EXPECT_FALSE(fitsAnyPlate(s, e.name)) << level << " " << e.name;
        }
      }
    }
  }
  ofSeedRandom(5);
  // The hard level is left out because it also holds tokens like "circle_wrong", which split into
  // an empty shape and so fit no plate with a shape pattern.
  for (const ButtonsStage& s : build("shape", "medium")) {
    for (const ButtonsStageEntry& e : s.entries) {
      if (e.wrong) {
        EXPECT_TRUE(fitsAnyPlate(s, e.name)) << e.name;
      }
    }
  }
}

TEST(ButtonsStages, HardSizeExtrasAndShapeWrongTokens) {
  ofSeedRandom(9);
  const ButtonsStages sizes = build("size", "hard");
  // Listed in play order, while the vector is built the other way round: played 0 is sizes[3].
  const std::vector<std::vector<std::string>> extras = {
      {"orange_wrong", "violet_wrong"},
      {"orange_wrong", "violet_wrong", "blue_wrong", "green_wrong"},
      {"orange_wrong", "violet_wrong", "blue_wrong", "green_wrong", "black", "brown"},
      {"orange_wrong", "violet_wrong", "blue_wrong", "green_wrong", "black", "brown"}};
  for (std::size_t played = 0; played < 4; ++played) {
    const ButtonsStage& s = sizes[3 - played];
    std::vector<std::string> tail;
    // The extras close the entry list. For the first stage played, 16 required and 18 distractors
    // make 34 entries, so the loop reads 32 and 33.
    for (std::size_t i = s.entries.size() - extras[played].size(); i < s.entries.size(); ++i) {
      tail.push_back(s.entries[i].name);
      EXPECT_TRUE(s.entries[i].wrong);
    }
    EXPECT_EQ(tail, extras[played]) << "stage played " << played + 1;
  }
  for (const ButtonsStage& s : build("shape", "hard")) {
    for (const std::string& shape : s.shapeNames) {
      const auto it = std::find_if(s.entries.begin(), s.entries.end(),
                                   [&](const auto& e) { return e.name == shape + "_wrong"; });
      // Must stop the test on a miss, as the next line dereferences the iterator.
      ASSERT_NE(it, s.entries.end()) << shape;
      EXPECT_TRUE(it->wrong);
    }
  }
}

TEST(ButtonsStages, TooFewColoursEndAStageEarly) {
  ButtonsStages stages;
  testing::internal::CaptureStdout();
  // Colours are used from the end of the list: stages[0] takes blue and green, which leaves red
  // alone for the two plates of stages[1].
  addColorStages(stages, {"red", "green", "blue"}, 2, 2, 1, 1);
  // Ends the capture before the first ASSERT, which could otherwise return with stdout still
  // redirected.
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].rugNames, (std::vector<std::string>{"blue_rug", "green_rug"}));
  EXPECT_EQ(stages[1].rugNames, (std::vector<std::string>{"red_rug"}));
  EXPECT_EQ(stages[1].plateCount, 2) << "the stage keeps its plate count";
  EXPECT_NE(printed.find("wrong colorind"), std::string::npos);
  // The distractors are the colours each stage did not use.
  EXPECT_EQ(stages[0].entries.back().name, "red");
  // This stage used red, so both green and blue are left over; the check looks at the last entry
  // alone.
  EXPECT_EQ(stages[1].entries.back().name, "blue");
}

}  // namespace
