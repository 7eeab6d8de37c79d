/*
 * Runs one star's life on a board cell: it rests on frame 0, twinkles in timed bursts, and after
 * collect() fades until update() marks it removed. setup() must come first, since it fixes the
 * first pause, the scale and the fade sequence. From then on update() advances the state by the
 * clock, and draw() turns frame and fade into size and opacity.
 */
#include "robot_game/map/RobbyStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

int64_t now() { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }

// Frame width and height of the sprite; (0, 0) without one.
void spriteSize(ofxInteractiveObject* sprite, float& w, float& h) {
  w = h = 0;
  if (!sprite) return;
  ofVec2f size = sprite->getSize();
  w = size.x;
  h = size.y;
}

}  // namespace

void RobbyStar::setup(ofxInteractiveObject* spriteObject, const ofRectangle& cellRect, const AnimationSeq& hide) {
  sprite = spriteObject;
  rect = cellRect;
  pause = static_cast<int>(ofRandom(2000, 4000));
  float w = 0, h = 0;
  spriteSize(sprite, w, h);
  fit = 1;
  // The longer side sets the scale: a 200 by 100 frame in a cell 100 wide gets 0.5. The cap at 1
  // below keeps a small sprite at its own size.
  if (w > h && w > 0) {
    fit = rect.width / w;
  } else if (h > 0) {
    fit = rect.height / h;
  }
  fit = std::min(fit, 1.0f);
  fade = 1;
  lastFrameTime = lastCycleTime = 0;
  frame = cycles = 0;
  animating = removed = collecting = false;
  hideSeq = hide;
}

void RobbyStar::collect() {
  animating = true;
  cycles = 0;
  collecting = true;
  hideSeq.play();
}

void RobbyStar::update() {
  if (removed) return;
  hideSeq.update();
  if (hideSeq.isPlaying) fade = hideSeq.getValue();
  // Only a collected star may go: before its fade starts, the value of a
  // missing or zero-based sequence says nothing.
  if (collecting && (hideSeq.getValue() <= 0 || !hideSeq.isPlaying)) {
    removed = true;
    ofLogVerbose("RobbyStar") << "isCanDelete";
    return;
  }
  int64_t t = now();
  if (t - lastCycleTime > pause) {
    animating = true;
    lastCycleTime = t;
    pause = static_cast<int>(ofRandom(3000, 6000));
  }
  int duration = sprite ? sprite->getFrameDuration() : 0;
  if (t - lastFrameTime > duration && animating) {
    ++frame;
    lastFrameTime = t;
  }
  int count = sprite ? sprite->getFrameCount() : 1;
  if (frame >= count - 1) {
    ++cycles;
    frame = 0;
    if (cycles >= 2) {
      animating = false;
      cycles = 0;
    }
  }
}

void RobbyStar::draw() {
  if (removed || !sprite || !sprite->getImage()) return;
  ofImage& strip = *sprite->getImage();
  float w = 0, h = 0;
  spriteSize(sprite, w, h);
  if (w <= 0 || h <= 0) return;
  // A collected star grows from 1 to 2 as fade falls from 1 to 0. Otherwise the size peaks at
  // frame 4: frame 0 gives 1.1, frame 4 gives 1.5, frame 9 gives 1.
  float b = hideSeq.isPlaying ? 2 - fade : ofMap(std::abs(frame - 4), 5, 0, 0, 0.5f) + 1;
  ofVec3f centre = rect.getCenter();
  ofPushMatrix();
  ofTranslate(centre.x, centre.y);
  ofScale(b * fit, b * fit);
  ofSetColor(255, 255, 255, static_cast<int>(ofClamp(fade, 0, 1) * 255));
  // Without a frame size the sprite's width is the step along the strip; frame 3 at 64 pixels
  // reads from x = 192.
  int frameWidth = sprite->getFrameSize() > 0 ? sprite->getFrameSize() : static_cast<int>(w);
  strip.drawSubsection(-w / 2, -h / 2, w, h, static_cast<float>(frame * frameWidth), 0, static_cast<float>(frameWidth),
                       strip.getHeight());
  ofSetColor(255);
  ofPopMatrix();
}

}  // namespace robot_game
