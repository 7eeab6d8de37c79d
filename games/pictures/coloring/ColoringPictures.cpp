/*
 * Builds the flat list of pictures from the level table once, in the constructor, and answers all
 * level questions by scanning that list. Picking goes from findLevelRange through openPictures to
 * a random choice; the done flags it filters by are set through the returned pointers and reset by
 * clearDone. The paint functions are separate and share one table, where position gives the
 * number.
 */
#include "games/pictures/coloring/ColoringPictures.h"

#include "app/helpers/randomInt.h"

namespace pictures::coloring {

namespace {

struct Paint {
  const char* name;
  ofColor colour;
};

// The order is part of the meaning: paint n is entry n - 1, so moving a row renumbers the paints.
// Red, the fourth row, is paint 4.
const Paint kPaints[kPaintCount] = {
    {"black", ofColor(0, 0, 0, 255)},       {"blue", ofColor(0, 0, 255, 255)},
    {"green", ofColor(0, 100, 0, 255)},     {"red", ofColor(255, 0, 0, 255)},
    {"white", ofColor(255, 255, 255, 255)}, {"yellow", ofColor(255, 255, 0, 255)},
    {"purple", ofColor(128, 0, 128, 255)},  {"orange", ofColor(255, 165, 0, 255)},
    {"lime", ofColor(0, 255, 0, 255)},      {"pink", ofColor(233, 87, 167, 255)},
    {"ocean", ofColor(7, 193, 255, 255)},   {"brown", ofColor(183, 116, 0, 255)},
};

// Rows with fewer than nine names end in null pointers, which the constructor skips: 9 + 7 + 7
// gives 23 pictures.
const char* const kLevels[3][9] = {
    {"ball", "bee", "car", "caterpillar", "chicken", "doll", "fish", "piramid", "train"},
    {"house", "horse", "duck", "snowman", "raketa", "clown", "dog"},
    {"butterfly", "carousel", "flower", "hard_clown", "hard_house", "little_chicken", "tree"},
};

}  // namespace

const ofColor kUnpainted(211, 211, 211, 255);

PictureList::PictureList() {
  for (int level = 0; level < 3; ++level) {
    for (const char* name : kLevels[level]) {
      if (name != nullptr) pictures_.push_back(ColoringPicture{level, name, false});
    }
  }
}

int PictureList::countPictures(int level) const {
  if (level == kAllLevels) return static_cast<int>(pictures_.size());
  int n = 0;
  for (const ColoringPicture& p : pictures_) n += p.level == level ? 1 : 0;
  return n;
}

std::pair<int, int> PictureList::findLevelRange(int level) const {
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    if (pictures_[i].level == level) {
      const int first = static_cast<int>(i);
      // The end is right only while a level's pictures stand together, as the constructor adds
      // them. Level 1 starts after the nine of level 0 and gives (9, 16).
      return {first, first + countPictures(level)};
    }
  }
  return {-1, -1};
}

std::vector<ColoringPicture*> PictureList::openPictures(int level) {
  std::vector<ColoringPicture*> open;
  // No picture carries kAllLevels as its own level, so that value gives the range (-1, -1) and an
  // empty result here, unlike in countPictures.
  const auto [first, end] = findLevelRange(level);
  for (int i = first; i >= 0 && i < end; ++i) {
    // The pointers lead into pictures_, which does not grow after construction, so a caller can
    // set done through them.
    if (!pictures_[static_cast<std::size_t>(i)].done) open.push_back(&pictures_[static_cast<std::size_t>(i)]);
  }
  return open;
}

ColoringPicture* PictureList::pickPicture(int level) {
  std::vector<ColoringPicture*> open = openPictures(level);
  if (open.empty()) return nullptr;
  return open[static_cast<std::size_t>(tesmira::randomInt(0, static_cast<int>(open.size()) - 1))];
}

void PictureList::clearDone() {
  for (ColoringPicture& p : pictures_) p.done = false;
}

ColoringPicture* PictureList::find(const std::string& name) {
  for (ColoringPicture& p : pictures_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

bool sameRgb(const ofColor& a, const ofColor& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

ofColor paintColour(const std::string& name) {
  for (const Paint& p : kPaints) {
    if (name == p.name) return p.colour;
  }
  return ofColor(0, 0, 0, 0);
}

std::string paintName(int n) { return n >= 1 && n <= kPaintCount ? kPaints[n - 1].name : ""; }

int paintOfPot(const std::string& potName) {
  for (int n = 1; n <= kPaintCount; ++n) {
    if (potName == std::string(kPaints[n - 1].name) + "_paint") return n;
  }
  return 0;
}

}  // namespace pictures::coloring
