/*
 * Turns five timed sequences into one camera position and a board-turn value per frame. Requests
 * for a mode change, a turn or a tilt start or pause sequences and record start and target values;
 * update() then advances the sequences, interpolates and places the camera, so their effect shows
 * at the next update(). The turn and the tilt share one running check, so while either runs both
 * are re-evaluated from their own start and target.
 */
#include "boardgames/scene3d/BoardView.h"

#include "ofMath.h"

#include <cmath>

namespace boardgames {

namespace {
constexpr float kViewPi = 3.14159265358979f;
constexpr float kTiltDegrees = 63.0f;

// A turn asked for while the previous one still runs starts its sequence
// over, from the value the board has reached.
void playFromStart(AnimationSeq& seq) {
  if (seq.isPlaying) {
    seq.restart();
  } else {
    seq.play();
  }
}
}  // namespace

const ofVec3f BoardView::kFirstViewPosition(-1.57565f, 259.133f, 662.502f);
const ofVec3f BoardView::kSecondViewPosition(-1.01875f, 784.669f, 454.053f);

BoardView::BoardView(int screenWidth, int screenHeight, const std::string& animationFile)
    : width_(screenWidth), height_(screenHeight), halfWidth_(screenWidth / 2), halfHeight_(screenHeight / 2) {
  showGameView_.loadFromXml(animationFile, "showGameView");
  showBackgroundView_.loadFromXml(animationFile, "showBackgroundView");
  rotationBackgroundView_.loadFromXml(animationFile, "rotationBackgroundView");
  animRotateX_.loadFromXml(animationFile, "animRotateX");
  animRotateY_.loadFromXml(animationFile, "animRotateY");
  rotationBackgroundView_.play();
}

void BoardView::update() {
  showGameView_.update();
  showBackgroundView_.update();
  rotationBackgroundView_.update();
  animRotateX_.update();
  animRotateY_.update();

  const float b = mode_ == 0 ? showGameView_.getValue() : showBackgroundView_.getValue();
  blend_ = b;
  orbitDegrees_ = rotationBackgroundView_.getValue();
  boardTurnAnimation_ = animRotateX_.getValue();
  tiltAnimation_ = animRotateY_.getValue();
  if (isTurning()) {
    boardTurn_ = ofLerp(boardTurnStart_, boardTurnTarget_, boardTurnAnimation_);
    tilt_ = ofLerp(tiltStart_, tiltTarget_, tiltAnimation_);
  }

  const ofVec3f p = kFirstViewPosition + (kSecondViewPosition - kFirstViewPosition) * b;
  const float az0 = std::atan2(p.x, p.z);
  // Measured from the +y axis, not from the horizon: at b = 1 it is atan2(454.05, 784.67), about
  // 30 degrees.
  const float el0 = std::atan2(std::hypot(p.x, p.z), p.y);
  const float r = p.length();
  azimuth_ = orbitDegrees_ * kViewPi / 180.0f * (1 - b) + b * kViewPi / 2 + az0;
  // The factor b fades the tilt in: a full tilt takes off 31.5 degrees at b = 0.5 and 63 at b = 1,
  // where 30 becomes -33 and the camera passes over the vertical.
  elevation_ = tilt_ * (-kTiltDegrees) * kViewPi / 180.0f * b + el0;
  camera_ = ofVec3f(r * std::sin(elevation_) * std::cos(azimuth_), r * std::cos(elevation_),
                    r * std::sin(elevation_) * std::sin(azimuth_));
}

void BoardView::setMode(int mode) {
  // A repeated setMode(0) leaves the sequences alone, while setMode(1) calls play() again.
  if (mode == 0 && previousMode_ == 1) {
    showGameView_.play();
    showBackgroundView_.pause();
  }
  if (mode == 1) {
    showBackgroundView_.play();
    showGameView_.pause();
  }
  mode_ = mode;
  previousMode_ = mode;
}

void BoardView::rotateBoard(bool toFirstSide) {
  if (mode_ != 0) return;
  boardTurnTarget_ = toFirstSide ? 0.0f : 1.0f;
  // Starting from the value reached avoids a jump: a turn reversed at 0.4 runs from 0.4 to 0.
  boardTurnStart_ = boardTurn_;
  playFromStart(animRotateX_);
}

void BoardView::tilt(bool flat) {
  if (mode_ != 0) return;
  tiltTarget_ = flat ? 0.0f : 1.0f;
  tiltStart_ = tilt_;
  playFromStart(animRotateY_);
}

void BoardView::setBoardRotation(bool toFirstSide) {
  // Start and target follow, so a later tilt (which re-evaluates the turn
  // while it runs) keeps the board on this side.
  boardTurn_ = boardTurnStart_ = boardTurnTarget_ = toFirstSide ? 0.0f : 1.0f;
}

bool BoardView::isTurning() const { return animRotateX_.isPlaying || animRotateY_.isPlaying; }

}  // namespace boardgames
