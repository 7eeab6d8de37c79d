#pragma once
// The picture puzzles' image carousel: one tile per thumbnail of the store's
// thumbnail folder, oldest first, in a horizontal row that a finger scrolls
// (with inertia, settling on whole tiles) and the menu's arrows step; a tap
// selects a tile (selectedFileName), and on the add-image screen the tiles'
// remove buttons ask to delete a picture (deleteRequested).
//
// One process-wide instance (getInstance). Each puzzles screen runs init()
// when it sets up and clearTiles() when it goes (the tiles, the font and the
// frame picture are freed there, while GL stands); init expects an empty
// carousel. The destructor, at program exit, drops what is left without
// touching GL (the window is gone by then).
//
// Modes: NotShown after init (tiles placed at once, nothing drawn), Shown
// (show), ScrolledOut (scrollOut; the row slides away and stays there).
// With four tiles or fewer the row never scrolls.
//
// The selection is locked after init (the screen selects the first tile and
// scrolling must not clear it) until the first tap inside the view.
//
// The row follows one pointer at a time, the one that pressed it inside its
// view, until it lifts; other pointers' drags and releases pass it by (a
// stroke that began elsewhere neither scrolls the row nor selects where it
// lifts). A tap selects a tile only when the pointer went down on that tile
// and stayed within a few pixels of its press (a finger held still trembles);
// a swipe that slows down over another tile selects nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/carousel_core/CarouselCore.h"
#include "app/carousel_core/TapTravel.h"
#include "games/pictures/puzzles/Tile.h"
#include "ofEvent.h"
#include "ofImage.h"

class ofxFTGLFont;
class ofxInteractive;

namespace pictures::puzzles {

class CarouselManager : public carousel_core::CarouselCore<Tile> {
 public:
  enum class Mode { NotShown, ScrolledOut, Shown };

  static constexpr float kTapThreshold = 4;
  static const char* const kFontFile;   // "Puzzles/font/a_Futurica Regular.ttf"
  static const char* const kFrameFile;  // "Puzzles/content/selectImage.png"

  static CarouselManager& getInstance();

  CarouselManager(const CarouselManager&) = delete;
  CarouselManager& operator=(const CarouselManager&) = delete;
  ~CarouselManager() override;

  // Lists "<folder>/images_thumbnail" and makes the tiles; `scene` holds the
  // click sound (layer "sounds", object "click").
  void init(const std::string& folder, ofxInteractive* scene);
  void setTileLayout(float x, float y);
  // A tile for a newly saved thumbnail; nothing when its name is shown.
  void addTile(const std::wstring& path);
  void removeTile(const std::wstring& name);
  void clearTiles();
  void show(bool atStart);
  void scrollOut();
  void setTilesVisible(bool visible);
  void setDeleteMode(bool on);
  void selectTile(const std::wstring& name);
  void selectFirstTile();
  void clearSelection();
  // `pointer` tells fingers and the mouse apart (the same id for a
  // pointer's press, drags and release).
  void mousePressed(int x, int y, int button, int pointer = 0);
  // A press in scene pixels for the tiles' remove buttons (each acts only
  // while enabled, in delete mode).
  void pressRemoveButtons(float x, float y);
  void mouseDragged(int x, int y, int button, int pointer = 0);
  void mouseReleased(int x, int y, int button, int pointer = 0);
  // The press on the row stops being the row's (its screen gave way): it
  // settles as after a release, with no tap and no fling.
  void letGo();
  // The steps of this update (stepsThisUpdate), each one step of the row.
  void update();
  void draw();

  // Scroll range: (n - 4) * 392 for n tiles, 0 for none.
  int range() const { return tileCount() > 0 ? (tileCount() - kVisibleTiles) * kTileStep : 0; }
  // Nothing moves in sight: drawing again would show the same row. Tiles
  // still spreading out right of the view do not count (motionInSight).
  bool isAtRest() const;
  // At rest, but with tiles moving out of sight: the row wants its updates
  // until they have settled, though nothing needs drawing.
  bool settlingOutOfSight() const;
  bool isEnabled() const { return enabled; }
  // Whether that pointer holds the row.
  bool heldBy(int pointer) const { return pressed && holder == pointer; }
  bool isSelectionLocked() const { return selectionLocked; }
  int keyOfTileWithIndex(int index) const;

  Mode mode = Mode::NotShown;
  std::wstring selectedFileName;
  ofEvent<std::wstring> deleteRequested;
  float originX = 0, originY = 0;
  float velocity = 0;
  bool pressed = false;
  int removedKey = 0;

 private:
  CarouselManager();
  void adopt(Tile& tile);
  void step();
  bool tileMotionInSight() const;
  void showTitles(bool shown);
  void deselectOthers(const Tile* kept);
  bool inView(int x, int y) const;
  // The key of the tile whose hit rectangle holds the point; 0 for none.
  int tileAt(int x, int y) const;
  void onTileRemoved(int& key);
  void onTileDeleteRequested(std::wstring& name);

  bool selectionLocked = false;
  ofVec2f lastPoint, lastDelta;
  // The pointer that holds the row (while pressed), how far it strayed from
  // its press, and the tile it pressed (0: none).
  int holder = 0;
  carousel_core::TapTravel travel;
  int pressedTile = 0;
  std::string folder;
  bool enabled = false;
  std::unique_ptr<ofxFTGLFont> font;
  std::unique_ptr<ofImage> frame;
  ofxInteractive* scene = nullptr;
  // Per tile key: the carousel's subscriptions to that tile's events, let go
  // when the tile has finished its removal or the tiles are cleared.
  std::map<int, std::vector<ofEventListener>> tileListeners;
};

}  // namespace pictures::puzzles
