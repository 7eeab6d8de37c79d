/*
 * Moves, fades and draws one puzzle piece. scatter() and gather() only set targets and a state;
 * update() then eases position and opacity towards them and switches the state on arrival. While
 * the piece is in play update() leaves x and y alone, so whoever drags it moves it through
 * moveBy() without being pulled back to the old target. The rectangle that hitTest() reads is
 * refreshed at the end of update(), so a move counts for hits from the next update on.
 */
#include "games/pictures/puzzles/PuzzlePiece.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofRandom.h"

namespace pictures::puzzles {

const char* const PuzzlePiece::kAnimations = "Puzzles/animations.xml";
const char* const PuzzlePiece::kGrowIn = "showPuzzleElement";

PuzzlePiece::PuzzlePiece(int c, int r, const ofRectangle& src, int areaW, int areaH)
    : column(c), row(r), source(src), areaWidth(areaW), areaHeight(areaH) {}

void PuzzlePiece::setup(ofImage* image, float px, float py) {
  picture = image;
  alpha = alphaTarget = 0;
  x = targetX = px;
  y = targetY = py;
  fresh = true;
  attached = false;
  held = false;
  state = State::Hidden;
  rect.set(x, y, width(), height());
  scale.loadFromXml(kAnimations, kGrowIn);
}

float PuzzlePiece::randomSpot(int areaSide, float pieceSide) {
  const float side = static_cast<float>(areaSide);
  // On a side of 1080 a piece of 534 gives min(880, 546) = 546, so the spot lies between 200 and
  // 546. A piece longer than the side gives 0 for both ends.
  const float far = std::max(std::min(side - 200, side - pieceSide), 0.0f);
  return ofRandom(std::min(200.0f, far), far);
}

void PuzzlePiece::scatter() {
  targetX = randomSpot(areaWidth, width());
  targetY = randomSpot(areaHeight, height());
  const ofRectangle area(0, 0, static_cast<float>(areaWidth), static_cast<float>(areaHeight));
  const float cx = targetX + width() / 2, cy = targetY + height() / 2;
  if (!(cx > area.x && cx < area.getRight() && cy > area.y && cy < area.getBottom())) {
    targetX -= static_cast<float>(areaWidth / 4);
    targetY -= static_cast<float>(areaHeight / 4);
    ofLogNotice("Puzzles") << "correct target pos! ";
  }
  alphaTarget = 255;
  state = State::FlyingIn;
  scale.play();
}

void PuzzlePiece::gather() {
  // A piece still flying in or already hidden keeps its state and target, so a caller has to ask
  // again once it is in play.
  if (state != State::InPlay) return;
  state = State::FlyingOut;
  targetX = static_cast<float>(areaWidth / 2) - width() / 2;
  targetY = static_cast<float>(areaHeight / 2) - height() / 2;
  alphaTarget = 0;
}

void PuzzlePiece::update() {
  if (state == State::FlyingIn || state == State::FlyingOut) {
    scale.update();
    alpha = ofLerp(alpha, alphaTarget, 0.2f);
    x = ofLerp(x, targetX, 0.1f);
    y = ofLerp(y, targetY, 0.1f);
  }
  // Each update covers a tenth of the remaining way and never quite arrives, hence the 1 px
  // tolerance: from 100 px away it takes 44 updates.
  const float distance = ofVec2f(x, y).distance(ofVec2f(targetX, targetY));
  if (state == State::FlyingIn && !scale.isPlaying && distance < 1) state = State::InPlay;
  if (state == State::FlyingOut && distance < 1 && alpha < 1) state = State::Hidden;
  rect.set(x, y, width(), height());
}

bool PuzzlePiece::hitTest(float px, float py) {
  const bool hit = rect.inside(px, py);
  if (hit) fresh = false;
  return hit;
}

void PuzzlePiece::draw() const {
  if (picture == nullptr || !picture->isAllocated()) return;
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(alpha));
  const float s = scale.getValue();
  ofPushMatrix();
  // Moving the centre to the origin, scaling, and moving back keeps the centre fixed while the
  // piece grows.
  ofTranslate(x + width() / 2, y + height() / 2);
  ofScale(s, s, 1);
  ofTranslate(-(x + width() / 2), -(y + height() / 2));
  picture->drawSubsection(x, y, width(), height(), source.x, source.y, source.width, source.height);
  ofPopMatrix();
  ofSetColor(255);
  ofDisableAlphaBlending();
}

}  // namespace pictures::puzzles
