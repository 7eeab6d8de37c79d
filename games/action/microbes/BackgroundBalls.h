#pragma once
// The balls that drift behind the microbes: each heads for a random point of
// the frame at a fixed speed per axis and takes a new point once within
// 2 pixels; its picture is "bgrBall<kind>" of the layer "balls", drawn with
// its top-left corner 100 pixels up and left of the ball's point as shown:
// in whole pixels, renewed at the game's drift steps (PixelDrift.h).
//
// The balls are plain values in one list, freed with it.

#include <vector>

#include "games/action/microbes/PixelDrift.h"

namespace action::microbes {

struct BackgroundBall {
  int kind = 1;  // 1 to 6
  float x = 0, y = 0;
  float targetX = 0, targetY = 0;
  PixelDrift shown;
};

class BackgroundBalls {
 public:
  // `count` balls in a frame of (width, height), moving `speed` pixels per
  // 60th of a second.
  void create(float width, float height, int count, float speed);
  // The balls take their drift steps in kGroups turns: ball i in turn
  // i % kGroups, so that a frame redraws only some of them.
  static constexpr int kGroups = 2;

  // One step of every ball (speed x 60 / frame rate on each axis); the
  // balls whose turn `shownGroup` is (none for -1) are shown where they are.
  void update(int shownGroup);

  const std::vector<BackgroundBall>& balls() const { return balls_; }

 private:
  std::vector<BackgroundBall> balls_;
  float width_ = 0, height_ = 0, speed_ = 0;
};

}  // namespace action::microbes
