#pragma once
// One cell of the puzzle board's grid: where the piece of that column and
// row belongs, and whether a piece sits in it.

#include "ofRectangle.h"

namespace pictures::puzzles {

struct PuzzleCell {
  int column = 0;
  int row = 0;
  ofRectangle rect;
  bool occupied = false;
};

}  // namespace pictures::puzzles
