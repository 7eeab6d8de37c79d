#pragma once
// A lily flower of the frogs start menu that the child drags up and down
// between fixed stops; the stop it settles on gives its value (1 to the
// number of stops).
//
// A touch that goes down on the flower holds it (id 0 stands for "not held"
// and never holds); while held and still over the flower, the flower's
// centre follows the touch's y, kept between the first and the last stop.
// Let go, or slid off, it glides to the nearest stop by its centre's y (the
// upper stop on a tie) and a splash plays in the frame it is let go.

#include <vector>

#include "games/action/frogs/FrogsZone.h"
#include "ofVec2f.h"

class ofxInteractiveObject;

namespace action::frogs {

class FrogsSlider {
 public:
  FrogsSlider(ofxInteractiveObject* flower, std::vector<ofVec2f> stops);

  // A touch went down at (x, y): the flower takes it when it is hit there.
  void press(int x, int y, int id);
  // Each frame of the menu. True in the frame the flower was let go.
  bool update(const FrogsTouches& touches);
  // The touch that holds the flower is forgotten; it settles where it is at
  // the next update.
  void drop() { grab_ = 0; }

  int value() const { return value_; }
  int grab() const { return grab_; }
  ofxInteractiveObject* flower() const { return flower_; }
  const std::vector<ofVec2f>& stops() const { return stops_; }
  // The stop nearest to a centre at height y (the first on a tie).
  std::size_t nearestStop(float y) const;

 private:
  ofxInteractiveObject* flower_;
  std::vector<ofVec2f> stops_;
  int value_ = 1;
  int grab_ = 0;
};

}  // namespace action::frogs
