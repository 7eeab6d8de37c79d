#pragma once
// The camera of a board scene: a slowly orbiting menu view, the game view
// above the board, the board turn between the two players' sides and the
// tilt towards the table, all driven by the sequences of "animations.xml".
//
// Sequences (read by name; a missing one stays empty and reads 0):
//   "showGameView", "showBackgroundView"  view blend b (0 first view
//                                         position, 1 second), per mode
//   "rotationBackgroundView"              orbit angle in degrees (repeats)
//   "animRotateX", "animRotateY"          progress 0..1 of a board turn and
//                                         of a tilt
// Modes: 0 game, 1 background (the menus). The view starts in mode 0 with
// "showGameView" not yet played (b = its first value, 0: the orbit), and the
// previous mode 1, so the first setMode(0) plays "showGameView". Board turns
// and tilts are taken only in the game mode.
//
// Every frame update() places the camera: the position between the two view
// positions by b, turned to spherical coordinates; the azimuth follows the
// orbit while b is 0 and stands turned by 90 degrees at b = 1; a tilt of 1
// lowers the elevation by 63 degrees at b = 1. No GL is used.

#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

#include <string>

namespace boardgames {

class BoardView {
 public:
  static const ofVec3f kFirstViewPosition;   // (-1.57565, 259.133, 662.502)
  static const ofVec3f kSecondViewPosition;  // (-1.01875, 784.669, 454.053)
  static constexpr float kInitialAzimuth = 1.56876f;
  static constexpr float kInitialElevation = 0.767532f;

  BoardView() = default;
  // Reads the five sequences from the animation file (a data-folder name),
  // resets the view and starts the orbit.
  BoardView(int screenWidth, int screenHeight, const std::string& animationFile = "animations.xml");

  // Advances the sequences and recomputes the camera.
  void update();

  // 0 game, 1 background. Entering the game mode from the background plays
  // "showGameView"; entering the background plays "showBackgroundView"; the
  // other one pauses.
  void setMode(int mode);
  int getMode() const { return mode_; }
  // Game mode only: animates the board turn to the first player's side
  // (toFirstSide) or the second's.
  void rotateBoard(bool toFirstSide);
  // Game mode only: animates the tilt to flat (0) or lowered (1).
  void tilt(bool flat);
  // Sets the board turn at once (0 first side, 1 second side).
  void setBoardRotation(bool toFirstSide);
  // A board turn or a tilt is running (the screens do not pick then).
  bool isTurning() const;

  ofVec3f getCameraPosition() const { return camera_; }
  float getAzimuth() const { return azimuth_; }
  float getElevation() const { return elevation_; }
  float getBoardTurn() const { return boardTurn_; }  // 0..1
  float getTilt() const { return tilt_; }            // 0..1
  float getViewBlend() const { return blend_; }      // b
  float getOrbitAngle() const { return orbitDegrees_; }
  int getScreenWidth() const { return width_; }
  int getScreenHeight() const { return height_; }

 private:
  AnimationSeq showGameView_, showBackgroundView_, rotationBackgroundView_, animRotateX_, animRotateY_;
  float boardTurn_ = 0, boardTurnStart_ = 0, boardTurnTarget_ = 0, boardTurnAnimation_ = 0;
  float tilt_ = 0, tiltStart_ = 0, tiltTarget_ = 0, tiltAnimation_ = 0;
  ofVec3f camera_{700, 300, 200};
  float orbitDegrees_ = 0;
  float azimuth_ = kInitialAzimuth, elevation_ = kInitialElevation;
  float blend_ = 0;
  int mode_ = 0;
  int previousMode_ = 1;
  int width_ = 0, height_ = 0, halfWidth_ = 0, halfHeight_ = 0;
};

}  // namespace boardgames
