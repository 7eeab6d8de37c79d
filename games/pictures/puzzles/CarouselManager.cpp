/*
 * Keeps a row of picture tiles that a finger scrolls and a tap selects from. Pointer calls record
 * the press, velocity and selection; update runs steps, and each step places the first tile at the
 * scroll position while the others line up behind their left neighbours. A tile's index is the key
 * of that neighbour, 0 for the first, so keys start at 1 and 0 can mean none. Removal takes two
 * stages: the tile's event relinks its follower and sets removedKey, and the next step erases the
 * tile. init comes first, as it creates the font and frame the tiles point to.
 */
#include "games/pictures/puzzles/CarouselManager.h"

#include <cmath>

#include "app/carousel_core/CarouselFileEntry.h"
#include "app/helpers/fileNameFromPath.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofTextConversions.h"
#include "ofxFTGLFont.h"
#include "scene/ScissorClip.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::puzzles {

const char* const CarouselManager::kFontFile = "Puzzles/font/a_Futurica Regular.ttf";
const char* const CarouselManager::kFrameFile = "Puzzles/content/selectImage.png";

CarouselManager& CarouselManager::getInstance() {
  static CarouselManager instance;
  return instance;
}

CarouselManager::CarouselManager() = default;

// At exit the window and its GL context are gone: tiles, font and frame are
// dropped without freeing their textures.
CarouselManager::~CarouselManager() {
  tileListeners.clear();
  for (auto& [key, tile] : tiles) tile.release();
  tiles.clear();
  font.release();
  frame.release();
}

// The handles unsubscribe when they are destroyed, so clearing the old set first keeps a reused
// key from holding subscriptions to a former tile.
void CarouselManager::adopt(Tile& tile) {
  std::vector<ofEventListener>& handles = tileListeners[tile.key];
  handles.clear();
  handles.push_back(tile.removed.newListener(this, &CarouselManager::onTileRemoved));
  handles.push_back(tile.deleteRequested.newListener(this, &CarouselManager::onTileDeleteRequested));
}

void CarouselManager::init(const std::string& storeFolder, ofxInteractive* gameScene) {
  folder = storeFolder;
  scene = gameScene;
  lastPoint.set(0, 0);
  lastDelta.set(0, 0);
  scroll = velocity = 0;
  snappedScroll = targetScroll = removedKey = firstVisible = 0;
  pressed = layoutDirty = animatingToTarget = false;
  pacer.reset();
  selectedFileName.clear();
  if (!font) font = std::make_unique<ofxFTGLFont>();
  if (!font->isLoaded()) font->load(kFontFile, 16, true, true);
  if (!frame) frame = std::make_unique<ofImage>();
  if (!frame->isAllocated()) frame->load(kFrameFile);

  std::string thumbnails = folder;
  if (!thumbnails.empty() && thumbnails.back() != '/') thumbnails += '/';
  thumbnails += "images_thumbnail";
  const auto entries = carousel_core::listCarouselPictures(thumbnails);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int key = static_cast<int>(i) + 1;
    if (tiles.count(key) != 0) continue;
    auto image = std::make_unique<ofImage>();
    image->load(wideToUtf8(entries[i].path));
    auto tile = std::make_unique<Tile>(std::move(image), key, static_cast<int>(i), entries[i].name, font.get(),
                                       frame.get());
    adopt(*tile);
    tiles[key] = std::move(tile);
  }
  // The row starts and waits at twice its range to the left until show: six tiles give a range of
  // 2 * 392 = 784 and a scroll of -1568.
  scroll = static_cast<float>(-2 * range());
  targetScroll = -2 * range();
  animatingToTarget = true;
  layoutDirty = false;
  mode = Mode::NotShown;
  viewRect.set(-1, -1, -1, -1);
  originX = originY = 0;
  enabled = true;
  selectionLocked = true;
  ofLogNotice("Carousel") << "Carousel> " << "CarouselManager has been initialized!";
}

void CarouselManager::setTileLayout(float x, float y) {
  originX = x;
  originY = y;
  for (auto& [key, tile] : tiles) tile->setOrigin(x, y);
}

void CarouselManager::addTile(const std::wstring& path) {
  const std::wstring name = tesmira::fileNameFromPath(path);
  for (const auto& [key, tile] : tiles) {
    if (tile->name == name) return;
  }
  // Keys grow from the highest one in use, not from the count: with keys 1, 2 and 4 the new tile
  // gets key 5 and index 4, which puts it behind tile 4.
  const int key = tiles.empty() ? 1 : tiles.rbegin()->first + 1;
  auto image = std::make_unique<ofImage>();
  image->load(wideToUtf8(path));
  auto tile = std::make_unique<Tile>(std::move(image), key, key - 1, name, font.get(), frame.get());
  tile->undeletable = false;
  tile->setDeleteMode(true);
  tile->setOrigin(155, 605);
  adopt(*tile);
  tiles[key] = std::move(tile);
  // Aims a little past the end: for six tiles -784 - 87.5 is cut to -871. Once the glide has
  // arrived, the end limit in step brings a shown row back to -784.
  targetScroll = static_cast<int>(static_cast<float>(-range()) - 87.5f);
  animatingToTarget = true;
  layoutDirty = false;
}

void CarouselManager::removeTile(const std::wstring& name) {
  for (auto& [key, tile] : tiles) {
    // Only starts the removal; the tile stays in the map until it raises its removed event and a
    // later step erases it.
    if (tile->name == name) tile->startRemoval();
  }
}

void CarouselManager::clearTiles() {
  // Subscriptions go before the tiles they listen to, and the tiles before the font and frame they
  // were given as plain pointers.
  tileListeners.clear();
  tiles.clear();
  // The font and the frame picture go with the screen too, while its GL
  // context still stands; the next init loads them again.
  font.reset();
  frame.reset();
  removedKey = 0;
  selectedFileName.clear();
}

void CarouselManager::show(bool atStart) {
  mode = Mode::Shown;
  targetScroll = atStart ? 0 : static_cast<int>(static_cast<float>(-range()) - 87.5f);
  animatingToTarget = true;
  layoutDirty = false;
}

void CarouselManager::scrollOut() {
  mode = Mode::ScrolledOut;
  targetScroll = -2 * range();
  animatingToTarget = true;
  layoutDirty = false;
}

void CarouselManager::setTilesVisible(bool visible) {
  for (auto& [key, tile] : tiles) tile->opacityTarget = visible ? 1.0f : 0.0f;
}

void CarouselManager::setDeleteMode(bool on) {
  for (auto& [key, tile] : tiles) tile->setDeleteMode(on);
}

void CarouselManager::deselectOthers(const Tile* kept) {
  for (auto& [key, tile] : tiles) {
    if (tile.get() != kept) tile->selected = false;
  }
}

void CarouselManager::selectTile(const std::wstring& name) {
  if (!enabled) return;
  const Tile* chosen = nullptr;
  for (auto& [key, tile] : tiles) {
    if (tile->name == name && !tile->deleteMode) {
      tile->selected = true;
      selectedFileName = tile->name;
      chosen = tile.get();
    }
  }
  if (chosen != nullptr) deselectOthers(chosen);
}

void CarouselManager::selectFirstTile() {
  Tile* first = findTile(1);
  if (first == nullptr) return;
  first->selected = true;
  selectedFileName = first->name;
}

void CarouselManager::clearSelection() {
  if (selectionLocked) return;
  for (auto& [key, tile] : tiles) tile->selected = false;
  selectedFileName.clear();
}

bool CarouselManager::inView(int x, int y) const { return viewRect.inside(static_cast<float>(x), static_cast<float>(y)); }

int CarouselManager::tileAt(int x, int y) const {
  for (const auto& [key, tile] : tiles) {
    if (key != removedKey && tile->hitRect.inside(static_cast<float>(x), static_cast<float>(y))) return key;
  }
  return 0;
}

void CarouselManager::mousePressed(int x, int y, int, int pointer) {
  if (pressed && pointer != holder) return;  // another finger holds the row
  if (!inView(x, y)) return;
  pressed = true;
  holder = pointer;
  layoutDirty = false;
  animatingToTarget = false;
  lastPoint.set(x, y);
  travel.press(ofVec2f(x, y));
  pressedTile = tileAt(x, y);
}

void CarouselManager::pressRemoveButtons(float x, float y) {
  // Keys collected first: a press may lead to a tile's removal.
  std::vector<int> keys;
  for (const auto& [key, tile] : tiles) keys.push_back(key);
  for (int key : keys) {
    if (Tile* tile = findTile(key)) tile->removeButton().pressAt(x, y);
  }
}

void CarouselManager::mouseDragged(int x, int y, int, int pointer) {
  // Only the pointer that pressed the row moves it.
  if (!pressed || pointer != holder || !inView(x, y)) return;
  lastDelta = ofVec2f(x, y) - lastPoint;
  // The factor 5 cancels the 0.2 that step applies: a 10 px drag sets the velocity to 50, the next
  // step damps it to 47.5 and moves the row 9.5 px. Moves of up to 4 px leave the velocity as it
  // was.
  if (lastDelta.length() > kTapThreshold) velocity = 5 * lastDelta.x;
  lastPoint.set(x, y);
  travel.move(ofVec2f(x, y));
}

void CarouselManager::letGo() {
  pressed = false;
  layoutDirty = true;
  lastDelta.set(0, 0);
  travel.clear();
}

void CarouselManager::mouseReleased(int x, int y, int, int pointer) {
  // A release taps only for the pointer that pressed the row.
  if (!pressed || pointer != holder) return;
  // Judged before letGo, which clears both the travel and the last delta.
  const bool tap = travel.isTap(ofVec2f(x, y)) && lastDelta.length() <= kTapThreshold && inView(x, y);
  const int tapped = tap ? pressedTile : 0;
  letGo();
  // A release after a swipe ends here and leaves the selection to step, which clears it while the
  // row moves fast.
  if (!tap) return;
  selectionLocked = false;
  const Tile* chosen = nullptr;
  if (enabled && scene != nullptr && tapped != 0 && tileAt(x, y) == tapped) {
    Tile* tile = findTile(tapped);
    if (tile != nullptr && !tile->deleteMode) {
      if (!tile->selected) {
        if (ofxInteractiveObject* click = scene->findObject("sounds", "click")) click->play();
      }
      tile->selected = true;
      selectedFileName = tile->name;
      chosen = tile;
    }
  }
  if (chosen != nullptr) {
    deselectOthers(chosen);
  } else {
    // A tap on a gap, or on a tile in delete mode, drops the selection.
    clearSelection();
  }
}

int CarouselManager::keyOfTileWithIndex(int index) const {
  for (const auto& [key, tile] : tiles) {
    if (tile->getIndex() == index) return key;
  }
  return 0;
}

void CarouselManager::onTileRemoved(int& key) {
  auto it = tiles.find(key);
  if (it == tiles.end()) return;
  // The follower is the tile whose index equals the removed key; it takes over the removed tile's
  // index. Removing key 3 (index 2) turns tile 4's index from 3 to 2, so it closes up behind tile
  // 2.
  const int follower = keyOfTileWithIndex(key);
  if (follower != 0) tiles[follower]->setIndex(it->second->getIndex());
  // Inside the tile's own event: the event lets a listener go while it runs.
  tileListeners.erase(key);
  // The event comes from the tile itself, so destroying it now would pull the object from under
  // its running code; the next step erases it.
  removedKey = key;
}

void CarouselManager::onTileDeleteRequested(std::wstring& name) { ofNotifyEvent(deleteRequested, name, this); }

void CarouselManager::showTitles(bool shown) {
  for (auto& [key, tile] : tiles) tile->setTitleVisible(shown);
}

void CarouselManager::update() {
  if (!enabled) return;
  for (int n = stepsThisUpdate(pressed); n > 0; --n) step();
}

void CarouselManager::step() {
  if (removedKey != 0) {
    // A tile that finished its shrink in the last step leaves now.
    tiles.erase(removedKey);
    ofLogNotice("Carousel") << "Carousel> " << "Removed: " << removedKey;
    removedKey = 0;
  }
  // Keys collected first: a tile's update may finish its removal.
  std::vector<int> keys;
  for (const auto& [key, tile] : tiles) keys.push_back(key);
  for (int key : keys) {
    auto it = tiles.find(key);
    if (it != tiles.end() && key != removedKey) it->second->update(mode == Mode::NotShown);
  }
  // Short rows stop here, after their tiles were updated, so scroll does not move them. Past this
  // line the row has tiles, which tiles.begin() at the end relies on.
  if (tileCount() <= kVisibleTiles) return;
  if (animatingToTarget) {
    scroll = ofLerp(scroll, static_cast<float>(targetScroll), 0.1f);
    // In ScrolledOut the glide does not end by arriving, so the row is not snapped back to a tile;
    // isAtRest has its own test for that mode.
    if (std::fabs(scroll - static_cast<float>(targetScroll)) < 0.25f && mode != Mode::ScrolledOut) {
      animatingToTarget = false;
      layoutDirty = true;
    }
    showTitles(false);
    clearSelection();
  } else {
    velocity *= 0.95f;
    // Below 0.5 the fling counts as over and the row eases to the snap position, a fifth of the
    // way per step.
    if (!pressed && std::fabs(velocity) < 0.5f) {
      const float snap = updateVisibleIndex();
      scroll = ofLerp(scroll, snap, 0.2f);
      showTitles(true);
    } else {
      scroll = ofLerp(scroll, scroll + velocity, 0.2f);
      if (std::fabs(velocity) > 4) showTitles(false);
    }
    if (std::fabs(velocity) > 15) clearSelection();
    if (scroll > 0) {
      scroll = 0;
      // The end limit holds only in Shown mode, as the other modes park the row beyond it, at -2 *
      // range().
      showTitles(true);
    } else if (scroll < static_cast<float>(-range()) && mode == Mode::Shown) {
      scroll = static_cast<float>(-range());
      showTitles(true);
      // The boundary is taken anew from the end: a row that lost its last
      // tile while scrolled to its end would otherwise keep pulling toward a
      // boundary past its end and never come to rest.
      layoutDirty = true;
    }
  }
  tiles.begin()->second->setPosition(scroll, 0);
}

bool CarouselManager::isAtRest() const {
  if (!enabled || mode == Mode::NotShown) return true;
  if (removedKey != 0 || pressed) return false;
  if (tileMotionInSight()) return false;
  if (tileCount() <= kVisibleTiles) return true;
  // The glide flag stays set in this mode, so nearness to the target decides instead.
  if (mode == Mode::ScrolledOut) return std::fabs(scroll - static_cast<float>(targetScroll)) < 0.25f;
  if (animatingToTarget || std::fabs(velocity) >= 0.5f || layoutDirty) return false;
  return std::fabs(scroll - static_cast<float>(snappedScroll)) < 0.05f;
}

bool CarouselManager::tileMotionInSight() const {
  // A tile draws nothing left of its slot (its frame starts 20 px in, a cut
  // title about 40).
  return motionInSight([this](const Tile& tile) {
    TileMotion m;
    m.moving = tile.isMoving();
    // The index names the left neighbour by key, and the tile comes to rest one step right of it.
    // Without a neighbour it is taken to be at its target already.
    m.leader = tile.index > 0 ? findTile(tile.index) : nullptr;
    m.leftNow = originX + tile.x;
    m.leftAtTarget = m.leader != nullptr ? originX + m.leader->x + Tile::kStep : m.leftNow;
    return m;
  });
}

bool CarouselManager::settlingOutOfSight() const {
  if (!enabled || mode == Mode::NotShown || !isAtRest()) return false;
  // isAtRest has ruled out motion in sight, so a tile still moving must be out of it.
  for (const auto& [key, tile] : tiles) {
    if (tile->isMoving()) return true;
  }
  return false;
}

void CarouselManager::draw() {
  if (!enabled || mode == Mode::NotShown) return;
  ofPushStyle();
  // A width of -1 is what init sets for a view not yet given, and then nothing is clipped.
  const bool clip = viewRect.width != -1;
  if (clip) {
    scene::ScissorClip::begin(ofRectangle(static_cast<int>(viewRect.x), static_cast<int>(viewRect.y),
                                             static_cast<int>(viewRect.width), static_cast<int>(viewRect.height)));
  }
  ofPushMatrix();
  ofTranslate(originX, originY);
  for (const auto& [key, tile] : tiles) {
    if (key != removedKey) tile->draw();
  }
  ofPopMatrix();
  if (clip) scene::ScissorClip::end();
  ofPopStyle();
}

}  // namespace pictures::puzzles
