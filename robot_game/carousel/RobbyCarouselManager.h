#pragma once
// The map carousel of the robot game's main menu: one tile per map archive of
// the maps folder, oldest file first, in a horizontal strip that a finger
// scrolls (with inertia, settling on whole tiles) and the menu's arrows step.
// A tap on a tile stores that map's archive path in chosenPath, which the
// main menu passes on and empties.
//
// One process-wide instance (getInstance) outlives the game screens: each
// screen's main menu calls init() again, which rebuilds the tiles and keeps
// the font, view rectangle, tile origin and state. A closing screen calls
// release(): the tiles (with their pictures) and the font go while the
// window still exists, and the scene is forgotten, so nothing of the screen
// is touched after it is gone.
//
// Archives are read only through MapArchive: a file that is not a readable
// map archive gives no tile and one log line. A map whose icon does not
// decode still gets a tile, with no picture.
//
// A tile takes only a tap made on it: the press and the release on the same
// tile (where it stands at each moment), so a stroke begun below the strip,
// or a slow slide from one tile to the next, chooses nothing.
//
// States: 0 parked (tiles follow at once, nothing drawn), 3 shown (input
// accepted, the strip clamped at both ends), 2 leaving (the strip slides out
// and stays there; input ignored).

#include <string>

#include "app/carousel_core/CarouselCore.h"
#include "robot_game/carousel/RobbyTile.h"

class ofxFTGLFont;
class ofxInteractive;

namespace robot_game {

class RobbyCarouselManager : public carousel_core::CarouselCore<RobbyTile> {
 public:
  static constexpr float kDragThreshold = 12;
  static const char* const kFontFile;  // "Robby/font/a_lcdnovaobl.ttf"

  static RobbyCarouselManager& getInstance();

  RobbyCarouselManager(const RobbyCarouselManager&) = delete;
  RobbyCarouselManager& operator=(const RobbyCarouselManager&) = delete;
  ~RobbyCarouselManager() override;

  // Reads the maps of the folder (UTF-8, with or without a trailing "/") and
  // builds the tiles.
  void init(const std::string& folder, ofxInteractive* scene);
  void setTileLayout(float x, float y);
  void removeAllTiles();
  // removeAllTiles, the font unloaded, the scene forgotten.
  void release();
  void resetScroll(bool toStart);
  void scrollAway();
  int getScrollLimit() const;
  void mousePressed(int x, int y, int button);
  void mouseDragged(int x, int y, int button);
  void mouseReleased(int x, int y, int button);
  // A press or drag ends without a release: no tile is chosen, the strip
  // settles as after a drag.
  void letGo();
  // The steps of this update (stepsThisUpdate), each one step of the strip.
  void update();
  void draw();
  void setLabelsVisible(bool visible);
  void clearChoice();
  // True when nothing moves in sight: drawing again would show the same
  // strip (a strip sent away: once it has gone out of sight; tiles still
  // spreading out right of the view do not count, motionInSight).
  bool isAtRest() const;
  // At rest, but with tiles moving out of sight: the strip wants its updates
  // until they have settled, though nothing needs drawing.
  bool settlingOutOfSight() const;

  int state = 0;
  std::wstring chosenPath;
  bool keepChoice = false;
  ofVec2f tileOrigin;
  ofVec2f lastPoint, dragDelta;
  float scrollY = 0;
  ofVec2f velocity;
  std::string folder;
  bool visible = false;
  bool pressed = false;
  ofxInteractive* scene = nullptr;

 private:
  RobbyCarouselManager();
  bool inView(int x, int y) const;
  // The id of the tile whose rectangle holds the point (the last such), or 0.
  int tileAt(int x, int y) const;
  void step();
  bool tileMoving(const RobbyTile& tile) const;
  bool tileMotionInSight() const;
  std::unique_ptr<ofxFTGLFont> font;
  bool initialised = false;
  // The tile the press held now went down on (0: none, or no press taken).
  int pressedTile = 0;
};

}  // namespace robot_game
