#pragma once
// A robot map: the grid board of one map archive, laid out on the 1920 x 1080
// screen, with its cells, stars, background and tile pictures.
//
// load() replaces the map with an archive (see MapArchive for what counts as
// unreadable). The board fits the square of side 1080 centred on (960, 540):
// a wide grid spans x 420..1500, a tall one y 0..1080, cells are square.
// Cells are kept column by column (all rows of column 0, then column 1, ...).
// Grids outside 1..64 cells a side get no cells, cell sizes 0 and an empty
// board rectangle at (960, 540). A map that cannot be read has no cells and
// no stars, and does not play "start_game_sound". Cells naming the same tile
// file share one picture. The distinct pictures of a map (background and
// tiles) may hold kMaxPixels pixels together: each is sized from its header
// before it is decoded, and a map that would go over is refused whole (as an
// unreadable one) with one log line, so a small archive cannot make the game
// decode gigabytes.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ofImage.h"
#include "ofRectangle.h"
#include "robot_game/map/RobbyCell.h"
#include "robot_game/map/RobbyStar.h"

class ofxInteractive;
class ofxXmlSettings;

namespace robot_game {

class RobbyMap {
 public:
  static constexpr int kMaxSide = 64;  // most columns or rows a map may have
  // Most pixels of pictures one map may decode (32 MiB as RGBA).
  static constexpr std::size_t kMaxPixels = std::size_t(8) << 20;

  RobbyMap();
  ~RobbyMap();
  RobbyMap(const RobbyMap&) = delete;
  RobbyMap& operator=(const RobbyMap&) = delete;

  // Replaces the map with the archive at the UTF-8 (or wide) path. `scene` is
  // the game scene (may be null in tools): its "star" template and
  // "start_game_sound". True when "map.xml" was read.
  bool load(const std::string& path, ofxInteractive* scene);
  bool load(const std::wstring& path, ofxInteractive* scene);
  // Drops the stars whose fade-out has finished.
  void update();
  // Background, tile pictures and grid.
  void draw();
  const ofRectangle& getBoardRect() const { return boardRect; }

  // The first cell whose rectangle holds the point strictly inside; null
  // when none does.
  RobbyCell* cellAt(float x, float y);
  // The cell of a column and row; null outside the grid.
  RobbyCell* cellAt(int column, int row);
  const RobbyCell* cellAt(int column, int row) const { return const_cast<RobbyMap*>(this)->cellAt(column, row); }

  // Texts of "map.xml" (UTF-8).
  const std::string& getName() const { return name; }
  const std::string& getDescription() const { return description; }

  std::unique_ptr<ofxXmlSettings> document;  // "map.xml", kept after loading
  int cols = 0;
  int rows = 0;
  float cellWidth = 0;
  float cellHeight = 0;
  std::vector<RobbyCell> cells;
  ofImage background;
  std::vector<RobbyStar> stars;
  std::string defaultRobot;  // "default_robby"
  ofRectangle boardRect{960, 540, 0, 0};

 private:
  void clear();
  void layOut();
  std::string name;
  std::string description;
};

}  // namespace robot_game
