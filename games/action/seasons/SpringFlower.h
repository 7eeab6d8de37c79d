#pragma once
// One flower of the spring game: it lies under a snow heap at a random point
// of its zone; a touch on the heap melts the snow ("snowMelting", the snow
// left from 100 down), and once less than 10 is left the flower grows
// ("scaleFlower") and turns ("rotateFlower").
//
// Every flower draws the two shared objects "layer_spring_background"/"flower"
// and "snow" at its own point; either may be missing (then it is skipped).
// The objects are only read: each flower keeps its own place, scale, turn
// and opacity for them, set in update, and draws their pictures with those,
// so the scene never sees them change. It also remembers how it was last
// drawn, and so can tell where a draw now would differ.

#include "ofRectangle.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::seasons {

class SpringFlower {
 public:
  static constexpr int kZoneCount = 10;
  // Zone i of the picture (native pixels) in which flower i is placed.
  static ofRectangle zone(int index);

  void setup(ofxInteractive& scene, int index, const std::string& animationFile);
  // A new random point in the zone, full snow, not grown.
  void place(int index);
  void update();
  // A touch at (x, y): melts the heap when it lies strictly inside the hit
  // rectangle and the heap is not melting yet.
  void touch(float x, float y);
  // a: the spring picture's opacity, 0..1. Draws what update placed.
  void draw(float a);
  // Where a draw with opacity `a` now would differ from the last draw, in
  // the native frame: the boxes of both draws united, or an empty box when
  // they look the same. False when that cannot be told.
  bool changedBox(float a, ofRectangle& box) const;

  float x() const { return x_; }
  float y() const { return y_; }
  float snow() const { return snow_; }
  float snowScale() const { return snowScale_; }
  bool waiting() const { return waiting_; }
  bool melting() const { return melting_; }
  float grown() const { return grow_.getValue(); }
  // The heap melts or the flower grows or turns (a heap that has melted and
  // a flower that has grown stand still again).
  bool animating() const { return grow_.isPlaying || turn_.isPlaying || melt_.isPlaying; }
  const ofRectangle& hitRect() const { return hitRect_; }
  // The heap's box at full snow, unturned (empty without a snow object).
  ofRectangle heapBox() const;

 private:
  // How one of the shared objects is drawn for this flower: its top-left
  // corner, its scale (all axes), its turn and its opacity (0..255).
  struct Look {
    ofVec3f at;
    float scale = 0;
    ofVec3f turn;
    int alpha = 0;
    bool operator==(const Look& o) const {
      return at == o.at && scale == o.scale && turn == o.turn && alpha == o.alpha;
    }
  };
  // The flower's and the heap's places, scales and turns from the flower's
  // point and sequences.
  void pose();
  Look flowerLook(float a) const;
  Look heapLook(float a) const;

  ofxInteractive* scene_ = nullptr;
  ofxInteractiveObject* flowerObject_ = nullptr;
  ofxInteractiveObject* snowObject_ = nullptr;
  ofxInteractiveObject* appearSound_ = nullptr;
  ofxInteractiveObject* meltingSound_ = nullptr;
  float x_ = 0, y_ = 0;
  float snow_ = 100;
  ofRectangle hitRect_;
  float snowScale_ = 1;
  AnimationSeq grow_, turn_, melt_;
  bool waiting_ = true, melting_ = false;
  // Set by pose(); the opacity comes with the draw.
  Look flower_, heap_;
  // As last drawn (drawn_ false before the first draw).
  Look drawnFlower_, drawnHeap_;
  bool drawn_ = false;
};

}  // namespace action::seasons
