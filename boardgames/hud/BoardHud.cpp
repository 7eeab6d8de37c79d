/*
 * Draws one player's side panel: name, status banner, colour icon, and then either a clock with a
 * small copy of the board or, when the side is not human, a robot picture. setup() stores the
 * layer the pictures are looked up in, so it comes before drawing. touch() and setStatus() set
 * targets, update() eases scale and alpha towards them, and draw() records the values it painted.
 * The change queries compare against that record, which lets a caller skip a frame or repaint the
 * clock's box alone.
 */
#include "boardgames/hud/BoardHud.h"

#include "boardgames/hud/HudFade.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cctype>

namespace boardgames {

namespace {

constexpr float kFrameWidth = 1920, kFrameHeight = 1080;
// The Y values count from the panel's top, so negative ones start above it; kClockGap is measured
// down from its scaled bottom edge.
constexpr float kNameY = -23, kStatusY = -121, kColourIconY = -100, kRobotY = -5, kClockGap = 60;
const char* const kStatusNames[] = {"", "checkmate_text", "win_text", "stalemate_text", "draw_text", "check_text"};

}  // namespace

void BoardHud::setup(ofxInteractiveLayer* layer, ofxInteractiveObject* background, const ofRectangle& smallBoard,
                     bool rightSide, int verticalOffset, bool playsBlack, const std::string& nameFontPath) {
  layer_ = layer;
  background_ = background;
  smallBoard_ = smallBoard;
  rightSide_ = rightSide;
  verticalOffset_ = verticalOffset;
  playsBlack_ = playsBlack;
  objects_.clear();
  statusElement_ = nullptr;
  statusTargetAlpha_ = 0;
  // Current, target and drawn values start equal, so setup() itself starts no animation and
  // reports no panel change.
  scale_ = targetScale_ = drawnScale_ = kSmallScale;
  statusAlpha_ = drawnStatusAlpha_ = 0;
  drawnStatusElement_ = nullptr;
  flipped_ = false;
  if (!nameFont_.isLoaded()) nameFont_.loadFont(nameFontPath, kNameFontSize);
  clockEnabled_ = false;
  human_ = true;
}

void BoardHud::setBoardText(const std::string& text) {
  // Reversing a 64-character text turns the board by 180 degrees: cell 0 then shows what was cell
  // 63.
  boardText_ = playsBlack_ ? std::string(text.rbegin(), text.rend()) : text;
}

void BoardHud::setStatus(int code) {
  // Clearing the status hides the banner at once; only the unseen alpha still eases to 0, and a
  // new status fades in from wherever it has got to.
  statusElement_ = nullptr;
  if (code == None) {
    statusTargetAlpha_ = 0;
    return;
  }
  // The code indexes kStatusNames directly, so the table must keep the order of the status values.
  if (code >= Checkmate && code <= Check) statusElement_ = object(kStatusNames[code]);
  statusTargetAlpha_ = 255;
}

void BoardHud::setClock(int seconds) {
  clock_.set(seconds);
  clockEnabled_ = true;
}

bool BoardHud::isTimeUp() const { return clockEnabled_ && clock_.remainingMicros() / 1000 == 0; }

float BoardHud::panelWidth() const { return background_ ? background_->getSize().x : 0; }
float BoardHud::panelHeight() const { return background_ ? background_->getSize().y : 0; }

// A right-hand panel stays on the frame's right edge and grows leftwards: 400 pixels wide at scale
// 0.5, it starts at 1920 - 200 = 1720.
float BoardHud::originX() const { return rightSide_ ? kFrameWidth - panelWidth() * scale_ : 0; }

// The result already includes originX(), so use it only before draw() has translated to the
// panel's own origin.
float BoardHud::centredX(float elementWidth) const {
  return panelWidth() * scale_ * 0.5f + originX() - elementWidth * 0.5f;
}

ofRectangle BoardHud::panelRect() const {
  return ofRectangle(originX(), float(verticalOffset_), panelWidth() * scale_, panelHeight() * scale_);
}

ofxInteractiveObject* BoardHud::object(const std::string& name) {
  auto found = objects_.find(name);
  if (found != objects_.end()) return found->second;
  ofxInteractiveObject* o = scene::getObject(layer_, name);
  // A null result is cached too, so a name is looked up once per setup().
  objects_[name] = o;
  return o;
}

void BoardHud::touch(float x, float y, float downX, float downY) {
  // The flipped panel is drawn turned about the frame's centre, so the touch is turned back before
  // the test: (100, 50) becomes (1820, 1030).
  if (flipped_) {
    x = kFrameWidth - x;
    y = kFrameHeight - y;
    downX = kFrameWidth - downX;
    downY = kFrameHeight - downY;
  }
  const ofRectangle panel = panelRect();
  if (panel.inside(x, y) && panel.inside(downX, downY)) {
    // Testing the target, not the current scale, lets a touch in mid-zoom reverse the zoom.
    targetScale_ = targetScale_ > kSmallScale ? kSmallScale : kZoomedScale;
  }
}

std::wstring BoardHud::shownName() {
  if (!nameFont_.isLoaded()) return name_;
  const float available = panelWidth() * scale_ - 40 * scale_;
  if (nameFont_.stringWidth(name_) <= available) return name_;
  std::wstring shortened = name_;
  // Cuts one character at a time until the rest fits with its dots; if nothing fits, the dots
  // alone remain.
  while (!shortened.empty()) {
    shortened.pop_back();
    if (nameFont_.stringWidth(shortened + L"...") <= available) break;
  }
  return shortened + L"...";
}

void BoardHud::drawName() {
  const std::wstring shown = shownName();
  ofSetColor(235, 241, 81);
  if (nameFont_.isLoaded()) nameFont_.drawString(shown, centredX(nameFont_.stringWidth(shown)), kNameY);
  ofSetColor(255);
}

// Works in unscaled small-board pixels and fits the icon into 80% of a square, keeping its
// proportions. With a board 400 wide, a square is 50 and the inner box 40, so an 80 x 100 icon
// shrinks by 0.4 to 32 x 40; cell 10 is column 2, row 1, centred at (125, 75).
ofRectangle BoardHud::cellRect(int cell, const ofVec2f& iconSize) const {
  const float size = smallBoard_.width / 8;
  const float inner = size * 0.8f;
  float w = inner, h = inner;
  if (iconSize.x > 0 && iconSize.y > 0) {
    const float fit = std::min(inner / iconSize.x, inner / iconSize.y);
    w = iconSize.x * fit;
    h = iconSize.y * fit;
  }
  const float cx = (cell % 8 + 0.5f) * size, cy = (cell / 8 + 0.5f) * size;
  return ofRectangle(cx - w * 0.5f, cy - h * 0.5f, w, h);
}

// Gives the place in frame pixels without the flip; an empty or out-of-range cell gets the whole
// inner box.
ofRectangle BoardHud::cellIconRect(int cell) {
  const char c = cell >= 0 && cell < int(boardText_.size()) ? boardText_[cell] : '.';
  ofVec2f size;
  if (c != '.') {
    const unsigned char u = static_cast<unsigned char>(c);
    ofxInteractiveObject* icon = object(std::string(std::isupper(u) ? "w" : "b") + char(std::tolower(u)));
    if (icon) size = icon->getSize();
  }
  const ofRectangle inBoard = cellRect(cell, size);
  const float s = scale_;
  return ofRectangle(originX() + (smallBoard_.x + inBoard.x) * s, verticalOffset_ + (smallBoard_.y + inBoard.y) * s,
                     inBoard.width * s, inBoard.height * s);
}

void BoardHud::drawBoardCell(char c, int cell) {
  if (c == '.') return;
  const unsigned char u = static_cast<unsigned char>(c);
  // Case picks the colour: 'P' becomes "wp" and 'p' becomes "bp".
  ofxInteractiveObject* icon = object(std::string(std::isupper(u) ? "w" : "b") + char(std::tolower(u)));
  if (!icon) return;
  const ofRectangle r = cellRect(cell, icon->getSize());
  icon->drawAt(int(r.x), int(r.y), int(r.width), int(r.height));
}

void BoardHud::update() {
  // Each update covers a tenth of the remaining distance, so the zoom's speed depends on the
  // update rate.
  scale_ = ofLerp(scale_, targetScale_, 0.1f);
  statusAlpha_ = ofLerp(statusAlpha_, statusTargetAlpha_, hudFadeFactor());
  // Only a clock the panel shows runs: the computer's panel has none.
  if (human_ && clockEnabled_) clock_.update();
}

bool BoardHud::panelChangesWhenDrawn() const {
  if (scale_ != drawnScale_ || statusElement_ != drawnStatusElement_) return true;
  // Alpha counts only while a banner is shown, so the fade after None asks for no frames.
  return statusElement_ != nullptr && statusAlpha_ != drawnStatusAlpha_;
}

bool BoardHud::changesWhenDrawn() const {
  return panelChangesWhenDrawn() || (human_ && clockEnabled_ && clock_.changesWhenDrawn());
}

bool BoardHud::onlyClockTextChanges(ofRectangle& box) const {
  if (panelChangesWhenDrawn()) return false;
  if (!human_ || !clockEnabled_ || !clock_.onlyTextChanges()) return false;
  // Where draw() puts the clock: below the panel, across its width.
  const ofRectangle text =
      clock_.changedBox(originX(), float(verticalOffset_) + panelHeight() * scale_ + kClockGap, panelWidth() * scale_);
  // The half turn makes the box's bottom-right corner its top-left: a box from (100, 200) to (300,
  // 260) moves to (1620, 820).
  box = flipped_ ? ofRectangle(kFrameWidth - text.getRight(), kFrameHeight - text.getBottom(), text.width, text.height)
                 : text;
  return true;
}

void BoardHud::draw() {
  drawnScale_ = scale_;
  drawnStatusAlpha_ = statusAlpha_;
  drawnStatusElement_ = statusElement_;
  ofPushMatrix();
  if (flipped_) {
    ofPushMatrix();
    // The vertical offset is applied inside this turn, so a flipped panel's offset counts from the
    // bottom of the frame.
    ofTranslate(kFrameWidth / 2, kFrameHeight / 2);
    ofRotate(180);
    ofTranslate(-kFrameWidth / 2, -kFrameHeight / 2);
  }
  ofTranslate(0, float(verticalOffset_));
  drawName();

  if (statusElement_) {
    ofSetColor(scene::withAlpha(statusElement_->getColor(), statusAlpha_));
    statusElement_->drawAt(int(centredX(statusElement_->getSize().x)), int(kStatusY));
    ofSetColor(255);
  }
  if (ofxInteractiveObject* colourIcon = object(playsBlack_ ? "bpp" : "wpp")) {
    colourIcon->drawAt(int(centredX(colourIcon->getSize().x)), int(kColourIconY));
  }

  if (human_) {
    // From here on x is relative to the panel. The clock comes before ofScale() and so takes
    // scaled sizes, while the background and cells after it use unscaled panel pixels.
    ofTranslate(originX(), 0);
    if (clockEnabled_) clock_.draw(0, panelHeight() * scale_ + kClockGap, panelWidth() * scale_);
    ofScale(scale_, scale_, 1);
    if (background_) background_->drawAt(0, 0);
    ofPushMatrix();
    ofTranslate(smallBoard_.x, smallBoard_.y);
    ofSetColor(255);
    for (int i = 0; i < int(boardText_.size()) && i < 64; ++i) drawBoardCell(boardText_[i], i);
    ofPopMatrix();
  } else if (ofxInteractiveObject* robot = object("bolvik")) {
    robot->drawAt(int(centredX(robot->getSize().x)), int(kRobotY));
  }

  if (flipped_) ofPopMatrix();
  ofPopMatrix();
}

}  // namespace boardgames
