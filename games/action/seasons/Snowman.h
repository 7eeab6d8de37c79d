#pragma once
// The winter walker: a snowman pulling a sledge on which the collected
// things ride.
//
// Its walk uses the sequences "...AnimationSnowman"; the sledge turns with
// "appearRotateAnimationSledge" and "goAwayRotateAnimationSledge" about its
// own pivot (12, 4). The sledge hangs 101 px left of and 95 px above the
// snowman's centre, turned with him; items ride 90 px right of and 380 px
// below the sledge's pivot, turned with the sledge, piled up from there
// (HedgeHog::ridePoint).

#include "games/action/seasons/HedgeHog.h"

namespace action::seasons {

class Snowman : public HedgeHog {
 public:
  Snowman(std::vector<ofxInteractiveObject*> frames, ofxInteractiveObject* sledge, const std::string& animationFile);

  ofVec3f getCarryPoint() const override;
  void update() override;
  void draw() override;
  void appear();
  void goAway() override;
  // Back at the start: the walker's reset, the sledge's turns stopped and
  // rewound to the walk-in's first angle.
  void resetSledge();

  const ofVec3f& sledgePosition() const { return sledgePosition_; }
  float sledgeAngle() const { return sledgeAngle_; }
  // The sledge's place for a snowman whose centre is `centre`, turned by
  // `rotation` degrees; the carry point for a sledge at `sledge` turned by
  // `sledgeAngle`.
  static ofVec3f sledgeFor(const ofVec3f& centre, float rotation);
  static ofVec3f carryPointFor(const ofVec3f& sledge, float sledgeAngle);
  // Places the snowman and his sledge (tests).
  void placeSledge(const ofVec3f& position, float angle);

 private:
  ofxInteractiveObject* sledge_;
  AnimationSeq sledgeAppearRotate_, sledgeGoAwayRotate_;
  ofVec3f sledgePosition_;
  float sledgeAngle_ = 0;
  ofVec3f sledgePivot_{12, 4, 0};
};

}  // namespace action::seasons
