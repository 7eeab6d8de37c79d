#pragma once
// One flower of the spring game: it lies under a snow heap at a random point
// of its zone; a touch on the heap melts the snow ("snowMelting", the snow
// left from 100 down), and once less than 10 is left the flower grows
// ("scaleFlower") and turns ("rotateFlower").
//
// Every flower draws the two shared objects "layer_spring_background"/"flower"
// and "snow" at its own point; either may be missing (then it is skipped).

#include "ofRectangle.h"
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
  // a: the spring picture's opacity, 0..1.
  void draw(float a);

  float x() const { return x_; }
  float y() const { return y_; }
  float snow() const { return snow_; }
  float snowScale() const { return snowScale_; }
  bool waiting() const { return waiting_; }
  bool melting() const { return melting_; }
  float grown() const { return grow_.getValue(); }
  // The heap melts or the flower grows or turns.
  bool animating() const { return melting_ || grow_.isPlaying || turn_.isPlaying || melt_.isPlaying; }
  const ofRectangle& hitRect() const { return hitRect_; }

 private:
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
};

}  // namespace action::seasons
