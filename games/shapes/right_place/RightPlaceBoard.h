#pragma once
// The items of a right-place level on the game scene: the level file, where
// the items start, the touches that grab, drag and drop them, the match of a
// drop against the places, the snap onto a place, and the places that lean
// out towards the edge while an item lies over them. An item let go at
// speed over no place coasts on, but never off the picture.
//
// Level file "RightPlace\objects<level>.xml": top-level entries "object" with
// the child elements "name" (the scene object) and "type" (its layer, and the
// place of layer "places" where it belongs), used in file order. An entry
// whose layer or object the scene lacks is skipped (logged once).
//
// Points are in the native frame W x H of the scene.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/right_place/RightPlaceItem.h"
#include "ofRectangle.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace shapes::right_place {

// Where an item of size w x h starts: x and y drawn at random inside the
// frame, then pushed clear of each place in its column: down from the top
// past an upper place, up from the bottom past a lower one, and y drawn again
// between the two bounds when anything was in the way.
ofVec2f itemStart(int frameWidth, int frameHeight, float w, float h, const std::vector<ofRectangle>& places);

// The turn an item of size w x h takes on its place, from its turn `a`.
float snappedRotation(float w, float h, float a);

class RightPlaceBoard {
 public:
  void attach(ofxInteractive* scene, SortingSounds* sounds);
  // Replaces the items with those of the level and shows its background and
  // places. Each item starts hidden (scale 0), at a start drawn by itemStart
  // (again, a bounded number of times, while it would lie on an earlier item).
  void loadLevel(int level);
  void loadItems(const std::string& path);

  void pressAt(int x, int y, int id);
  void dragAt(int x, int y, int id);
  void releaseAt(int x, int y, int id);
  // The touch stops being the board's: an item it holds is let go where it
  // lies, with no drop.
  void letGo(int id);
  void update();
  // The places under the movable items lean out; the others come back.
  void highlightPlaces(const std::set<std::string>& names);
  std::set<std::string> placesUnderMovableItems() const;

  std::string placeUnder(const RightPlaceItem& item) const;
  // Where an item let go over no place coasts to: on by twice its last
  // step, its centre kept on the picture (glideEndOnTable).
  ofVec3f coastEnd(const RightPlaceItem& item) const;
  void snapToPlace(RightPlaceItem& item, ofxInteractiveObject* place);
  // Back to the menu: every item hidden, movable again and on its way home.
  void sendHome();

  std::vector<std::unique_ptr<RightPlaceItem>>& items() { return items_; }
  const std::vector<std::unique_ptr<RightPlaceItem>>& items() const { return items_; }
  bool allPlaced() const;
  bool moving() const;

 private:
  ofxInteractive* scene_ = nullptr;
  SortingSounds* sounds_ = nullptr;
  std::vector<std::unique_ptr<RightPlaceItem>> items_;
  AnimationSeq move_;
};

}  // namespace shapes::right_place
