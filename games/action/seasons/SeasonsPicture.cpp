// The picture of SeasonsGame and the effects that make it live.
//
// Per frame the picture (W x H, white first) gets the menu layer, or the
// season: the grounds, the flock (halved and turned under the scene's
// layers), the scene, the lying things, the leaves, the walkers, the snow
// and the picked things over everything. Below full opacity the season is
// drawn into a picture of its own and laid over the white. Outside the menu
// and winter (the lake is frozen) the picture is seen through the water; in
// spring the spring game follows, with a white veil as its picture fades.

#include <algorithm>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/boids/BoidFlock.h"
#include "effects/flee/ofxFleeParticles.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofPixels.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

std::unique_ptr<ofFbo> picture(int w, int h) {
  auto fbo = std::make_unique<ofFbo>();
  fbo->allocate(std::max(1, w), std::max(1, h), GL_RGBA);
  return fbo;
}

}  // namespace

void SeasonsGame::setupPicture() {
  seasonPicture_ = picture(width_, height_);
  snowPicture_ = picture(width_, height_);
  snowCopy_ = picture(width_ / 10, height_ / 10);
  flockPicture_ = picture(940, 760);
  water_ = std::make_unique<effects::ofxWaterSimulation>();
  water_->setup("SeasonsGame\\settings_water.xml", width_, height_);
  leaves_ = std::make_unique<effects::ofxFleeParticles>(effects::FleeVariant::Seasons);
  leaves_->setup("SeasonsGame\\settings_leaves.xml");
  blurMask_ = std::make_unique<effects::ofxBlurMask>();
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

void SeasonsGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

// The season is drawn straight into the water's colour map while the water
// has waves (the rendered water covers the whole frame with it), and
// straight into the frame otherwise (a calm surface shows the picture
// unchanged): the same picture as going through a scene
// picture first, without two full-frame passes.
void SeasonsGame::drawGame() {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  ofSetColor(255);
  if (state_ == SeasonsState::Menu) {
    ofClear(255, 255, 255, 255);
    if (ofxInteractiveLayer* menu = gameScene()->getLayer("menu")) menu->draw();
    return;
  }
  if (season_ != Season::Winter && water_->isReady() && waterRippling()) {
    water_->beginColorMap();
    ofClear(255, 255, 255, 255);
    ofSetColor(255);
    drawSeason();
    water_->endColorMap();
    ofSetColor(255);
    water_->render(true);
  } else {
    ofClear(255, 255, 255, 255);
    drawSeason();
  }
  if (season_ == Season::Spring) {
    spring_->draw();
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, 255 - pictureAlpha_);
    ofFill();
    ofDrawRectangle(0, 0, w, h);
    ofSetColor(255);
    ofDisableAlphaBlending();
  }
}

void SeasonsGame::drawSeason() {
  const bool throughPicture = pictureAlpha_ != 255;
  if (throughPicture) seasonPicture_->begin();
  if (summerGround_) summerGround_->draw();
  if (winterGround_) winterGround_->draw();
  drawFlock();
  gameScene()->draw();
  for (auto& item : lyingItems_) item->draw();
  if (leavesAlpha_ > 0) leaves_->draw(static_cast<float>(leavesAlpha_) / 255.0f);
  if (season_ == Season::Summer || season_ == Season::Autumn) {
    for (auto& hog : hedgehogs_) hog->draw();
  }
  if (season_ == Season::Winter) drawSnow();
  for (auto& item : pickedItems_) item->draw();
  if (throughPicture) {
    seasonPicture_->end();
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, pictureAlpha_);
    seasonPicture_->draw(0, 0);
    ofSetColor(255);
    ofDisableAlphaBlending();
  }
}

// The flock's 460 x 380 area, drawn into a picture twice its size, laid at
// half size turned by 40 degrees, centred near (935, 560).
void SeasonsGame::drawFlock() {
  if (!flock_) return;
  ofEnableAlphaBlending();
  const float hw = static_cast<float>(flockPicture_->getWidth() / 2), hh = static_cast<float>(flockPicture_->getHeight() / 2);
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
void SeasonsGame::drawSnow() {
  blurMask_->render(false);
  maskRenders_ = std::min(maskRenders_ + 1, 1 << 20);
  snowDrawn_ = true;
  flockUnderSnow_ = -1;
  snowPicture_->begin();
  ofClear(0, 0, 0, 0);
  ofDisableAlphaBlending();
  ofSetColor(255);
  if (winterSnow_) winterSnow_->draw();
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
  snowman_->draw();
}

// The snow as last drawn, at a tenth of its size, alpha as it is.
void SeasonsGame::copySnow() {
  snowCopy_->begin();
  ofClear(0, 0, 0, 0);
  ofDisableAlphaBlending();
  ofSetColor(255);
  snowPicture_->draw(0, 0, static_cast<float>(snowCopy_->getWidth()), static_cast<float>(snowCopy_->getHeight()));
  snowCopy_->end();
}

// The strokes are wiped: the next winter starts under whole snow.
void SeasonsGame::clearSnow() {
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

void SeasonsGame::rubSnow(float x, float y) {
  maskRenders_ = 0;
  flockUnderSnow_ = -1;
  blurMask_->beginMask();
  ofSetColor(255);
  ofFill();
  ofDrawCircle(static_cast<float>(static_cast<int>(x) / 12), static_cast<float>(static_cast<int>(y) / 12), 4);
  blurMask_->endMask();
}

int SeasonsGame::snowAlphaAt(float x, float y) {
  const int cx = std::clamp(static_cast<int>(x) / 10, 0, std::max(0, width_ / 10 - 1));
  const int cy = std::clamp(static_cast<int>(y) / 10, 0, std::max(0, height_ / 10 - 1));
  return snowReader_ ? snowReader_(cx, cy) : readSnowCopy(cx, cy);
}

int SeasonsGame::readSnowCopy(int x, int y) {
  ofPixels pixels;
  snowCopy_->readToPixels(pixels);
  if (x >= pixels.getWidth() || y >= pixels.getHeight()) return 0;
  return pixels.getColor(x, y).a;
}

// The lake in opaque white on transparent black: the water moves only there.
void SeasonsGame::drawWaterBorder() {
  ofxInteractiveObject* lake = object("common", "lake");
  if (lake == nullptr) return;
  ofFbo border;
  border.allocate(width_, height_, GL_RGBA);
  border.begin();
  ofClear(0, 0, 0, 0);
  const ofColor saved = lake->getColor();
  lake->setTargetColor(ofColor(255, 255, 255, 255), true);
  lake->draw();
  lake->setTargetColor(saved, true);
  border.end();
  water_->setBorderMap(border.getTexture());
}

}  // namespace action
