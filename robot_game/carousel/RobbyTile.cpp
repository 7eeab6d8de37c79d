/*
 * Eases one map tile toward its place behind its parent and toward its target scale, opacity and
 * label strength, and draws it. The constructor cuts the title to fit; after that the manager
 * calls update(), which also refreshes the touch rectangle, and draw().
 */
#include "robot_game/carousel/RobbyTile.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofxFTGLFont.h"
#include "robot_game/carousel/RobbyCarouselManager.h"

namespace robot_game {

namespace {
float tileLerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

RobbyTile::RobbyTile(ofImage&& picture, ofVec2f at, int tileId, int parent, const std::wstring& name,
                     ofxFTGLFont* titleFont, const std::wstring& archivePath)
    : title(name),
      path(archivePath),
      image(std::move(picture)),
      position(at),
      id(tileId),
      parentId(parent),
      font(titleFont) {
  const float width = font ? font->stringWidth(title) : 0.0f;
  shownTitle = shortenTitle(title, width);
}

// Cuts by average character width, dropping three more characters to make room for the dots. A
// 20-character title 400 pixels wide that is 100 too wide has 20 per character, so 5 + 3 go and 12
// stay before the dots.
std::wstring RobbyTile::shortenTitle(const std::wstring& title, float width) {
  if (width <= kWidth || title.empty()) return title;
  const int length = static_cast<int>(title.size());
  // A character is at least 1 px wide and at least nothing is kept, so a
  // short, very wide title neither divides by zero nor cuts below its start.
  const int charWidth = std::max(1, static_cast<int>(width / length));
  const int drop = static_cast<int>(width - kWidth) / charWidth;
  const int keep = std::max(0, length - drop - 3);
  return title.substr(0, static_cast<size_t>(keep)) + L"...";
}

ofVec2f RobbyTile::getPosition() const {
  if (RobbyTile* parent = RobbyCarouselManager::getInstance().findTile(parentId)) return parent->position;
  return position;
}

void RobbyTile::update(bool immediate) {
  if (parentId > 0) {
    const float target = getPosition().x + kStep;
    // Closing a fifth of the gap per step makes the tiles trail one another like a chain; a parked
    // strip skips this and lines up at once.
    position.x = immediate ? target : tileLerp(position.x, target, 0.2f);
  }
  scale = tileLerp(scale, scaleTarget, 0.2f);
  rect.set(position.x + tileOrigin.x + kMargin, position.y + tileOrigin.y, kWidth * scale, kWidth * scale);
  labelAlpha = tileLerp(labelAlpha, labelAlphaTarget, 0.2f);
  opacity = tileLerp(opacity, opacityTarget, 0.2f);
}

void RobbyTile::draw() {
  ofPushStyle();
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(position.x + kMargin + kWidth / 2, position.y + kWidth / 2);
  ofScale(scale, scale, 1);
  ofSetColor(255, 255, 255, static_cast<int>(opacity * 255));
  if (image.isAllocated()) image.draw(-image.getWidth() / 2, -image.getHeight() / 2);
  if (font) {
    const float w = font->stringWidth(shownTitle);
    // The label fades with the tile as well as by itself: opacity 0.5 and labelAlpha 255 give 127.
    ofSetColor(255, 255, 255, static_cast<int>(opacity * labelAlpha));
    font->drawString(shownTitle, -w * 0.5f, 210);
  }
  ofPopMatrix();
  ofSetColor(255);
  ofDisableAlphaBlending();
  ofPopStyle();
}

}  // namespace robot_game
