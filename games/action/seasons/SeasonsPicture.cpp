#include "games/action/seasons/SeasonsPicture.h"

#include <algorithm>
#include <cmath>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/boids/BoidFlock.h"
#include "effects/flee/ofxFleeParticles.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsCore.h"
#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofPixels.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {
std::unique_ptr<ofFbo> picture(int w, int h) {
  auto fbo = std::make_unique<ofFbo>();
  fbo->allocate(std::max(1, w), std::max(1, h), GL_RGBA);
  return fbo;
}

// The flock's steps due by the loop clock now.
uint64_t flockStepsDueNow() {
  constexpr uint64_t kSecond = 1000000000;
  return (ofLoopClock::get().getElapsedNanos() * SeasonsPicture::kFlockStepRate + kSecond / 2) / kSecond;
}

}  // namespace

SeasonsPicture::SeasonsPicture(SeasonsCore& core, int width, int height) : core_(core), width_(width), height_(height) {
  snowCopy_ = picture(width_ / 10, height_ / 10);
  flockPicture_ = picture(940, 760);
  // Set up by prepareSeasons(): until then both take no input and draw
  // nothing.
  water_ = std::make_unique<effects::ofxWaterSimulation>();
  blurMask_ = std::make_unique<effects::ofxBlurMask>();
}

SeasonsPicture::~SeasonsPicture() = default;

void SeasonsPicture::prepareSeasons() {
  if (prepared_) return;
  prepared_ = true;
  seasonPicture_ = picture(width_, height_);
  snowPicture_ = picture(width_, height_);
  water_->setup("SeasonsGame\\settings_water.xml", width_, height_);
  drawWaterBorder();
  blurMask_->setup("SeasonsGame\\blurMask.xml", width_, height_);
  // The mask shows where the snow is rubbed away: its source is plain
  // opaque white, so its result's alpha is how clear each place is. The
  // mask fades back to black by itself, and so the snow closes again. Source
  // B stays empty: it would wipe the strokes, which here means snow.
  blurMask_->beginSourceA();
  ofClear(255, 255, 255, 255);
  blurMask_->endSourceA();
  blurMask_->beginSourceB();
  blurMask_->endSourceB();
  clearSnow();
}

void SeasonsPicture::startFlock() {
  flock_ = std::make_unique<effects::BoidFlock>();
  flock_->setup("SeasonsGame\\boids.xml", 460, 380);
  // Its first step comes with the first update.
  flockStepsDue_ = flockStepsDueNow();
  if (flockStepsDue_ > 0) --flockStepsDue_;
}

void SeasonsPicture::updateFlock() {
  const uint64_t due = flockStepsDueNow();
  const uint64_t steps = due > flockStepsDue_ ? std::min<uint64_t>(due - flockStepsDue_, kMostFlockSteps) : 0;
  flockStepsDue_ = std::max(flockStepsDue_, due);
  for (uint64_t i = 0; i < steps; ++i) flock_->update(nullptr, std::nullopt);
}

// The season is drawn straight into the water's colour map while the water
// has waves (the rendered water covers the whole frame with it), and
// straight into the frame otherwise (a calm surface shows the picture
// unchanged): the same picture as going through a scene picture first,
// without two full-frame passes.
void SeasonsPicture::draw(SeasonGameSpring* spring) {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  ofSetColor(255);
  if (core_.state == SeasonsState::Menu) {
    ofClear(255, 255, 255, 255);
    if (ofxInteractiveLayer* menu = core_.scene->getLayer("menu")) menu->draw();
    return;
  }
  prepareSeasons();
  drewThroughWater_ = core_.season != Season::Winter && water_->isReady() && waterRippling();
  if (drewThroughWater_) {
    drawThroughWater();
  } else {
    ofClear(255, 255, 255, 255);
    drawSeason();
  }
  if (core_.season == Season::Spring && spring != nullptr) {
    spring->draw();
    // The white veil over the spring as its picture fades; none while the
    // spring shows whole.
    const int veil = 255 - core_.pictureAlpha;
    if (veil > 0) {
      ofEnableAlphaBlending();
      ofSetColor(255, 255, 255, veil);
      ofFill();
      ofDrawRectangle(0, 0, w, h);
    }
    ofSetColor(255);
    ofDisableAlphaBlending();
  }
}

// The season is drawn into the water's colour map and seen through the
// water. While only a part of the frame is drawn (the frame's clip is on),
// only what that part shows of the colour map is drawn into it.
void SeasonsPicture::drawThroughWater() {
  GLint part[4] = {0, 0, 0, 0};
  const bool inPart = ofIsGLReady() && glIsEnabled(GL_SCISSOR_TEST);
  if (inPart) glGetIntegerv(GL_SCISSOR_BOX, part);
  water_->beginColorMap();
  if (inPart) clipColorMap(part);
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  drawSeason();
  water_->endColorMap();  // the frame's clip is back
  ofSetColor(255);
  water_->render(true);
}

// The colour map starts unclipped, as every target does. A pixel of the
// rendered water shows the colour map at most the water's full-slope shift
// away from it, so the part needs that much more of the colour map around
// it; the rest of it is not looked at. Both pictures are of the native size
// with their rows top first, so the frame's clip box holds for the colour
// map as well. A colour map of another size is drawn whole.
void SeasonsPicture::clipColorMap(const int part[4]) {
  const effects::WaterSettings& s = water_->getSettings();
  if (s.surfaceWidth != width_ || s.surfaceHeight != height_) return;
  const int reach = std::abs(s.waveHeightScale) + 1;
  const int x0 = std::max(0, part[0] - reach), y0 = std::max(0, part[1] - reach);
  const int x1 = std::min(width_, part[0] + part[2] + reach), y1 = std::min(height_, part[1] + part[3] + reach);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void SeasonsPicture::drawSeason() {
  const bool throughPicture = core_.pictureAlpha != 255;
  if (throughPicture) seasonPicture_->begin();
  if (core_.summerGround) core_.summerGround->draw();
  if (core_.winterGround) core_.winterGround->draw();
  drawFlock();
  core_.scene->draw();
  for (auto& item : core_.lyingItems) item->draw();
  if (core_.leavesAlpha > 0) core_.leaves->draw(static_cast<float>(core_.leavesAlpha) / 255.0f);
  if (core_.season == Season::Summer || core_.season == Season::Autumn) {
    for (auto& hog : core_.hedgehogs) hog->draw();
  }
  if (core_.season == Season::Winter) drawSnow();
  for (auto& item : core_.pickedItems) item->draw();
  if (throughPicture) {
    seasonPicture_->end();
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, core_.pictureAlpha);
    seasonPicture_->draw(0, 0);
    ofSetColor(255);
    ofDisableAlphaBlending();
  }
}

// The flock's 460 x 380 area, drawn into a picture twice its size, laid at
// half size turned by 40 degrees, centred near (935, 560).
void SeasonsPicture::drawFlock() {
  if (!flock_) return;
  ofEnableAlphaBlending();
  const float hw = static_cast<float>(flockPicture_->getWidth() / 2),
              hh = static_cast<float>(flockPicture_->getHeight() / 2);
  flockPicture_->begin();
  ofClear(0, 0, 0, 0);
  ofPushMatrix();
  ofTranslate(hw / 2, hh / 2);
  flock_->draw();
  ofPopMatrix();
  flockPicture_->end();
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(700, 370);
  ofTranslate(hw / 2, hh / 2);
  ofRotate(kFlockTurn);
  ofTranslate(-hw / 2, -hh / 2);
  ofSetColor(255, 255, 255, kFlockAlpha);
  flockPicture_->draw(0, 0, hw, hh);
  ofSetColor(255);
  ofPopMatrix();
  ofDisableAlphaBlending();
}

// The snow lies over everything but the snowman, and where the child has
// rubbed it is cut away. The snow object (its alpha follows the fade-in) is
// drawn into a picture of its own; the blur mask's result, opaque where
// rubbed, then lowers that picture's alpha (colour kept); the picture is laid
// over the season and the snowman drawn on top, so the snow never covers him.
void SeasonsPicture::drawSnow() {
  blurMask_->render(false);
  maskRenders_ = std::min(maskRenders_ + 1, 1 << 20);
  snowDrawn_ = true;
  flockUnderSnow_ = -1;
  snowPicture_->begin();
  ofClear(0, 0, 0, 0);
  ofDisableAlphaBlending();
  ofSetColor(255);
  if (core_.winterSnow) core_.winterSnow->draw();
  if (ofIsGLReady()) {
    ofEnableAlphaBlending();
    // alpha = alpha * (1 - rubbed); the colour stays as the snow's
    glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    ofSetColor(255);
    blurMask_->draw();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ofDisableAlphaBlending();
  }
  snowPicture_->end();
  ofEnableAlphaBlending();
  ofSetColor(255);
  snowPicture_->draw(0, 0);
  ofDisableAlphaBlending();
  core_.snowman->draw();
}

// The snow as last drawn, at a tenth of its size, alpha as it is.
void SeasonsPicture::copySnow() {
  snowCopy_->begin();
  ofClear(0, 0, 0, 0);
  ofDisableAlphaBlending();
  ofSetColor(255);
  snowPicture_->draw(0, 0, static_cast<float>(snowCopy_->getWidth()), static_cast<float>(snowCopy_->getHeight()));
  snowCopy_->end();
}

// The strokes are wiped: the next winter starts under whole snow.
void SeasonsPicture::clearSnow() {
  if (!prepared_) return;  // the snow is whole already
  blurMask_->beginMask();
  ofClear(0, 0, 0, 255);
  blurMask_->endMask();
  snowPicture_->begin();
  ofClear(0, 0, 0, 0);
  snowPicture_->end();
  maskRenders_ = 1 << 20;
  snowDrawn_ = true;
  flockUnderSnow_ = -1;
}

void SeasonsPicture::rubSnow(float x, float y) {
  maskRenders_ = 0;
  flockUnderSnow_ = -1;
  blurMask_->beginMask();
  ofSetColor(255);
  ofFill();
  ofDrawCircle(static_cast<float>(static_cast<int>(x) / 12), static_cast<float>(static_cast<int>(y) / 12), 4);
  blurMask_->endMask();
}

int SeasonsPicture::snowAlphaAt(float x, float y) {
  const int cx = std::clamp(static_cast<int>(x) / 10, 0, std::max(0, width_ / 10 - 1));
  const int cy = std::clamp(static_cast<int>(y) / 10, 0, std::max(0, height_ / 10 - 1));
  return snowReader_ ? snowReader_(cx, cy) : readSnowCopy(cx, cy);
}

int SeasonsPicture::readSnowCopy(int x, int y) {
  ofPixels pixels;
  snowCopy_->readToPixels(pixels);
  if (x >= pixels.getWidth() || y >= pixels.getHeight()) return 0;
  return pixels.getColor(x, y).a;
}

// The lake in opaque white on transparent black: the water moves only there.
void SeasonsPicture::drawWaterBorder() {
  ofxInteractiveObject* lake = core_.object("common", "lake");
  if (!prepared_ || lake == nullptr) return;
  ofFbo border;
  border.allocate(width_, height_, GL_RGBA);
  border.begin();
  ofClear(0, 0, 0, 0);
  const ofColor saved = lake->getColor();
  lake->setTargetColor(ofColor(255, 255, 255, 255), true);
  lake->draw();
  lake->setTargetColor(saved, true);
  // The water moves where the border is white and opaque enough, whatever
  // the lake's own colours and opacity (a translucent lake blended onto the
  // empty border keeps the square of its opacity): its colour is made white
  // and its opacity raised eightfold, so that all the lake but its faint
  // filtered rim is open.
  if (ofIsGLReady()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_DST_ALPHA, GL_ONE);
    ofSetColor(255);
    ofFill();
    for (int i = 0; i < 3; ++i) ofDrawRectangle(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ofDisableAlphaBlending();
  }
  border.end();
  water_->setBorderMap(border.getTexture());
  lakeKnown_ = lake->boxNow(lakeBox_);
}

ofRectangle SeasonsPicture::waterBox() const {
  const ofRectangle whole(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  const effects::WaterSettings& s = water_->getSettings();
  if (!lakeKnown_ || s.surfaceWidth != width_ || s.surfaceHeight != height_ || s.gridWidth <= 0 ||
      s.gridHeight <= 0) {
    return whole;
  }
  // The border map is the lake at the grid's size, each cell open or not,
  // and the picture reads the grid's slopes filtered between neighbouring
  // cells: a ripple shows up to two cells outside the lake's outline.
  const float mx = 2.0f * static_cast<float>(width_) / static_cast<float>(s.gridWidth) + 1,
              my = 2.0f * static_cast<float>(height_) / static_cast<float>(s.gridHeight) + 1;
  const float x0 = std::max(0.0f, std::floor(lakeBox_.x - mx)), y0 = std::max(0.0f, std::floor(lakeBox_.y - my));
  const float x1 = std::min(whole.width, std::ceil(lakeBox_.getRight() + mx)),
              y1 = std::min(whole.height, std::ceil(lakeBox_.getBottom() + my));
  if (x1 <= x0 || y1 <= y0) return ofRectangle();
  return ofRectangle(x0, y0, x1 - x0, y1 - y0);
}

void SeasonsPicture::stirWater() { prepareSeasons(); }

bool SeasonsPicture::waterRippling() const { return water_->hasWaves(); }

// The water's own measure of its waves decides: once no height, after the
// step or one before it, could move the picture by a twentieth of a pixel or
// light it by half a colour level, the surface is put at rest. Waves that
// went before they were ever drawn (a stroke outside the lake, where the
// water is held at rest) leave nothing to draw again.
bool SeasonsPicture::stepWater() {
  prepareSeasons();
  if (!water_->hasWaves()) return false;
  water_->update();
  return !water_->keepWaves() && drewThroughWater_;
}

bool SeasonsPicture::snowClosing() const {
  const float decay = blurMask_->getSettings().decay;
  const int closesAfter = decay > 0 ? static_cast<int>(std::ceil(1.0f / decay)) + 2 : 0;
  // Without decay a stroke stays as it is: nothing more to draw.
  return maskRenders_ < closesAfter;
}

bool SeasonsPicture::leavesMoving() const {
  if (core_.season != Season::Autumn) return false;
  return std::any_of(core_.leaves->particles.begin(), core_.leaves->particles.end(),
                     [](const effects::FleeParticle& p) { return p.active && p.moving; });
}

ofRectangle SeasonsPicture::flockBox() const {
  // drawFlock: half the flock picture, its centre at (700, 370) + its half
  // size, turned by kFlockTurn about that centre.
  const float w = static_cast<float>(flockPicture_->getWidth() / 2),
              h = static_cast<float>(flockPicture_->getHeight() / 2);
  const float turn = kFlockTurn * static_cast<float>(M_PI) / 180.0f;
  const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const float ex = (w * c + h * s) / 2 + 2, ey = (w * s + h * c) / 2 + 2;
  const float cx = 700 + w / 2, cy = 370 + h / 2;
  const float x0 = std::floor(cx - ex), y0 = std::floor(cy - ey);
  return ofRectangle(x0, y0, std::ceil(cx + ex) - x0, std::ceil(cy + ey) - y0);
}

bool SeasonsPicture::flockShows() const {
  if (!flock_) return false;
  return core_.season != Season::Winter || flockUnderSnow_ != 1;
}

void SeasonsPicture::followSnow(bool seasonAtRest) {
  prepareSeasons();
  if (snowDrawn_) copySnow();
  snowDrawn_ = false;
  if (seasonAtRest) lookUnderSnow();
}

// Once the winter's snow rests whole, its copy tells whether it covers the
// flock everywhere (read once, not every frame).
void SeasonsPicture::lookUnderSnow() {
  if (core_.season != Season::Winter || flockUnderSnow_ != -1 || snowDrawn_ || snowClosing()) return;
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

}  // namespace action::seasons
