#pragma once
// The touches that hold a robot, and the robot following them.
//
// The first touch that takes the robot holds it; other touches pass it by
// until every holding touch has lifted. The robot follows the whole way a
// touch went from where it took the robot to where it lifted, however the
// events fall into frames: follow() moves it by the stretch since the last
// follow (the first measured from the touch down, not from the robot's
// place at the next update, so moves in the touch down's frame are not
// lost), and a release adds the last stretch before the touch lets go.
// Where the robot stood when it was taken is kept, to slide it back there.

#include <map>

#include "ofRectangle.h"
#include "ofVec2f.h"

namespace robot_game {

class BotDrag {
 public:
  bool held() const { return !touches_.empty(); }
  bool holds(int id) const { return touches_.count(id) != 0; }
  // True while a touch other than `id` holds the robot.
  bool heldByAnother(int id) const { return held() && !holds(id); }
  // The first holding touch `id` takes the robot standing at `robotAt`.
  void takeBy(int id, const ofVec2f& at, const ofVec2f& robotAt);
  // Where the holding touch `id` is now.
  void moveTo(int id, const ofVec2f& at);
  // Moves the robot's rectangle by what the touches went since the last
  // follow; `centre` becomes the rectangle's new centre.
  void follow(ofRectangle& rect, ofVec2f& centre);
  // The touch `id` lifted at `at`: the robot follows it there and it lets
  // go. False when `id` did not hold the robot.
  bool release(int id, const ofVec2f& at, ofRectangle& rect, ofVec2f& centre);
  // Every holding touch stops holding the robot, which stays where it was
  // last followed (its touches now belong to another screen).
  void letGo() {
    touches_.clear();
    previous_.clear();
  }
  // Where the robot stood when the first holding touch took it.
  const ofVec2f& pickupPosition() const { return pickup_; }

 private:
  std::map<int, ofVec2f> touches_, previous_;
  ofVec2f pickup_;
};

}  // namespace robot_game
