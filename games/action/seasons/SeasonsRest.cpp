// What moves in the picture of SeasonsGame, so that a season at rest draws
// nothing and a season where only the flock flies draws only the flock.
//
//  - The water is stepped only while it has waves: each disturbance (a
//    finger on the picture, a mouse that moves or is held) gives it the
//    steps its waves need to die away under the viscosity; then the surface
//    is put at rest exactly, and the picture is drawn without the water pass
//    (a calm surface shows the picture as it is).
//  - The snow's mask closes by itself: after as many renders as its decay
//    needs to bring a full stroke to black, it is black and stays so.
//  - The leaves rest at home unless a flight runs.
//  - The flock flies all the time under the scene's layers; where they cover
//    it, and in winter where the resting snow covers it, it shows nowhere.

#include <algorithm>
#include <cmath>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/flee/ofxFleeParticles.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofFbo.h"
#include "ofPixels.h"

namespace action {

namespace {

// A wave's height falls by (1 - viscosity) each step; it counts as gone below
// this (far below what moves the picture by a pixel).
constexpr double kCalmHeight = 1e-6;
// The most steps one disturbance keeps the water moving (water without
// viscosity would never calm down).
constexpr int kMostWaterSteps = 20000;

int stepsToCalm(const effects::WaterSettings& s) {
  const int perUpdate = std::max(1, s.iterationStep);
  const double keep = 1.0 - static_cast<double>(s.viscosity);
  if (keep <= 0) return 1;
  if (keep >= 1) return kMostWaterSteps / perUpdate;
  const double steps = std::ceil(std::log(kCalmHeight) / std::log(keep));
  return static_cast<int>(std::min<double>(kMostWaterSteps, steps)) / perUpdate + 1;
}

}  // namespace

void SeasonsGame::stirWater() {
  if (water_->isReady()) waterSteps_ = stepsToCalm(water_->getSettings());
}

void SeasonsGame::stepWater() {
  if (waterSteps_ <= 0) return;
  water_->update();
  if (--waterSteps_ > 0) return;
  // The last of the waves goes at once; the picture without the water pass
  // is drawn whole once more.
  water_->settle();
  requestDraw();
}

bool SeasonsGame::snowClosing() const {
  const float decay = blurMask_->getSettings().decay;
  const int closesAfter = decay > 0 ? static_cast<int>(std::ceil(1.0f / decay)) + 2 : 0;
  // Without decay a stroke stays as it is: nothing more to draw.
  return maskRenders_ < closesAfter;
}

bool SeasonsGame::leavesMoving() const {
  if (season_ != Season::Autumn) return false;
  return std::any_of(leaves_->particles.begin(), leaves_->particles.end(),
                     [](const effects::FleeParticle& p) { return p.active || p.moving; });
}

ofRectangle SeasonsGame::flockBox() const {
  // drawFlock: half the flock picture, its centre at (700, 370) + its half
  // size, turned by kFlockTurn about that centre.
  const float w = static_cast<float>(flockPicture_->getWidth() / 2), h = static_cast<float>(flockPicture_->getHeight() / 2);
  const float turn = kFlockTurn * static_cast<float>(M_PI) / 180.0f;
  const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const float ex = (w * c + h * s) / 2 + 2, ey = (w * s + h * c) / 2 + 2;
  const float cx = 700 + w / 2, cy = 370 + h / 2;
  const float x0 = std::floor(cx - ex), y0 = std::floor(cy - ey);
  return ofRectangle(x0, y0, std::ceil(cx + ex) - x0, std::ceil(cy + ey) - y0);
}

bool SeasonsGame::flockShows() const {
  if (!flock_) return false;
  return season_ != Season::Winter || flockUnderSnow_ != 1;
}

// Once the winter's snow rests whole, its copy tells whether it covers the
// flock everywhere (read once, not every frame).
void SeasonsGame::lookUnderSnow() {
  if (season_ != Season::Winter || flockUnderSnow_ != -1 || snowDrawn_ || snowClosing()) return;
  if (state_ != SeasonsState::Collect || controlsMoving()) return;
  const ofRectangle box = flockBox();
  const int x0 = std::max(0, static_cast<int>(box.x) / 10), y0 = std::max(0, static_cast<int>(box.y) / 10);
  const int x1 = std::min(width_ / 10 - 1, static_cast<int>(box.getRight()) / 10);
  const int y1 = std::min(height_ / 10 - 1, static_cast<int>(box.getBottom()) / 10);
  ofPixels pixels;
  if (!snowReader_) snowCopy_->readToPixels(pixels);
  auto alphaAt = [&](int x, int y) {
    if (snowReader_) return snowReader_(x, y);
    if (x >= static_cast<int>(pixels.getWidth()) || y >= static_cast<int>(pixels.getHeight())) return 0;
    return static_cast<int>(pixels.getColor(x, y).a);
  };
  flockUnderSnow_ = 1;
  for (int y = y0; y <= y1 && flockUnderSnow_ == 1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (alphaAt(x, y) < 255) {
        flockUnderSnow_ = 0;
        break;
      }
    }
  }
}

bool SeasonsGame::onlyFlockMoves() const {
  // The scene changing (the menu's buttons shrinking away) is drawn whole.
  if (state_ != SeasonsState::Collect || pictureAlpha_ != 255 || controlsMoving() || !sceneAtRest()) return false;
  if (season_ == Season::Winter) return !snowClosing() && flockUnderSnow_ != -1;
  return !waterRippling() && !leavesMoving();
}

bool SeasonsGame::changedBesideScene(ofRectangle& native) const {
  if (!onlyFlockMoves()) return false;
  native = flockShows() ? flockBox() : ofRectangle();
  return true;
}

}  // namespace action
