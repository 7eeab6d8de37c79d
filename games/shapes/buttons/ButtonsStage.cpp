/*
 * Builds the stage list by using up shuffled name tables from the back. Each build function picks
 * by level how many stages, plates and tokens to make, then hands its lists to the shared steps,
 * which append finished stages. Colour stages read their list through a falling index, while size
 * and shape stages pop names off their own copies. Recoloured distractors come after the right
 * tokens, because they are derived from the entries already in the stage.
 */
#include "games/shapes/buttons/ButtonsStage.h"

#include <algorithm>
#include <iostream>

#include "ofRandom.h"

namespace shapes::buttons {

namespace {

// Taking the list by value shuffles a copy, so the shared tables keep the order that firstOf
// relies on.
std::vector<std::string> shuffled(std::vector<std::string> list) {
  ofShuffle(list.begin(), list.end());
  return list;
}

// Asking for more names than the list has gives the whole list; the min keeps the iterator from
// running past the end.
std::vector<std::string> firstOf(const std::vector<std::string>& list, std::size_t n) {
  return std::vector<std::string>(list.begin(), list.begin() + static_cast<long>(std::min(n, list.size())));
}

// Size and shape stages share their layout: each plate takes the last
// pattern (and the last colour, when there are colours, as its rug) and its
// tokens are named "<colour><joint><pattern>".
void addPatternStages(ButtonsStages& stages, std::vector<std::string>& patterns, std::vector<std::string>& colours,
                      int stageCount, int plateCount, int perPlate, bool shapesNotSizes) {
  const std::string joint = shapesNotSizes ? "__" : "_";
  for (int s = 0; s < stageCount; ++s) {
    ButtonsStage stage;
    stage.plateCount = plateCount;
    for (int p = 0; p < plateCount; ++p) {
      if (patterns.empty()) {
        std::cout << "Buttons: too few patterns for the stage" << std::endl;
        break;
      }
      const std::string pattern = patterns.back();
      (shapesNotSizes ? stage.shapeNames : stage.sizeNames).push_back(pattern);
      // A plate without a colour gets blue tokens, such as "blue_small" or "blue__circle", and no
      // rug.
      const std::string colour = colours.empty() ? "blue" : colours.back();
      if (!colours.empty()) stage.rugNames.push_back(colour + "_rug");
      // A plate's tokens stand next to each other in the list; addRecolouredDistractors counts on
      // this to use one new colour per plate.
      for (int i = 0; i < perPlate; ++i) stage.entries.push_back({colour + joint + pattern, false});
      patterns.pop_back();
      if (!colours.empty()) colours.pop_back();
    }
    stages.push_back(stage);
  }
}

// For each entry of the stage, a distractor with the same name after its
// colour part, in a colour taken from the end of `others` each time the
// colour part changes from one entry to the next.
void addRecolouredDistractors(ButtonsStage& stage, std::vector<std::string>& others) {
  // The count is taken first because the loop appends to the same vector; otherwise it would make
  // distractors of distractors.
  const std::size_t count = stage.entries.size();
  std::string previous;
  std::string colour;
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because the push_back below may move the entries and leave a reference dangling.
    const std::string name = stage.entries[i].name;
    const std::string part = colourPart(name);
    if (i == 0 || part != previous) {
      if (others.empty()) {
        std::cout << "Buttons: too few colours for the distractors" << std::endl;
        return;
      }
      colour = others.back();
      others.pop_back();
    }
    previous = part;
    // With "blue" as the new colour, "red_small" is cut at 3 and gives "blue_small"; a name
    // without "_" gives the bare colour.
    const std::size_t cut = name.find('_');
    stage.entries.push_back({colour + (cut == std::string::npos ? std::string() : name.substr(cut)), true});
  }
}

}  // namespace

const std::vector<std::string>& buttonsColours() {
  static const std::vector<std::string> colours = {"red",   "yellow", "green",  "blue",
                                                   "black", "brown",  "orange", "violet"};
  return colours;
}

const std::vector<std::string>& buttonsFourColours() {
  static const std::vector<std::string> colours = {"red", "yellow", "green", "blue"};
  return colours;
}

const std::vector<std::string>& buttonsSizes() {
  static const std::vector<std::string> sizes = {"little", "small", "medium", "big"};
  return sizes;
}

const std::vector<std::string>& buttonsShapes() {
  static const std::vector<std::string> shapes = {"circle",  "square",   "triangle", "rect",
                                                  "ellipse", "trapeze",  "pentagon", "cross",
                                                  "heart",   "parallelogram", "star"};
  return shapes;
}

std::string colourPart(const std::string& name) { return name.substr(0, name.find('_')); }

void addColorStages(ButtonsStages& stages, const std::vector<std::string>& colours, int stageCount, int plateCount,
                    int rightCount, int wrongCount) {
  const int size = static_cast<int>(colours.size());
  // The index runs on from stage to stage, so a list entry serves one plate per call. Eight
  // colours with four plates use indexes 7 to 4, then 3 to 0.
  int k = size - 1;
  for (int s = 0; s < stageCount; ++s) {
    ButtonsStage stage;
    stage.plateCount = plateCount;
    const int first = k;
    for (int p = 0; p < plateCount; ++p) {
      if (k < 0 || k >= size) {
        std::cout << "wrong colorind" << std::endl;
        break;
      }
      stage.rugNames.push_back(colours[k] + "_rug");
      for (int i = 0; i < rightCount; ++i) stage.entries.push_back({colours[k], false});
      --k;
    }
    if (wrongCount != 0) {
      for (int c = 0; c < size; ++c) {
        // k now stands just below the stage's last colour, so k + 1 to first are on its plates.
        // With first 7 and k 3, indexes 0 to 3 supply the distractors.
        if (c > k && c <= first) continue;  // on the table in this stage
        for (int i = 0; i < wrongCount; ++i) stage.entries.push_back({colours[c], true});
      }
    }
    stages.push_back(stage);
  }
}

void addSizeStages(ButtonsStages& stages, std::vector<std::string> sizes, std::vector<std::string> colours,
                   int stageCount, int plateCount, int perPlate) {
  addPatternStages(stages, sizes, colours, stageCount, plateCount, perPlate, false);
}

void addShapeStages(ButtonsStages& stages, std::vector<std::string> shapes, std::vector<std::string> colours,
                    int stageCount, int plateCount, int perPlate) {
  addPatternStages(stages, shapes, colours, stageCount, plateCount, perPlate, true);
}

void buildColorStages(ButtonsStages& stages, const std::string& level) {
  const std::vector<std::string>& all = buttonsColours();
  if (level == "easy") {
    const std::vector<std::string> a = shuffled(firstOf(all, 4));
    const std::vector<std::string> b = shuffled(std::vector<std::string>(all.begin() + 4, all.end()));
    // The last four colours go in first, so in play the stages with red, yellow, green and blue
    // come before them. Two stages of two plates use up each list of four.
    addColorStages(stages, b, 2, 2, 2, 0);
    addColorStages(stages, a, 2, 2, 2, 0);
    return;
  }
  // Zero is a real choice, no distractors, so an unmatched level has to be marked by a negative
  // number.
  int wrong = -1;
  if (level == "simple") wrong = 0;
  if (level == "medium") wrong = 1;
  if (level == "hard") wrong = 2;
  if (wrong < 0) return;
  // Two stages of four plates use all eight colours of each shuffle. With two right tokens a
  // plate, a stage gets 8, 12 or 16 tokens from simple to hard.
  for (int time = 0; time < 2; ++time) addColorStages(stages, shuffled(all), 2, 4, 2, wrong);
}

void buildSizeStages(ButtonsStages& stages, const std::string& level) {
  if (level == "easy") {
    for (int time = 0; time < 2; ++time) addSizeStages(stages, shuffled(buttonsSizes()), {}, 2, 2, 2);
  } else if (level == "simple") {
    for (int time = 0; time < 4; ++time) addSizeStages(stages, shuffled(buttonsSizes()), {}, 1, 4, 2);
  } else if (level == "medium" || level == "hard") {
    const bool hard = level == "hard";
    for (int n = 0; n < 4; ++n) {
      std::vector<std::string> k = shuffled(buttonsFourColours());
      std::vector<std::string> z = shuffled(buttonsSizes());
      // The reversed copy keeps a distractor from getting the colour of the token it is modelled
      // on. If k is A, B, C, D, the plates take D, C, B, A from its end while the distractors take
      // A, B, C, D.
      std::vector<std::string> other(k.rbegin(), k.rend());
      addSizeStages(stages, z, k, 1, 4, hard ? 4 : 3);
      ButtonsStage& stage = stages.back();
      addRecolouredDistractors(stage, other);
      if (hard) {
        // Added after the recolouring, so these names get no recoloured copies. Rounds 0 and 1 get
        // six, round 2 four and round 3 two; round 3 is played first, so the extras grow during
        // play.
        std::vector<std::string> extras = {"orange_wrong", "violet_wrong"};
        if (n < 3) extras.insert(extras.end(), {"blue_wrong", "green_wrong"});
        if (n < 2) extras.insert(extras.end(), {"black", "brown"});
        for (const std::string& name : extras) stage.entries.push_back({name, true});
      }
    }
  }
}

void buildShapeStages(ButtonsStages& stages, const std::string& level) {
  const std::vector<std::string>& all = buttonsShapes();
  if (level == "easy") {
    for (int time = 0; time < 4; ++time) addShapeStages(stages, shuffled(firstOf(all, 3)), {}, 1, 2, 2);
  } else if (level == "simple") {
    for (int time = 0; time < 4; ++time) addShapeStages(stages, shuffled(firstOf(all, 5)), {}, 1, 4, 2);
  } else if (level == "medium" || level == "hard") {
    const bool hard = level == "hard";
    for (int time = 0; time < (hard ? 2 : 4); ++time) {
      std::vector<std::string> a = shuffled(buttonsFourColours());
      const std::vector<std::string> b = shuffled(buttonsFourColours());
      const std::vector<std::string> p = shuffled(firstOf(all, hard ? 11 : 7));
      std::vector<std::string> extra = a;
      extra.insert(extra.end(), b.begin(), b.end());
      // Hard makes two stages of four plates and so needs eight colours, which the two joined sets
      // of four just supply; medium uses four of them.
      a.insert(a.end(), b.begin(), b.end());
      const std::size_t before = stages.size();
      addShapeStages(stages, p, a, hard ? 2 : 1, 4, hard ? 4 : 3);
      for (std::size_t s = before; s < stages.size(); ++s) addRecolouredDistractors(stages[s], extra);
    }
    if (hard) {
      // Adds one token per plate shape, such as "heart_wrong", after the recolouring, so it gets
      // no recoloured copy. The pass covers the whole list, stages present on entry included.
      for (ButtonsStage& stage : stages) {
        for (const std::string& shape : stage.shapeNames) stage.entries.push_back({shape + "_wrong", true});
      }
    }
  }
}

// Four colours with 10 plain and 5 medium tokens each make 60 tokens, with one rug per colour and
// no patterns.
void buildFreeStage(ButtonsStages& stages) {
  ButtonsStage stage;
  stage.plateCount = 4;
  for (const std::string& colour : buttonsFourColours()) {
    stage.rugNames.push_back(colour + "_rug");
    for (int i = 0; i < 10; ++i) stage.entries.push_back({colour, false});
    for (int i = 0; i < 5; ++i) stage.entries.push_back({colour + "_medium", false});
  }
  stages.push_back(stage);
}

}  // namespace shapes::buttons
