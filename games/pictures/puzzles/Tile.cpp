/*
 * Builds a carousel tile from a thumbnail and a file name, then animates and draws it. Setters and
 * startRemoval change only targets or flags; each update moves the visible values a fifth of the
 * way towards them, and isMoving tells when they have practically arrived. A press on the remove
 * button comes back through its event and leaves the tile as a delete request carrying the file
 * name.
 */
#include "games/pictures/puzzles/Tile.h"

#include <algorithm>
#include <cmath>

#include "games/pictures/puzzles/CarouselManager.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofxFTGLFont.h"

namespace pictures::puzzles {

const char* const Tile::kNoDeleteMarker = "_quarngames_no_delete";
const char* const Tile::kRemoveImage = "Puzzles/content/delete.png";

Tile::Tile(std::unique_ptr<ofImage> thumbnail, int tileKey, int tileIndex, const std::wstring& fileName,
           ofxFTGLFont* font, ofImage* frame)
    : name(fileName),
      key(tileKey),
      index(tileIndex),
      thumbnail_(std::move(thumbnail)),
      font_(font),
      frame_(frame) {
  title = makeTitle(name, &undeletable);
  if (font_ != nullptr && font_->isLoaded()) title = shortenTitle(title, font_->getStringBoundingBox(title, 0, 0).width);
  auto image = std::make_unique<ofImage>();
  image->load(kRemoveImage);
  const float w = image->isAllocated() ? image->getWidth() : 0, h = image->isAllocated() ? image->getHeight() : 0;
  const float thumbWidth = thumbnail_->isAllocated() ? thumbnail_->getWidth() : 0;
  removeButton_ = std::make_unique<RemoveButton>(std::move(image), x + 217 + thumbWidth / 2 - w / 2, y + h / 2, key);
  removePressListener_ = removeButton_->pressed.newListener(this, &Tile::onRemovePressed);
}

std::wstring Tile::makeTitle(const std::wstring& fileName, bool* undeletable) {
  const size_t dot = fileName.rfind(L'.');
  std::wstring title = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
  const std::wstring marker(kNoDeleteMarker, kNoDeleteMarker + std::char_traits<char>::length(kNoDeleteMarker));
  // The marker is sought in the whole name, but cut from the title together with what follows it:
  // "cat_quarngames_no_delete_2.png" is undeletable and shows "cat".
  const bool marked = fileName.find(marker) != std::wstring::npos;
  if (undeletable != nullptr) *undeletable = marked;
  const size_t at = title.find(marker);
  if (at != std::wstring::npos) title.erase(at);
  return title;
}

// Estimates the cut from the average character width. For 20 characters at 500 px: 25 px each, 150
// px too wide, so 6 are dropped and 3 more make room for the dots, leaving 11 plus "...".
std::wstring Tile::shortenTitle(const std::wstring& title, float width) {
  if (!(width > kWidth) || title.empty()) return title;
  const int length = static_cast<int>(title.size());
  // At least 1 px per character and never fewer than no characters: a short,
  // very wide title neither divides by zero nor cuts before its start.
  const int charWidth = std::max(1, static_cast<int>(width / static_cast<float>(length)));
  const int drop = static_cast<int>(width - kWidth) / charWidth;
  const int keep = std::max(0, length - drop - 3);
  return title.substr(0, static_cast<size_t>(keep)) + L"...";
}

void Tile::onRemovePressed(int&) {
  std::wstring fileName = name;
  ofNotifyEvent(deleteRequested, fileName, this);
}

ofVec2f Tile::getPosition() const {
  if (const Tile* leader = CarouselManager::getInstance().findTile(index)) return ofVec2f(leader->x, leader->y);
  return ofVec2f(x, y);
}

void Tile::setOrigin(float ox, float oy) {
  originX = ox;
  originY = oy;
  // The button tests presses against its own origin, so it must move along with the tile's.
  removeButton_->originX = ox;
  removeButton_->originY = oy;
}

void Tile::update(bool immediate) {
  // Follows the leader's current x, so a shift of the head ripples down the chain. With the leader
  // at 0, a tile at 500 aims for 392 and moves to 478.4.
  if (index > 0) {
    const float target = getPosition().x + kStep;
    x = immediate ? target : ofLerp(x, target, 0.2f);
  }
  scale = ofLerp(scale, scaleTarget, 0.2f);
  // Easing never quite reaches 0, hence the threshold, passed after 21 updates from scale 1.
  // Clearing the flag first makes the event fire once. The code below still uses the tile, so a
  // listener must not destroy it during the call.
  if (scale < 0.01f && removing) {
    removing = false;
    int k = key;
    ofNotifyEvent(removed, k, this);
  }
  removeAlpha = ofLerp(removeAlpha, removeAlphaTarget, 0.2f);
  const int w = removeButton_->imageWidth(), h = removeButton_->imageHeight();
  const float thumbWidth = thumbnail_->isAllocated() ? thumbnail_->getWidth() : 0;
  // Lines the button's right edge up with the thumbnail's: for widths 40 and 350 the centre is x +
  // 372, and the edge x + 392.
  removeButton_->x = x + 217 + thumbWidth / 2 - static_cast<float>(w) + static_cast<float>(w / 2);
  removeButton_->y = y + static_cast<float>(h / 2);
  hitRect.set(x + originX + kMargin, y + originY, kWidth * scale, kWidth * scale);
  titleAlpha = ofLerp(titleAlpha, titleAlphaTarget, 0.2f);
  opacity = ofLerp(opacity, opacityTarget, 0.2f);
  highlight = ofLerp(highlight, selected ? 255.0f : 0.0f, 0.2f);
}

// The tolerances stand in for arrival: half a step for values up to 255, and about the same share,
// 0.002, for those up to 1.
bool Tile::isMoving() const {
  if (std::fabs(scale - scaleTarget) > 0.002f || std::fabs(opacity - opacityTarget) > 0.002f) return true;
  if (std::fabs(titleAlpha - titleAlphaTarget) > 0.5f || std::fabs(highlight - (selected ? 255.0f : 0.0f)) > 0.5f)
    return true;
  if (std::fabs(removeAlpha - removeAlphaTarget) > 0.5f || removing) return true;
  return index > 0 && std::fabs(x - (getPosition().x + kStep)) > 0.05f;
}

void Tile::setDeleteMode(bool on) {
  deleteMode = on;
  // An undeletable tile records the mode, but its button stays invisible and disabled.
  if (undeletable) return;
  removeAlphaTarget = on ? 255.0f : 0.0f;
  removeButton_->enabled = on;
}

void Tile::startRemoval() {
  removing = true;
  removeAlphaTarget = 0;
  scaleTarget = 0;
}

void Tile::draw() const {
  ofPushStyle();
  ofEnableAlphaBlending();
  ofPushMatrix();
  // Moves to the thumbnail's centre (42 + 175 across), so scaling shrinks the tile about its
  // middle.
  ofTranslate(x + 217, y + 175);
  ofScale(scale, scale, 1);
  if (frame_ != nullptr && frame_->isAllocated()) {
    ofSetColor(255, 255, 255, static_cast<int>(opacity * highlight));
    frame_->draw(-197, -196);
    ofSetColor(255);
  }
  ofSetColor(255, 255, 255, static_cast<int>(opacity * 255));
  if (thumbnail_->isAllocated()) thumbnail_->draw(-175, -175);
  if (font_ != nullptr && font_->isLoaded()) {
    ofSetColor(248, 218, 120, static_cast<int>(opacity * titleAlpha));
    const float w = font_->getStringBoundingBox(title, 0, 0).width;
    font_->drawString(title, -w / 2, 210);
  }
  ofSetColor(255);
  ofPopMatrix();
  ofDisableAlphaBlending();
  ofPopStyle();
  // Drawn after the matrix is popped, so the button fades but does not scale with the tile.
  ofPushStyle();
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(removeAlpha * opacity));
  removeButton_->draw();
  ofDisableAlphaBlending();
  ofPopStyle();
}

}  // namespace pictures::puzzles
