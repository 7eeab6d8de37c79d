#pragma once
// A walker that carries away what the child collects: one of the four
// hedgehogs of summer and autumn, or (Snowman.h) the snowman of winter.
//
// It walks in and out along keyframed paths ("appearMoveAnimation<n>" and
// "goAwayMoveAnimation<n>", 2D, with their turns "appearRotateAnimation<n>",
// "goAwayRotateAnimation<n>"; n = index + 1) while its frame pictures run
// back and forth (0, 1, ..., n-1, n-2, ..., 1, 0, 1, ...), one step each
// frame in which more than 60 ms have passed; it stands on frame 0. A touch
// makes it tremble ("trembleAnimation"); a touch while it trembles does not
// count. Items delivered to it ride at its carry point, piled up (ridePoint).
//
// Frames: a walker with one frame shows it always; with none it is neither
// drawn nor hit. The frame pictures belong to the game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ofVec3f.h"
#include "scene/AnimationSeq.h"
#include "scene/AnimationSeq2D.h"

class ofxInteractiveObject;

namespace action::seasons {

class SeasonItem;

// The walker's frame step: `step` rises by one; the frame rises while step
// is below n and falls after; at 2n - 2 the step starts again from 0. With
// fewer than two frames the frame stays 0.
void stepWalkerFrame(int& step, int& frame, int frameCount);

class HedgeHog {
 public:
  // The hedgehog `index` (0..3), drawn at 1 - 0.1 x index of its size.
  HedgeHog(int index, std::vector<ofxInteractiveObject*> frames, const std::string& animationFile);
  virtual ~HedgeHog() = default;
  HedgeHog(const HedgeHog&) = delete;
  HedgeHog& operator=(const HedgeHog&) = delete;

  virtual ofVec3f getCarryPoint() const;
  // Where the carried thing at `place` (0 first) rides: the carry point, each
  // later thing lifted a step more along the walker's own up, so that a
  // thing laid on a loaded walker stays in sight above the ones before it.
  ofVec3f ridePoint(std::size_t place) const;
  static constexpr float kPileStep = 50;
  virtual void update();
  virtual void draw();
  // A touch at (x, y) native: true when it hits the walker that is not
  // trembling yet (it starts trembling).
  bool hitTest(float x, float y);
  void reset();
  void appear();
  virtual void goAway();

  bool moving() const { return moving_; }
  bool trembling() const { return trembling_; }
  int frame() const { return frame_; }
  const ofVec3f& position() const { return position_; }
  const ofVec3f& pivot() const { return pivot_; }
  const ofVec3f& scale() const { return scale_; }
  float rotation() const { return rotation_; }
  std::vector<SeasonItem*>& carried() { return carried_; }
  const std::vector<SeasonItem*>& carried() const { return carried_; }
  // Places the walker (tests and owners that move it themselves).
  void place(const ofVec3f& position, float rotation);

 protected:
  HedgeHog(const std::string& suffix, std::vector<ofxInteractiveObject*> frames, const std::string& animationFile,
           float scale);
  void animate();
  ofxInteractiveObject* shownFrame() const;
  void drawBody();

  AnimationSeq2D appearMove_, goAwayMove_;
  AnimationSeq appearRotate_, goAwayRotate_, tremble_;
  std::vector<ofxInteractiveObject*> frames_;
  std::vector<SeasonItem*> carried_;
  bool moving_ = false;
  int step_ = 0, frame_ = 0;
  uint64_t frameTime_ = 0;
  int frameInterval_ = 60;
  ofVec3f position_;
  float rotation_ = 0, trembleAngle_ = 0;
  ofVec3f pivot_;
  ofVec3f scale_{1, 1, 1};
  bool trembling_ = false;

 private:
  void startWalk(AnimationSeq2D& move, AnimationSeq& rotate);
};

}  // namespace action::seasons
