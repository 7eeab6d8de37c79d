#pragma once
// One player of the table-football game: a flat figure of the red (team 0)
// or blue (team 1) side on a round body in the physics world.
//
// Field players follow the finger that holds them and strike the ball with
// the finger's speed (the strike is the collision: the body moved with a
// velocity hits the ball in the next world step); they turn toward their
// direction of travel. Goalkeepers keep their home x, slide within their
// range and always push toward the other side.
//
// The figures are the scene objects of layer "players" named "Red_1".."5",
// "Blue_1".."5" (field players) or "goalkeeperRed_1".."3",
// "goalkeeperBlue_1".."3"; every player of a kind draws the same objects at
// its own place. A figure the content lacks is logged once by the scene and
// left out: the frames cycle through those found. A team other than 0 or 1
// gives a player with neither figures nor body ("load players error" on the
// console), which every loop passes over.
//
// Touch ids: -1 is "nobody holds me". Times are the toolkit clock's
// milliseconds.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofxBox2dCircle.h"

class ofxBox2d;
class ofxInteractive;
class ofxInteractiveObject;

namespace action::football {

struct FootBallPlayerEntry {
  int team = 0;
  bool goalkeeper = false;
  float rotate = 0;  // degrees, clockwise on screen
  ofVec2f home;
  ofRectangle range;  // goalkeepers: only y and height are used
  float keeperPower = 40;
  float strikePower = 1;
};

class FootBallPlayer {
 public:
  static constexpr float kGrabReach = 200;   // strictly less
  static constexpr float kHoldReach = 1000;  // strictly less
  static constexpr float kHeadingThreshold = 7;
  static constexpr std::size_t kHistorySize = 15;
  static constexpr float kHistoryStep = 3;

  FootBallPlayer() = default;
  FootBallPlayer(const FootBallPlayer&) = delete;
  FootBallPlayer& operator=(const FootBallPlayer&) = delete;

  // Stores the values, collects the figures and makes the body. False (and
  // the console line) for a team other than 0 or 1.
  bool setup(const FootBallPlayerEntry& entry, ofxInteractive& scene, ofxBox2d& world);
  // Has a body and takes part in the match.
  bool active() const { return active_; }

  // Takes the touch when free and the point lies within reach of the body.
  bool grab(int touchId, ofVec2f point, uint64_t now);
  // For a player held by `touchId`: the finger is at `point` now.
  void moveTouch(int touchId, ofVec2f point, uint64_t now);
  // The finger holding the player went up: it stops at once.
  void release(int touchId);
  // Back at home, free, unturned.
  void reset();
  // One frame: step, heading, body velocity and place.
  void update();
  // The signed turn in degrees from the base orientation to the direction of
  // travel over the recent path; records the body's position in the history.
  float headingAngle();
  // The next figure frame, while moving and after the frame interval.
  void advanceFigure(uint64_t now);

  int touchId() const { return touchId_; }
  bool held() const { return held_; }
  bool moving() const { return moving_; }
  bool goalkeeper() const { return goalkeeper_; }
  int team() const { return team_; }
  float rotate() const { return rotate_; }
  float heading() const { return heading_; }
  float radius() const { return radius_; }
  int frame() const { return frame_; }
  int direction() const { return direction_; }
  ofVec2f home() const { return home_; }
  ofVec2f facingRef() const { return facingRef_; }
  ofVec2f touchPoint() const { return touchPoint_; }
  ofVec2f step() const { return step_; }
  ofVec2f position() const;
  const std::vector<ofxInteractiveObject*>& figures() const { return figures_; }
  // The figure drawn now; null without figures.
  ofxInteractiveObject* currentFigure() const;
  ofxBox2dCircle& body() { return body_; }
  const std::deque<ofVec2f>& history() const { return history_; }

 private:
  bool active_ = false;
  int touchId_ = -1;
  ofVec2f step_;
  std::vector<ofxInteractiveObject*> figures_;
  ofxBox2dCircle body_;
  float heading_ = 0, lastHeading_ = 0;
  ofVec2f base_, home_, touchPoint_, prevTouchPoint_, facingRef_;
  bool held_ = false;
  bool moving_ = false;
  float rotate_ = 0;
  bool goalkeeper_ = false;
  int team_ = 0;
  uint64_t lastTouchTime_ = 0;
  float radius_ = 0;
  float keeperPower_ = 40;
  float strikePower_ = 1;
  std::deque<ofVec2f> history_;
  ofRectangle range_;
  int frame_ = 1;
  int direction_ = 1;
  uint64_t lastFrameTime_ = 0;
};

}  // namespace action::football
