/*
 * Loads map archives into tiles chained by parent id and moves them as one strip. The touch
 * handlers record the press, the drag speed and the choice; step(), run as often as the pacing
 * asks, turns these into scroll and places the first tile, which the others follow in
 * RobbyTile::update(). animatingToTarget selects between gliding to targetScroll and free
 * scrolling with friction. init() has to fill the tiles first, and nothing is drawn until
 * resetScroll() or scrollAway() leaves state 0. isAtRest() and settlingOutOfSight() read the same
 * values to tell whether drawing or updates are still needed.
 */
#include "robot_game/carousel/RobbyCarouselManager.h"

#include <algorithm>
#include <cmath>

#include "app/carousel_core/CarouselFileEntry.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "ofxFTGLFont.h"
#include "ofxXmlSettings.h"
#include "robot_game/map/MapArchive.h"
#include "scene/ScissorClip.h"

namespace robot_game {

const char* const RobbyCarouselManager::kFontFile = "Robby/font/a_lcdnovaobl.ttf";

namespace {
float carouselLerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

RobbyCarouselManager& RobbyCarouselManager::getInstance() {
  static RobbyCarouselManager instance;
  return instance;
}

RobbyCarouselManager::RobbyCarouselManager() = default;

// Tiles still held at exit are dropped without touching GL: their pictures'
// textures belong to a window that is gone by then.
RobbyCarouselManager::~RobbyCarouselManager() {
  for (auto& [id, tile] : tiles) tile.release();
  tiles.clear();
  font.release();
}

void RobbyCarouselManager::init(const std::string& mapsFolder, ofxInteractive* gameScene) {
  folder = mapsFolder;
  lastPoint.set(0, 0);
  dragDelta.set(0, 0);
  scroll = 0;
  scrollY = 0;
  velocity.set(0, 0);
  snappedScroll = targetScroll = firstVisible = 0;
  pressed = layoutDirty = animatingToTarget = false;
  pacer.reset();
  scene = gameScene;
  chosenPath.clear();
  // The font is loaded once and kept across init() calls; after release() it is null and gets
  // loaded again here.
  if (!font) {
    font = std::make_unique<ofxFTGLFont>();
    font->load(kFontFile, 16, true, false, false, 0, 72);
  }
  removeAllTiles();

  for (const carousel_core::CarouselFileEntry& entry : carousel_core::listCarouselFolder(folder)) {
    MapArchive archive;
    if (!archive.open(wideToUtf8(entry.path))) continue;  // logged by the reader
    ofImage icon;
    archive.readPicture(MapArchive::kIconEntry, icon);  // no icon: an empty picture
    ofxXmlSettings xml;
    if (!archive.readMapXml(xml)) continue;
    const std::wstring name = utf8ToWide(xml.getValue("map::name", std::string()));
    // Counted after the unreadable archives are skipped, so ids have no gaps: if the second of
    // three files fails, the tiles are 1 and 2. Each tile's parent is the id before it, and parent
    // 0 marks the head of the chain.
    const int n = tileCount();
    auto tile = std::make_unique<RobbyTile>(std::move(icon), ofVec2f(0, 0), n + 1, n, name, font.get(), entry.path);
    tile->tileOrigin = tileOrigin;
    tiles[n + 1] = std::move(tile);
  }

  // Only the first init() parks the strip. A width of -1 in viewRect means no view is set: draw()
  // does not clip and inView() accepts no point.
  if (!initialised) {
    targetScroll = tileCount() * -kTileStep;
    scroll = -2.0f * getScrollLimit();
    layoutDirty = false;
    animatingToTarget = true;
    state = 0;
    viewRect.set(-1, -1, -1, -1);
    tileOrigin.set(0, 0);
    initialised = true;
  }
  visible = true;
  keepChoice = true;
  ofLogNotice("Carousel") << "RobbyCarouselManager has been initialized!";
}

// Each tile holds its own copy of the origin for its touch rectangle, while draw() uses the
// manager's, so both have to change together.
void RobbyCarouselManager::setTileLayout(float x, float y) {
  tileOrigin.set(x, y);
  for (auto& [id, tile] : tiles) tile->tileOrigin = tileOrigin;
}

void RobbyCarouselManager::removeAllTiles() { tiles.clear(); }

void RobbyCarouselManager::release() {
  // The tiles hold a plain pointer to the font, so they go before it.
  removeAllTiles();
  font.reset();
  scene = nullptr;
  chosenPath.clear();
}

void RobbyCarouselManager::resetScroll(bool toStart) {
  state = 3;
  // The end target lies about 87 pixels past the limit. The strip glides over its end, and once
  // the easing stops, the clamp in step() sets it back to the limit.
  targetScroll = toStart ? 0 : static_cast<int>(-getScrollLimit() - 87.5f);
  layoutDirty = false;
  animatingToTarget = true;
}

void RobbyCarouselManager::scrollAway() {
  state = 2;
  targetScroll = tileCount() * -kTileStep;
  layoutDirty = false;
  animatingToTarget = true;
}

int RobbyCarouselManager::getScrollLimit() const {
  // With no more tiles than fit in view the limit is 0, so the strip has nowhere to scroll.
  return tileCount() > kVisibleTiles ? (tileCount() - kVisibleTiles) * kTileStep : 0;
}

bool RobbyCarouselManager::inView(int x, int y) const {
  return x >= viewRect.x && x <= viewRect.x + viewRect.width && y >= viewRect.y && y <= viewRect.y + viewRect.height;
}

int RobbyCarouselManager::tileAt(int x, int y) const {
  int found = 0;
  for (const auto& [id, tile] : tiles) {
    if (tile->rect.inside(x, y)) found = id;
  }
  return found;
}

void RobbyCarouselManager::mousePressed(int x, int y, int) {
  // Cleared before the early return, so an ignored press leaves no tile from an earlier one.
  pressedTile = 0;
  if (state == 2 || !inView(x, y)) return;
  pressedTile = tileAt(x, y);
  pressed = true;
  layoutDirty = false;
  lastPoint.set(x, y);
  // A press stops a running glide and hands the strip to the finger.
  animatingToTarget = false;
}

void RobbyCarouselManager::mouseDragged(int x, int y, int) {
  if (state == 2 || !inView(x, y)) return;
  dragDelta = ofVec2f(x, y) - lastPoint;
  // The speed comes from the latest move alone: 14 pixels sideways give 70, which the next step
  // damps to 66.5 and turns into 13.3 pixels of scroll. Shorter moves leave the speed as it was.
  if (dragDelta.length() > kDragThreshold) velocity.x = 5 * dragDelta.x;
  lastPoint.set(x, y);
}

void RobbyCarouselManager::letGo() {
  pressedTile = 0;
  pressed = false;
  layoutDirty = true;
  dragDelta.set(0, 0);
}

void RobbyCarouselManager::mouseReleased(int x, int y, int) {
  const int downOn = pressedTile;
  pressedTile = 0;
  if (state == 2) return;
  if (!inView(x, y)) {
    pressed = false;
    layoutDirty = true;
    dragDelta.set(0, 0);
    return;
  }
  // dragDelta is the last drag event's stretch, not the way since the press. A slow slide passes
  // this test and is caught by comparing the tiles pressed and lifted on.
  if (dragDelta.length() > kDragThreshold) {
    ofLogVerbose("Carousel") << "mouse_drag_diff.length() = " << dragDelta.length();
    pressed = false;
    layoutDirty = true;
    dragDelta.set(0, 0);
    return;
  }
  dragDelta.set(0, 0);
  pressed = false;
  layoutDirty = true;
  // init() sets keepChoice, which makes clearChoice() do nothing; the first tap in view ends that,
  // so a tap beside the tiles can clear the choice.
  keepChoice = false;
  bool hit = false;
  RobbyTile* chosen = nullptr;
  // Only the tile pressed is chosen, where it is lifted on it too.
  if (scene && downOn != 0 && tileAt(x, y) == downOn) {
    for (auto& [id, tile] : tiles) {
      if (id != downOn) continue;
      tile->selected = true;
      chosenPath = tile->path;
      chosen = tile.get();
      hit = true;
    }
  }
  if (hit) {
    for (auto& [id, tile] : tiles) {
      if (tile.get() != chosen) tile->selected = false;
    }
  } else {
    clearChoice();
  }
}

void RobbyCarouselManager::update() {
  if (!visible) return;
  for (int n = stepsThisUpdate(pressed); n > 0; --n) step();
}

void RobbyCarouselManager::step() {
  // Tiles move before the strip does, so the first tile's touch rectangle shows the scroll set by
  // the previous step.
  for (auto& [id, tile] : tiles) tile->update(state == 0);
  if (tiles.empty()) return;
  if (animatingToTarget) {
    scroll = carouselLerp(scroll, static_cast<float>(targetScroll), 0.1f);
    // Each step covers a tenth of the remaining way, 100 pixels leaving 90 and then 81, so the
    // glide needs a tolerance to end. In state 2 it is never ended, which keeps the strip out of
    // the clamps below.
    if (std::fabs(scroll - targetScroll) < 0.25f && state != 2) {
      layoutDirty = true;
      animatingToTarget = false;
    }
    setLabelsVisible(false);
    clearChoice();
  } else {
    velocity.x *= 0.95f;
    if (pressed || std::fabs(velocity.x) >= 0.5f) {
      scroll = carouselLerp(scroll, scroll + velocity.x, 0.2f);
      if (std::fabs(velocity.x) > 4) setLabelsVisible(false);
    } else {
      // Once slow and released, the strip eases to the resting place given by updateVisibleIndex()
      // and the labels return.
      scroll = carouselLerp(scroll, updateVisibleIndex(), 0.2f);
      setLabelsVisible(true);
    }
    if (std::fabs(velocity.x) > 15) clearChoice();
    if (scroll > 0) {
      scroll = 0;
      // The right-hand clamp holds in every state, the left-hand one only in state 3, because the
      // parked strip may lie beyond its limit.
      setLabelsVisible(true);
    } else if (scroll < -getScrollLimit() && state == 3) {
      scroll = static_cast<float>(-getScrollLimit());
      setLabelsVisible(true);
    }
  }
  // Only the head of the chain is placed; the others take their x from their parent.
  tiles.begin()->second->position.set(scroll, scrollY);
}

void RobbyCarouselManager::draw() {
  if (!visible || state == 0) return;
  ofPushStyle();
  const bool clip = viewRect.width != -1;
  if (clip) {
    scene::ScissorClip::begin(ofRectangle(static_cast<int>(viewRect.x), static_cast<int>(viewRect.y),
                                 static_cast<int>(viewRect.width), static_cast<int>(viewRect.height)));
  }
  ofPushMatrix();
  // Tiles draw without the origin but include it in their touch rectangles; this shift makes the
  // two agree.
  ofTranslate(tileOrigin.x, tileOrigin.y);
  for (auto& [id, tile] : tiles) tile->draw();
  ofPopMatrix();
  if (clip) scene::ScissorClip::end();
  ofPopStyle();
}

void RobbyCarouselManager::setLabelsVisible(bool shown) {
  for (auto& [id, tile] : tiles) tile->labelAlphaTarget = shown ? 255 : 0;
}

void RobbyCarouselManager::clearChoice() {
  if (keepChoice) return;
  for (auto& [id, tile] : tiles) tile->selected = false;
  chosenPath.clear();
}

bool RobbyCarouselManager::isAtRest() const {
  if (!visible || tiles.empty()) return true;
  // A strip sent away keeps easing toward its target for ever, by steps too
  // small to see once it is within a quarter pixel: it is out of sight then.
  const bool away = state == 2 && std::fabs(scroll - static_cast<float>(targetScroll)) < 0.25f;
  if ((animatingToTarget && !away) || pressed || std::fabs(velocity.x) >= 0.5f) return false;
  if (!away && (std::fabs(scroll - snappedScroll) > 0.01f || layoutDirty)) return false;
  return !tileMotionInSight();
}

bool RobbyCarouselManager::tileMoving(const RobbyTile& tile) const {
  // The label tolerance is larger because it runs from 0 to 255, unlike the scale and opacity
  // factors.
  if (std::fabs(tile.labelAlpha - tile.labelAlphaTarget) > 0.5f || std::fabs(tile.scale - tile.scaleTarget) > 0.001f ||
      std::fabs(tile.opacity - tile.opacityTarget) > 0.001f)
    return true;
  const RobbyTile* parent = tile.parentId > 0 ? findTile(tile.parentId) : nullptr;
  return parent && std::fabs(tile.position.x - (parent->position.x + RobbyTile::kStep)) > 0.01f;
}

bool RobbyCarouselManager::tileMotionInSight() const {
  return motionInSight([this](const RobbyTile& tile) {
    TileMotion m;
    m.moving = tileMoving(tile);
    m.leader = tile.parentId > 0 ? findTile(tile.parentId) : nullptr;
    // The picture is centred on the slot's thumbnail place at its own width,
    // the title (cut to a thumbnail's width) under it.
    const float pictureWidth = tile.image.isAllocated() ? tile.image.getWidth() * tile.scale : 0.0f;
    // The left edge is that of the wider of picture and slot step, so a tile without a picture
    // still counts by its title.
    const float left = RobbyTile::kMargin + RobbyTile::kWidth / 2 - std::max(pictureWidth, RobbyTile::kStep) / 2;
    m.leftNow = tileOrigin.x + tile.position.x + left;
    m.leftAtTarget = m.leader != nullptr ? tileOrigin.x + m.leader->position.x + RobbyTile::kStep + left : m.leftNow;
    return m;
  });
}

bool RobbyCarouselManager::settlingOutOfSight() const {
  // isAtRest() has already ruled out motion in sight, so a tile found moving here is out of sight.
  if (!visible || !isAtRest()) return false;
  for (const auto& [id, tile] : tiles) {
    if (tileMoving(*tile)) return true;
  }
  return false;
}

}  // namespace robot_game
