#pragma once
// One cover of a level: a picture of the layer "covers" that the child drags
// into its box, some with a pair of blinking eyes.
//
// Touches: each finger holding the cover is kept by touch id with its last
// point. A cover already held takes no new finger (touch() refuses it);
// only the lowest id moves it, by its step since the previous drag update
// (the first step of a finger that took the cover counts from where it
// took it), so a hand-over to another finger never jumps. A finger that
// lifts first carries out its step to the release point, so the cover
// lies where the finger let go even when no update ran between its last
// move, or its press, and the release. The cover's centre stays inside the
// 1920 x 1080 frame, clamped per axis.
//
// Eyes: the eye picture ("<cover name>_eye" of the layer "eyes") is shown
// for a blink of 100 to 400 ms (tesmira::randomInt) at the offsets of the
// eye file, each cover on its own timer; when a blink is due comes from
// scene::MascotEyes. Blinks advance in updateBlink (each frame), not in the
// drawing, so a screen that draws only on change still sees them; the draw
// only shows the current state.
//
// The record is copyable (a placed cover keeps a copy); the scene objects
// are the scene's, never owned. Times are 64-bit milliseconds of the loop
// clock.

#include <cstdint>
#include <map>

#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/MascotEyes.h"

class ofxInteractiveObject;

namespace shapes::amusing_shapes {

struct EyeOffsets;

using CoverTouches = std::map<int, ofVec2f>;

class CoverItem {
 public:
  // A cover of the object (not null); eyes when `eyes` is not null, drawn at
  // the offsets.
  CoverItem(ofxInteractiveObject* object, ofxInteractiveObject* eyes, const EyeOffsets* offsets);

  // A press or move (released false) or a release of touch id at (x, y):
  // whether the touch now holds (on release: held) the cover. A release
  // moves the cover by the step still due first.
  bool touch(float x, float y, int id, bool released);
  // Each frame: the move of the lowest finger since the last update.
  void updateDrag();
  // Each frame: advances the blink; true when the eyes appeared or went.
  bool updateBlink();
  void draw() const;

  // Lets every finger go (the win screen takes the covers back).
  void releaseAll() {
    touches.clear();
    previousTouches.clear();
  }
  bool held() const { return !touches.empty(); }
  bool hasEyes() const { return eyes != nullptr; }
  bool eyesShown() const { return eyesShown_; }

  ofVec3f startPos;
  ofVec3f homePos;
  ofxInteractiveObject* object = nullptr;
  // When the cover flies in (ms of the loop clock), while appearPending.
  int64_t appearTime = 0;
  bool appearPending = false;
  ofVec3f boxOffset;
  bool touched = false;
  CoverTouches touches;
  CoverTouches previousTouches;
  ofxInteractiveObject* eyes = nullptr;
  ofVec3f leftEye, rightEye;
  // Whether the name has no "_" (a plain cover does not count for the win).
  bool plain = false;

 private:
  // The lowest finger's move since the last step, within the frame; the
  // fingers' points become the last step's.
  void step();

  scene::MascotEyes blinks_{scene::MascotEyes::GlanceArea{0, 1920, 0, 1080}};
  int64_t blinkEnd_ = 0;
  bool eyesShown_ = false;
};

}  // namespace shapes::amusing_shapes
