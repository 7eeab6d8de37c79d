#pragma once
// The physics of the table-football pitch: a Box2D world without gravity
// the size of the native frame (1 unit = 30 native pixels; each step() is
// 1/30 s of simulated time whatever the frame rate), walls around it, the
// ball, four static goal posts, the goal and corner rectangles, the pull
// that frees the ball from a corner, and the strike sounds that contacts
// raise.
//
// The posts and rectangles are laid out for a 1920 x 1080 pitch and stay
// where they are on another native size.
//
// Strike sounds: any contact of the ball or a player with a wall, a post,
// the ball or another player draws one of the three sounds; it plays only
// when more than 100 ms have passed since the previous contact, and every
// contact restarts that time, so a steady stream of contacts stays silent.

#include <cstdint>
#include <vector>

#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofxBox2d.h"
#include "ofxBox2dCircle.h"
#include "ofxBox2dPolygon.h"

class ofxInteractiveObject;

namespace action::football {

struct FootBallSettings;

class FootBallField {
 public:
  static constexpr uint64_t kStrikeGap = 100;  // ms
  static constexpr float kCornerPull = 100;

  FootBallField();
  ~FootBallField();
  FootBallField(const FootBallField&) = delete;
  FootBallField& operator=(const FootBallField&) = delete;

  // The world for a pitch of width x height native pixels.
  void setup(float width, float height, const FootBallSettings& settings);
  // One world step; contact events arrive from inside it.
  void step();

  // 0: none, 1: the left goal, 2: the right goal (the ball's centre
  // strictly inside the rectangle).
  int ballInGoal() const;
  // A pull toward the centre spot while the ball lies strictly inside a corner.
  void pushOutOfCorners();

  // The sounds a contact may play, in draw order ("strike1_sound",
  // "strike2_sound", "ball_sound"); missing ones are skipped.
  void setStrikeSounds(std::vector<ofxInteractiveObject*> sounds) { strikeSounds_ = std::move(sounds); }
  // Strike sounds started so far (a drawn sound the content lacks counts too).
  int strikesSounded() const { return strikesSounded_; }

  ofxBox2d& world() { return world_; }
  ofxBox2dCircle& ball() { return ball_; }
  const ofxBox2dCircle& ball() const { return ball_; }
  std::vector<ofxBox2dPolygon>& posts() { return posts_; }

  static const ofRectangle& leftGoal();
  static const ofRectangle& rightGoal();
  static const std::vector<ofRectangle>& corners();
  static bool strictlyInside(const ofRectangle& r, ofVec2f p);

 private:
  void contactStart(ofxBox2dContactArgs& contact);

  ofxBox2d world_;
  ofxBox2dCircle ball_;
  std::vector<ofxBox2dPolygon> posts_;
  std::vector<ofxInteractiveObject*> strikeSounds_;
  uint64_t lastStrike_ = 0;
  int strikesSounded_ = 0;
  ofEventListener contactListener_;
};

}  // namespace action::football
