#pragma once
// The colouring game's fixed list of pictures and its twelve paints.
//
// Pictures stand in three levels (Easy 9, Normal 7, Hard 7), each level's
// pictures together in list order; a picture's name is the name of its layer
// in the game scene and of its index map. A series of a mode marks each
// finished picture done so that it is not chosen again until the series
// starts over. Free painting takes its picture from the strip instead
// (level 3 stands for the whole list).
//
// Paints are numbered 1..12 as the pots and brush tips are; a paint name
// outside the table has the colour (0, 0, 0, 0), which never paints.

#include <string>
#include <utility>
#include <vector>

#include "ofColor.h"

namespace pictures::coloring {

struct ColoringPicture {
  int level = 0;
  std::string name;
  bool done = false;
};

class PictureList {
 public:
  static constexpr int kAllLevels = 3;

  // The fixed list, every picture open.
  PictureList();

  // Pictures of the level; the whole list for level 3.
  int countPictures(int level) const;
  // (first index, first + count) of the level; (-1, -1) when no picture has
  // that level.
  std::pair<int, int> findLevelRange(int level) const;
  // The pictures of the level not done, in list order.
  std::vector<ColoringPicture*> openPictures(int level);
  // A random open picture of the level (tesmira::randomInt); null when all
  // are done.
  ColoringPicture* pickPicture(int level);
  void clearDone();
  // The first picture of that name; null when none.
  ColoringPicture* find(const std::string& name);

  const std::vector<ColoringPicture>& all() const { return pictures_; }

 private:
  std::vector<ColoringPicture> pictures_;
};

// Light gray marks a region not painted yet.
extern const ofColor kUnpainted;

// Red, green and blue equal (alpha ignored).
bool sameRgb(const ofColor& a, const ofColor& b);

// The paint of a name ("black", "blue", ...); (0, 0, 0, 0) for any other.
ofColor paintColour(const std::string& paintName);
// The name of paint n (1..12); "" outside.
std::string paintName(int n);
// The paint number of a pot object's exact name ("red_paint" -> 4); 0 for
// any other name.
int paintOfPot(const std::string& potName);

constexpr int kPaintCount = 12;

}  // namespace pictures::coloring
