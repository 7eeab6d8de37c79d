/*
 * Animates, places and draws one piece from pictures the scene owns. The sprite pointer splits the
 * behaviour: with it the piece is a toy strip stepped by time, without it a shared element is
 * moved into place for each draw. update changes opacity, frame and cell, draw shows them and
 * notes the frame shown, and isMoving compares the two sides to tell whether another picture is
 * due.
 */
#include "lessons/core/LessonPiece.h"

#include "lessons/core/LessonScene.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <array>
#include <utility>

namespace lessons {

namespace {

int64_t nowMillis() { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }

const std::array<std::pair<const char*, int>, 15> kKindNames{{
    {"none", kKindNone},
    {"battery", kKindBattery},
    {"toy", kKindToy},
    {"blackBishop", kKindBlackBishop},
    {"whiteBishop", kKindWhiteBishop},
    {"blackKing", kKindBlackKing},
    {"whiteKing", kKindWhiteKing},
    {"blackKnight", kKindBlackKnight},
    {"whiteKnight", kKindWhiteKnight},
    {"blackPawn", kKindBlackPawn},
    {"whitePawn", kKindWhitePawn},
    {"blackQueen", kKindBlackQueen},
    {"whiteQueen", kKindWhiteQueen},
    {"blackRook", kKindBlackRook},
    {"whiteRook", kKindWhiteRook},
}};

}  // namespace

LessonPiece::LessonPiece(ofxInteractiveObject* elementObject, ofxInteractive* hostScene, int pieceKind)
    : element(elementObject), kind(pieceKind), scene(hostScene) {}

LessonPiece::LessonPiece(ofxInteractive* hostScene, const std::string& toyName) : kind(kKindToy), scene(hostScene) {
  ofxInteractiveLayer* robots = sceneLayer(scene, "robots");
  ofxInteractiveObject* chosen = nullptr;
  if (toyName.empty()) {
    if (robots != nullptr && !robots->getObjects().empty()) {
      const auto& toys = robots->getObjects();
      size_t index = static_cast<size_t>(ofRandom(0, static_cast<float>(toys.size())));
      // The float result can round up to the size itself, so the index is capped: with 5 toys, 4.7
      // gives 4 and 5.0 also gives 4.
      chosen = toys[std::min(index, toys.size() - 1)];
    } else if (robots != nullptr) {
      ofLogWarning("lessons") << "a random toy needs at least one object in layer \"robots\"";
    }
  } else {
    chosen = layerObject(robots, toyName);
  }
  // The kind stays toy while sprite and sound stay null, which the other methods accept.
  if (chosen == nullptr) return;
  setSprite(chosen);
  sound = sceneObject(scene, "sounds", chosen->getName() + "_sound");
}

LessonPiece::~LessonPiece() {
  // The sound is borrowed from the scene, so the scene's objects must outlive the piece.
  if (sound != nullptr) sound->stop();
}

void LessonPiece::setSprite(ofxInteractiveObject* spriteObject) {
  sprite = spriteObject;
  if (sprite == nullptr) return;
  ofVec2f size = sprite->getSize();
  spriteRect.width = size.x;
  spriteRect.height = size.y;
}

void LessonPiece::setCell(float newColumn, float newRow) {
  column = newColumn;
  row = newRow;
  if (sprite != nullptr) setSprite(sprite);
}

// Subtracts half the drawn size, in cells, from the point. A toy is drawn at half scale, hence a
// quarter of its frame: with cells 100 wide, a frame of 200 and a point at 3.5 cells, column is
// 3.5 - 50/100 = 3.
void LessonPiece::setCellFromPoint(float boardX, float boardY, float cellWidth, float cellHeight, float x, float y) {
  float cx = (x - boardX) / cellWidth;
  float cy = (y - boardY) / cellHeight;
  if (sprite != nullptr) {
    float frameWidth = static_cast<float>(sprite->getFrameSize());
    float stripHeight = sprite->getSize().y;
    column = cx - (frameWidth / 4) / cellWidth;
    row = cy - (stripHeight / 4) / cellHeight;
    return;
  }
  ofVec2f size = element != nullptr ? element->getSize() : ofVec2f(0, 0);
  column = cx - (size.x / 2) / cellWidth;
  row = cy - (size.y / 2) / cellHeight;
}

bool LessonPiece::hitTest(float boardX, float boardY, float cellWidth, float cellHeight, float x, float y) const {
  float cx = (x - boardX) / cellWidth;
  float cy = (y - boardY) / cellHeight;
  // The half-open ranges keep neighbouring cells from both claiming a shared edge. The whole cell
  // counts, whatever the picture's size or opacity.
  return column <= cx && cx < column + 1 && row <= cy && cy < row + 1;
}

// Starting from the present cell lets a new move take over from a running one without a jump. A
// duration of 0 starts nothing, since update reads 0 as no move.
void LessonPiece::startMove(float toColumn, float toRow, int durationMillis) {
  moveFromColumn = column;
  moveFromRow = row;
  moveToColumn = toColumn;
  moveToRow = toRow;
  moveStart = nowMillis();
  moveDuration = durationMillis;
}

void LessonPiece::update() {
  // Dividing by the frame rate keeps the fade's pace similar on fast and slow hosts: the share
  // covered is 0.3 per frame at 30 fps and 0.15 at 60.
  opacity = ofLerp(opacity, targetOpacity, 30.0f / ofGetFrameRate() * 0.3f);
  if (sprite != nullptr) stepFrame(true);
  if (moveDuration != 0) {
    float f = static_cast<float>(nowMillis() - moveStart) / static_cast<float>(moveDuration);
    // Capping f before the cell is computed lands the piece on its target even when the frame
    // comes late. Clearing the duration here makes the sound play once.
    if (f > 1) {
      f = 1;
      moveDuration = 0;
      playSound(scene, "move_piece");
    }
    column = moveFromColumn + f * (moveToColumn - moveFromColumn);
    row = moveFromRow + f * (moveToRow - moveFromRow);
  }
}

// The fade eases toward its target without end; it is drawn in whole
// alpha steps, so only a step to another whole alpha moves.
bool LessonPiece::isMoving() const {
  if (moveDuration != 0) return true;
  const int alpha = static_cast<int>(ofClamp(opacity, 0, 255));
  // Must use the same formula as update, whose next step it predicts. At 60 fps, 254.5 would
  // become 254.575; both draw as 254, so the fade counts as settled.
  const float next = ofLerp(opacity, targetOpacity, 30.0f / ofGetFrameRate() * 0.3f);
  if (static_cast<int>(ofClamp(next, 0, 255)) != alpha) return true;
  return sprite != nullptr && alpha > 0 && frame != drawnFrame;
}

void LessonPiece::stepFrame(bool start) {
  if (sprite == nullptr) return;
  int count = sprite->getFrameCount();
  int duration = sprite->getFrameDuration();
  int64_t now = nowMillis();
  if (now - frameTime > duration) {
    // With start false a strip plays on until it is back at frame 0 and rests there. A late call
    // still advances one frame, not several.
    if (!(frame == 0 && !start)) frame += frameStep;
    frameTime = now;
  }
  int last = count - 1;
  if (sprite->getPlayOnlyForward()) {
    if (frame >= last) frame = 0;
  } else {
    // Turns round at both ends: four frames run 0, 1, 2, 3, 2, 1, 0.
    if (frame >= last) frameStep = -1;
    if (frame <= 0) frameStep = 1;
  }
  if (frame < 0) frame = 0;  // a strip of one frame has nothing to step through
}

void LessonPiece::draw(int boardX, int boardY, float cellWidth, float cellHeight) {
  if (sprite == nullptr) {
    if (element == nullptr) return;
    ofVec2f size = element->getSize();
    // Other pieces of this kind use the same element, so position and colour must be set right
    // before each draw.
    element->setTargetPosition(boardX + column * cellWidth + (cellWidth - size.x) / 2,
                               boardY + row * cellHeight + (cellHeight - size.y) / 2, 0, true);
    ofColor white(255, 255, 255, static_cast<unsigned char>(ofClamp(opacity, 0, 255)));
    element->setTargetColor(white, true);
    element->draw();
    return;
  }
  // Noted before the early returns, so isMoving does not keep waiting for a frame that cannot be
  // drawn.
  drawnFrame = frame;
  if (sprite->getType() != RESOURCE_ANIMATION_SPRITE) return;
  ofImage* strip = sprite->getImage();
  if (strip == nullptr) return;
  float frameWidth = static_cast<float>(sprite->getFrameSize());
  float stripHeight = sprite->getSize().y;
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(ofClamp(opacity, 0, 255)));
  ofPushMatrix();
  ofScale(0.5f, 0.5f);
  // Doubled to cancel the half scale: board 540, column 2, cell 100 and frame 120 give 2 * (540 +
  // 200 + 20) = 1520, which lands at 760.
  float x = 2 * (boardX + column * cellWidth + (cellWidth - frameWidth / 2) / 2);
  float y = 2 * (boardY + row * cellHeight + (cellHeight - stripHeight / 2) / 2);
  strip->drawSubsection(x, y, spriteRect.width, spriteRect.height, frame * frameWidth, 0, frameWidth, stripHeight);
  ofSetColor(255);
  ofPopMatrix();
}

// Changes only the kind; the element or sprite drawn stays as it was.
void LessonPiece::setKindByName(const std::string& name) {
  for (const auto& entry : kKindNames) {
    if (name == entry.first) {
      kind = entry.second;
      return;
    }
  }
}

}  // namespace lessons
