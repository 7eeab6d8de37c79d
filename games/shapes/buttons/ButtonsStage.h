#pragma once
// What one stage of the buttons game puts on the table, and the builders that
// fill the list of stages for a game type ("color", "size", "shape",
// "free") and a level ("easy", "simple", "medium", "hard").
//
// A stage names its tokens (objects of layer "buttons"; a token's colour,
// size and shape come from its name), the rugs and the size or shape
// patterns of its plates, and how many plates it has. Distractor tokens are
// flagged wrong: the stage never waits for them.
//
// The list is played from its end: the builders append, so the stage built
// last is played first. Shuffles draw on the toolkit's seeded source.

#include <string>
#include <vector>

namespace shapes::buttons {

struct ButtonsStageEntry {
  std::string name;
  bool wrong = false;
};

struct ButtonsStage {
  std::vector<ButtonsStageEntry> entries;
  std::vector<std::string> rugNames;
  std::vector<std::string> sizeNames;
  std::vector<std::string> shapeNames;
  int plateCount = 0;
};

using ButtonsStages = std::vector<ButtonsStage>;

// The tables the builders draw from.
const std::vector<std::string>& buttonsColours();      // the eight colours
const std::vector<std::string>& buttonsFourColours();  // red, yellow, green, blue
const std::vector<std::string>& buttonsSizes();        // little, small, medium, big
const std::vector<std::string>& buttonsShapes();       // the eleven shapes

// The colour, size or shape part of a name up to its first "_" (the whole
// name without one).
std::string colourPart(const std::string& name);

// Builders: each appends the stages of its game type and level. An unknown
// level adds nothing.
void buildColorStages(ButtonsStages& stages, const std::string& level);
void buildSizeStages(ButtonsStages& stages, const std::string& level);
void buildShapeStages(ButtonsStages& stages, const std::string& level);
void buildFreeStage(ButtonsStages& stages);

// The steps the builders share, exposed for tests. Lists given by value are
// consumed from their ends.
void addColorStages(ButtonsStages& stages, const std::vector<std::string>& colours, int stageCount, int plateCount,
                    int rightCount, int wrongCount);
void addSizeStages(ButtonsStages& stages, std::vector<std::string> sizes, std::vector<std::string> colours,
                   int stageCount, int plateCount, int perPlate);
void addShapeStages(ButtonsStages& stages, std::vector<std::string> shapes, std::vector<std::string> colours,
                    int stageCount, int plateCount, int perPlate);

}  // namespace shapes::buttons
