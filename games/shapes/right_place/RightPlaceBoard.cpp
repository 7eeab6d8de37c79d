/*
 * Lays out a level's items, lets fingers drag them and decides where a released one ends up.
 * attach comes first, as it supplies the scene and the move sequence given to each new item.
 * loadLevel then reads the items and shows the places they need; a place's alpha decides whether
 * placeUnder can find it. On release the item's centre counts: over bare picture the item coasts
 * on, over its own place it is locked, over another it goes back. The lock, movable set to false,
 * also steers pressing, highlighting and allPlaced.
 */
#include "games/shapes/right_place/RightPlaceBoard.h"

#include <algorithm>
#include <cmath>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/TableGlide.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::right_place {

namespace {

constexpr int kStartAttempts = 200;

// Rectangles that only touch do not overlap.
bool overlaps(const ofRectangle& a, const ofRectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Uses the base position, so a place that highlightPlaces has pushed aside and enlarged still
// counts where it belongs.
ofRectangle placeRect(ofxInteractiveObject* place) {
  const ofVec3f at = place->getBasePosition();
  const ofVec2f size = place->getSize();
  return ofRectangle(at.x, at.y, size.x, size.y);
}

// The point turned about the centre by `degrees`.
ofVec2f turned(ofVec2f point, ofVec2f centre, float degrees) {
  const float r = degrees * static_cast<float>(M_PI) / 180.f;
  const ofVec2f d = point - centre;
  // Turning (1, 0) about the origin by 90 gives (0, 1), which is clockwise on a screen whose y
  // grows downwards.
  return centre + ofVec2f(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
}

}  // namespace

ofVec2f itemStart(int frameWidth, int frameHeight, float w, float h, const std::vector<ofRectangle>& places) {
  // The larger side is kept free at the right and bottom edges, whichever way round the item is.
  const int m = static_cast<int>(std::max(w, h));
  const float x = static_cast<float>(static_cast<int>(ofRandom(0, static_cast<float>(frameWidth - m))));
  float y = static_cast<float>(static_cast<int>(ofRandom(0, static_cast<float>(frameHeight - m))));
  int top = 0;
  int bottom = frameHeight - m;
  bool inTheWay = false;
  for (const ofRectangle& place : places) {
    const bool upper = place.y < static_cast<float>(frameHeight / 2);
    ofRectangle r(x, static_cast<float>(upper ? top : bottom), w, h);
    // Walks the item's rectangle pixel by pixel from the top or bottom limit towards the middle
    // until it clears the place, and keeps where it stopped as the new limit. For an item 80 high,
    // a place in its columns at y 50 and 200 high moves the top limit from 0 to 250.
    while (overlaps(r, place)) {
      inTheWay = true;
      r.y += upper ? 1.f : -1.f;
      (upper ? top : bottom) = static_cast<int>(r.y);
    }
  }
  // The first y stands when no place met the limits; otherwise y is drawn again between the
  // narrowed ones.
  if (inTheWay) y = static_cast<float>(static_cast<int>(ofRandom(static_cast<float>(top), static_cast<float>(bottom))));
  return ofVec2f(x, y);
}

// Picks the turn that lays the item on its long side, out of the two that do. An item 40 wide and
// 100 high at 30 degrees gets 90; one 100 wide and 40 high gets 180 at 200 degrees and 0 at 300. A
// square counts as wide.
float snappedRotation(float w, float h, float a) {
  if (h > w) return a > 0 && a < 180 ? 90.f : 270.f;
  return a > 90 && a < 270 ? 180.f : 0.f;
}

void RightPlaceBoard::attach(ofxInteractive* scene, SortingSounds* sounds) {
  scene_ = scene;
  sounds_ = sounds;
  move_.loadFromXml("RightPlace\\animations.xml", "ObjectMove");
}

void RightPlaceBoard::loadLevel(int level) {
  items_.clear();
  // The items are loaded before the places are coloured below, because a place is shown only if
  // some item has its name as type.
  loadItems("RightPlace\\objects" + std::to_string(level) + ".xml");
  if (scene_ == nullptr) return;
  if (ofxInteractiveLayer* backgrounds = scene_->getLayer("background")) {
    // Every background is hidden first, so the one of the level before does not stay visible under
    // the new one.
    for (ofxInteractiveObject* o : backgrounds->getObjects()) o->setTargetColor(scene::whiteWithAlpha(0), true);
    if (ofxInteractiveObject* shown = backgrounds->getObject("background" + std::to_string(level))) {
      shown->setTargetColor(scene::whiteWithAlpha(255), true);
    }
  }
  if (ofxInteractiveLayer* places = scene_->getLayer("places")) {
    for (ofxInteractiveObject* place : places->getObjects()) {
      const bool used =
          std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->type() == place->getName(); });
      place->setTargetColor(scene::whiteWithAlpha(used ? 255 : 0), true);
    }
  }
}

void RightPlaceBoard::loadItems(const std::string& path) {
  ofxXmlSettings xml;
  if (scene_ == nullptr || !xml.loadFile(path)) return;
  std::vector<ofRectangle> places;
  if (ofxInteractiveLayer* layer = scene_->getLayer("places")) {
    for (ofxInteractiveObject* place : layer->getObjects()) places.push_back(placeRect(place));
  }
  const int w = scene_->getNativeWidth(), h = scene_->getNativeHeight();
  const int entries = xml.getNumTags("object");
  // An item starts turned at random: it may cover anything within half its
  // diagonal of its centre. A start that would hide an earlier item (or be
  // hidden by it) is drawn again, a bounded number of times.
  struct Footprint {
    ofVec2f centre;
    float reach;
  };
  std::vector<Footprint> taken;
  for (int i = 0; i < entries; ++i) {
    xml.pushTag("object", i);
    const std::string name = xml.getValue("name", std::string());
    const std::string type = xml.getValue("type", std::string());
    // The tag is closed before the skip below, so an entry without a scene object does not leave
    // the reader one level too deep for the next.
    xml.popTag();
    ofxInteractiveObject* object = scene_->getObject(type, name);
    if (object == nullptr) continue;
    const ofVec2f size = object->getSize();
    // An item of 60 by 80 has a diagonal of 100 and a reach of 50, so two of them need centres at
    // least 100 apart.
    const float reach = size.length() / 2;
    ofVec2f at;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
      at = itemStart(w, h, size.x, size.y, places);
      const ofVec2f centre = at + size * 0.5f;
      if (std::none_of(taken.begin(), taken.end(),
                       [&](const Footprint& f) { return centre.distance(f.centre) < reach + f.reach; })) {
        break;
      }
    }
    // After the last attempt the start is kept even if it is too close, so a crowded picture still
    // gets its item and the loop ends.
    taken.push_back({at + size * 0.5f, reach});
    auto item = std::make_unique<RightPlaceItem>(type, object, move_, static_cast<int>(at.x), static_cast<int>(at.y));
    object->setTargetScale(0, 0, 0, true);
    const ofVec3f centre = item->centre();
    ofLogNotice("RightPlace") << name << " (" << type << ") at " << static_cast<int>(centre.x) << ","
                              << static_cast<int>(centre.y);
    items_.push_back(std::move(item));
  }
}

// Only one item per press: the hit item whose centre is nearest. The point
// is turned back by the item's turn, so a turned item is taken where it is
// drawn.
void RightPlaceBoard::pressAt(int x, int y, int id) {
  // Larger than any distance on the picture, so the first hit is accepted; on equal distances the
  // earlier item stays chosen.
  float best = 1000000;
  RightPlaceItem* chosen = nullptr;
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  for (const auto& item : items_) {
    const ofVec3f c3 = item->centre();
    const ofVec2f c(c3.x, c3.y);
    // For an item centred at (100, 100) and turned by 90, a press at (100, 130) is tested at about
    // (130, 100).
    const ofVec2f p = turned(point, c, -item->rotation());
    const float d = c.distance(point);
    if (d < best && item->movable &&
        item->object()->hitTest(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)))) {
      best = d;
      chosen = item.get();
    }
  }
  if (chosen != nullptr) chosen->grab(x, y, id);
}

void RightPlaceBoard::dragAt(int x, int y, int id) {
  for (const auto& item : items_) item->moveTouch(x, y, id);
}

void RightPlaceBoard::releaseAt(int x, int y, int id) {
  (void)x;
  (void)y;
  for (const auto& item : items_) {
    // An item for which removeTouch gives anything but 0 is left alone; the others are settled by
    // where their centre lies, not by the finger's point.
    if (item->removeTouch(id) != 0) continue;
    const std::string place = placeUnder(*item);
    if (place.empty()) {
      item->moveTo(coastEnd(*item));
    } else if (place == item->type()) {
      // scene_ needs no check here, since placeUnder returns an empty name without a scene.
      snapToPlace(*item, scene_->getObject("places", place));
      if (sounds_ != nullptr) sounds_->play("select");
      ofLogNotice("RightPlace") << item->object()->getName() << " placed on " << place;
    } else {
      item->moveTo(item->start);
    }
  }
}

// On by twice the last step, as far as the picture reaches: the coast is
// cut where the item's centre would come within a pixel of the edge.
ofVec3f RightPlaceBoard::coastEnd(const RightPlaceItem& item) const {
  const ofVec3f target = item.position + item.lastStep * 2;
  if (scene_ == nullptr) return target;
  const ofVec3f c = item.centre();
  const ofRectangle picture(0, 0, static_cast<float>(scene_->getNativeWidth()),
                            static_cast<float>(scene_->getNativeHeight()));
  const ofVec2f end = glideEndOnTable(picture, ofVec2f(c.x, c.y), ofVec2f(target.x - item.position.x,
                                                                         target.y - item.position.y));
  // glideEndOnTable works on centres while an item is moved by its position, so the centre's
  // travel is added to the position. With the centre going from 1000 to 1020, a position of 950
  // becomes 970.
  return ofVec3f(item.position.x + end.x - c.x, item.position.y + end.y - c.y, target.z);
}

// Takes the finger off without settling the item: no coast, no snap and no way back, unlike
// releaseAt.
void RightPlaceBoard::letGo(int id) {
  for (const auto& item : items_) item->removeTouch(id);
}

void RightPlaceBoard::update() {
  for (const auto& item : items_) item->update();
}

std::string RightPlaceBoard::placeUnder(const RightPlaceItem& item) const {
  ofxInteractiveLayer* places = scene_ != nullptr ? scene_->getLayer("places") : nullptr;
  if (places == nullptr) return "";
  const ofVec3f c = item.centre();
  for (ofxInteractiveObject* place : places->getObjects()) {
    // loadLevel gives alpha 0 to places that no item of the level needs, so an item dropped there
    // coasts as over bare picture.
    if (place->getColor().a == 0) continue;
    const ofRectangle r = placeRect(place);
    // A centre exactly on the border is outside, and where places overlap the first in the layer
    // wins.
    if (c.x > r.x && c.x < r.x + r.width && c.y > r.y && c.y < r.y + r.height) return place->getName();
  }
  return "";
}

void RightPlaceBoard::snapToPlace(RightPlaceItem& item, ofxInteractiveObject* place) {
  if (place == nullptr) return;
  const ofVec2f size = item.object()->getSize();
  const float rotation = snappedRotation(size.x, size.y, item.rotation());
  const ofRectangle r = placeRect(place);
  const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  // Centres the unturned size on the place, as the item turns about its own centre. A middle of
  // 150.5 and a width of 60 give 120.5, cut to 120.
  item.moveTo(ofVec3f(static_cast<float>(static_cast<int>(cx - size.x / 2)),
                      static_cast<float>(static_cast<int>(cy - size.y / 2)), 0));
  // From here on pressAt passes the item over and its place is no longer highlighted for it.
  item.movable = false;
  item.setRotation(rotation);
}

std::set<std::string> RightPlaceBoard::placesUnderMovableItems() const {
  std::set<std::string> names;
  for (const auto& item : items_) {
    // Locked items are left out, or the place under each would stay highlighted; a set merges
    // several items over one place.
    if (!item->movable) continue;
    const std::string place = placeUnder(*item);
    if (!place.empty()) names.insert(place);
  }
  return names;
}

void RightPlaceBoard::highlightPlaces(const std::set<std::string>& names) {
  ofxInteractiveLayer* places = scene_ != nullptr ? scene_->getLayer("places") : nullptr;
  if (places == nullptr) return;
  const int halfW = scene_->getNativeWidth() / 2, halfH = scene_->getNativeHeight() / 2;
  for (ofxInteractiveObject* place : places->getObjects()) {
    const ofVec3f base = place->getBasePosition();
    if (names.count(place->getName()) == 0) {
      // A place that is no longer named goes back to its base position and normal size, so each
      // call needs the full set of names.
      place->setTargetPosition(base);
      place->setTargetScale(1, 1, 1);
      continue;
    }
    const ofVec2f size = place->getSize();
    // Pushes the place outwards by a third of its size, away from the picture's middle: at x 300
    // and 90 wide on a 1920 picture it goes to 270. Starting from the base keeps repeated calls
    // from adding up.
    const float x = base.x < static_cast<float>(halfW) ? base.x - size.x / 3 : base.x + size.x / 3;
    const float y = base.y < static_cast<float>(halfH) ? base.y - size.y / 3 : base.y + size.y / 3;
    place->setTargetPosition(x, y, base.z);
    place->setTargetScale(1.05f, 1.05f, 1.05f);
  }
}

void RightPlaceBoard::sendHome() {
  for (const auto& item : items_) {
    // Unlocks placed items as well, so they can be dragged again and allPlaced no longer counts
    // them; the zero scale hides them on the way back.
    item->movable = true;
    item->object()->setTargetScale(0, 0, 0, true);
    item->moveTo(item->start);
  }
}

bool RightPlaceBoard::allPlaced() const {
  // A locked item counts only after its snap move has ended. With no items the answer is true.
  return std::all_of(items_.begin(), items_.end(), [](const auto& item) { return !item->movable && !item->moving(); });
}

bool RightPlaceBoard::moving() const {
  // A held item counts as moving even while the finger rests still.
  return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->moving() || item->held(); });
}

}  // namespace shapes::right_place
