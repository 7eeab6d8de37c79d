#pragma once
// A star of a robot map: a twinkling sprite over a star cell that fades out
// and grows when a running robot collects it.
//
// The sprite is the template object "star" of layer "map_event_animation";
// the star draws its strip directly (one frame as a sub-image), so the
// template itself stays hidden. Every 3 to 6 seconds (the first time after 2
// to 4) the sprite runs through its frames twice. When collected, "hideStar"
// drives the fade from 1 to 0; the star reports removed once that fade has
// reached 0, and the map drops it at its next update.

#include <cstdint>

#include "ofRectangle.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveObject;

namespace robot_game {

class RobbyStar {
 public:
  // `sprite` may be null (content without the template): the star then
  // draws nothing but can still be collected. `hide` is the "hideStar"
  // sequence (copied).
  void setup(ofxInteractiveObject* sprite, const ofRectangle& cellRect, const AnimationSeq& hide);
  // Once per frame while the map is shown (the markers call it).
  void update();
  void draw();
  // Starts the fade-out; the star then grows as it fades.
  void collect();

  bool isCollecting() const { return collecting; }
  bool removed = false;

  ofxInteractiveObject* sprite = nullptr;
  AnimationSeq hideSeq;
  ofRectangle rect;
  int frame = 0;
  int64_t lastFrameTime = 0;
  int64_t lastCycleTime = 0;
  int pause = 0;
  float fit = 1;  // sprite scale that fits the cell, at most 1
  float fade = 1;
  int cycles = 0;
  bool animating = false;

 private:
  bool collecting = false;
};

}  // namespace robot_game
