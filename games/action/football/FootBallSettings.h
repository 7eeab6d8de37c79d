#pragma once
// The tuning of the table-football game, read from "FootBall/settings.xml"
// (root "footBallSettings", one child element per key whose text is the
// value). A missing file or key leaves the default. Numbers are clamped to
// what the game can use before they reach the physics or the clocks: a ball
// without size or mass, negative times or a minimum pause above the maximum
// would stall or break the match.

#include <string>

namespace action::football {

struct FootBallSettings {
  int sizeBall = 70;                // ball radius in native pixels; also the model's scale
  float strikePowerR = 100;         // / 100: drag step to body velocity
  int triangulateQ = 40;            // read, without effect
  bool isDrawDebug = false;         // posts, goal and corner rectangles drawn
  int massBall = 30;                // density of the ball body
  float frictionBall = 10;          // friction of the ball body
  float bouncyBall = 25;            // / 100: restitution of the ball body
  int timeScreamCommentatorMin = 1000;  // ms
  int timeScreamCommentatorMax = 2000;  // ms
  int thresholdSpeedForScreamCommentor = 8;  // physics units per second
  int timeBallInGoal = 500;         // ms
  int powerStrikeGoalKeeper = 40;   // physics units per second
  bool clearStatePlayers = false;   // players fade out at a goal and go home before the kick-off

  float restitution() const { return bouncyBall / 100.0f; }
  float strikeFactor() const { return strikePowerR / 100.0f; }
  // The ball model's scale: sizeBall x 0.015625 x 0.18 (70 gives 0.196875).
  float modelScale() const { return static_cast<float>(sizeBall) * 0.015625f * 0.18f; }
};

// Reads the file (a data-folder path); the defaults where it says nothing.
FootBallSettings readFootBallSettings(const std::string& path);

}  // namespace action::football
