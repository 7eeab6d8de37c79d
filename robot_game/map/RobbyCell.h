#pragma once
// One cell of a robot map.

#include <memory>

#include "ofImage.h"
#include "ofRectangle.h"

namespace robot_game {

// Cell types of "map.xml". Any other value (-1 for an element without a
// "type") is not free: robots cannot be dropped onto it, and values above 2
// raise cell events that show nothing.
enum RobbyCellType {
  CELL_FREE = 0,
  CELL_OBSTACLE = 1,  // a running robot that would enter it bumps
  CELL_STAR = 2,      // collected once by a running robot, then free
  CELL_CHECKPOINT = 3,
  CELL_FINISH = 4,
};

struct RobbyCell {
  ofRectangle rect;  // native pixels
  // Tile picture, shared by every cell of the map that names the same file;
  // null when the cell has none.
  std::shared_ptr<ofImage> image;
  int column = 0;
  int row = 0;
  int type = CELL_FREE;
  int occupant = -1;  // number of the robot standing on it, -1 none
};

}  // namespace robot_game
