#pragma once
// One thing the child collects in summer, autumn or winter: a picture of its
// kind (a template object the game owns and several items share) that grows
// in, waits, flies to the walker that takes it and rides along.
//
// Positions are the picture's top-left corner in the native frame; places
// and targets are given as centres. itemState: 0 waiting to be picked, 1
// flying to its walker, 2 delivered (or declined, off the picture).

#include <string>

#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveObject;

namespace action::seasons {

// The three sequences every item runs: "appearAnimation" (its scale while it
// grows in), "moveAnimation" (0..1 along its flight), "rotateAnimation" (its
// turn in flight, added to its own angle).
struct SeasonItemSequences {
  AnimationSeq appear, move, rotate;
};

class SeasonItem {
 public:
  // `image` may be null (a kind whose object file failed): such an item has
  // no size, draws nothing and is hit only at its point.
  SeasonItem(ofxInteractiveObject* image, const SeasonItemSequences& sequences, float x, float y, float z,
             int angle, std::string type);

  // Flies (animate) or jumps so that the picture's centre is at (x, y, z).
  void moveTo(float x, float y, float z, bool animate);
  // Rides on a walker: start, position and target at the centre (x, y, z),
  // turned by the walker's angle.
  void ride(const ofVec3f& centre, int walkerAngle);
  void update();
  void draw();
  // Whether the circle of radius r around (x, y) reaches the picture's circle.
  bool hitTest(float x, float y, float r) const;

  void playAppear() { sequences_.appear.play(); }
  bool flying() const { return sequences_.move.isPlaying || sequences_.rotate.isPlaying; }
  bool appearing() const { return sequences_.appear.isPlaying; }

  std::string getType() const { return type_; }
  int itemState = 0;
  int carrier = 0;
  int alpha = 0;
  ofVec3f scale{0, 0, 0};

  const ofVec3f& position() const { return position_; }
  const ofVec3f& target() const { return target_; }
  ofVec3f centre() const { return position_ + pivot_; }
  int angle() const { return angle_; }
  float radius() const { return radius_; }
  ofxInteractiveObject* image() const { return image_; }

 private:
  float width() const;
  float height() const;

  SeasonItemSequences sequences_;
  ofxInteractiveObject* image_;
  ofVec3f start_, position_, target_;
  int angle_ = 0, baseAngle_ = 0;
  ofVec3f pivot_;
  std::string type_;
  float radius_ = 0;
};

}  // namespace action::seasons
