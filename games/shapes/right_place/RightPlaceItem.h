#pragma once
// One object of a right-place level: a scene object of the layer named by
// its type, dragged by the child onto the place of the same name (an object
// of layer "places"). The item sets the object's current and target position
// together, so the scene's own easing never moves it; its moves run on its
// move sequence ("ObjectMove"), whose value is a per-frame approach factor
// towards the goal.
//
// Touches hold it by id; with two or more fingers on it the item stays put
// until one leaves.

#include <string>
#include <vector>

#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveObject;

namespace shapes::right_place {

struct ItemTouch {
  int x = 0, y = 0, id = 0;
};

class RightPlaceItem {
 public:
  // `object` must not be null. Puts the object at (x, y) and turns it by a
  // random angle.
  RightPlaceItem(std::string type, ofxInteractiveObject* object, const AnimationSeq& move, int x, int y);

  void update();
  // A finger's move: the item follows when it is the only finger on it.
  void moveTouch(int x, int y, int id);
  // The number of fingers left on the item, or -1 when the id held none.
  int removeTouch(int id);
  void grab(int x, int y, int id);
  // Glides to `to` on the move sequence.
  void moveTo(const ofVec3f& to);
  void setRotation(float degrees);
  // The object's centre (current position plus half its size).
  ofVec3f centre() const;
  bool moving() const { return move_.isPlaying; }
  bool held() const { return !touches_.empty(); }

  const std::string& type() const { return type_; }
  ofxInteractiveObject* object() const { return object_; }
  float rotation() const { return rotation_; }
  const std::vector<ItemTouch>& touches() const { return touches_; }

  ofVec3f position, goal, lastStep, start;
  bool movable = true;

 private:
  void place();

  std::string type_;
  ofxInteractiveObject* object_;
  std::vector<ItemTouch> touches_;
  AnimationSeq move_;
  float rotation_ = 0;
};

}  // namespace shapes::right_place
