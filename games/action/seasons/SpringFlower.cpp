#include "games/action/seasons/SpringFlower.h"

#include "app/helpers/randomInt.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {

constexpr float kZones[SpringFlower::kZoneCount][4] = {
    {150, 75, 380, 250},   {150, 250, 380, 250},  {150, 540, 380, 250},  {150, 820, 380, 180},
    {1350, 75, 450, 250},  {1350, 250, 450, 250}, {1350, 540, 450, 250}, {1350, 820, 450, 180},
    {600, 75, 700, 100},   {600, 920, 700, 50},
};

const char* const kLayer = "layer_spring_background";

}  // namespace

ofRectangle SpringFlower::zone(int index) {
  const float* z = kZones[index < 0 ? 0 : (index >= kZoneCount ? kZoneCount - 1 : index)];
  return ofRectangle(z[0], z[1], z[2], z[3]);
}

void SpringFlower::setup(ofxInteractive& scene, int index, const std::string& animationFile) {
  scene_ = &scene;
  flowerObject_ = scene.getObject(kLayer, "flower");
  snowObject_ = scene.getObject(kLayer, "snow");
  appearSound_ = scene.getObject(kLayer, "appear_sound");
  meltingSound_ = scene.getObject(kLayer, "melting_sound");
  grow_.loadFromXml(animationFile, "scaleFlower");
  turn_.loadFromXml(animationFile, "rotateFlower");
  melt_.loadFromXml(animationFile, "snowMelting");
  place(index);
}

void SpringFlower::place(int index) {
  const ofRectangle z = zone(index);
  x_ = static_cast<float>(tesmira::randomInt(static_cast<int>(z.x), static_cast<int>(z.x + z.width)));
  y_ = static_cast<float>(tesmira::randomInt(static_cast<int>(z.y), static_cast<int>(z.y + z.height)));
  hitRect_ = ofRectangle(x_ - 150, y_ - 139.5f, 300, 279);
  snow_ = 100;
  snowScale_ = 1;
  waiting_ = true;
  melting_ = false;
  // Rewound and stopped: each shows its first value until played.
  for (AnimationSeq* s : {&grow_, &turn_, &melt_}) {
    s->pause();
    s->restart();
  }
}

void SpringFlower::update() {
  if (scene_ == nullptr || !scene_->isLoaded()) return;
  grow_.update();
  turn_.update();
  melt_.update();
  snow_ = melt_.getValue();
  snowScale_ = ofMap(snow_, 0, 100, 0, 1, true);
  if (snow_ < 10 && waiting_) {
    grow_.play();
    turn_.play();
    waiting_ = false;
    if (appearSound_ != nullptr) appearSound_->play();
  }
}

void SpringFlower::touch(float x, float y) {
  const bool inside =
      x > hitRect_.x && x < hitRect_.x + hitRect_.width && y > hitRect_.y && y < hitRect_.y + hitRect_.height;
  if (!inside || melting_) return;
  melting_ = true;
  melt_.play();
  if (meltingSound_ != nullptr) meltingSound_->play();
}

void SpringFlower::draw(float a) {
  ofEnableAlphaBlending();
  ofSetColor(255);
  if (flowerObject_ != nullptr) {
    const ofVec2f size = flowerObject_->getSize();
    const ofVec3f at(x_ - size.x / 2, y_ - size.y / 2, 0);
    flowerObject_->setPosition(at);
    flowerObject_->setTargetPosition(at);
    const float g = grow_.getValue();
    flowerObject_->setTargetScale(g, g, g, true);
    flowerObject_->setTargetRotation(0, 0, turn_.getValue(), true);
  }
  if (snowObject_ != nullptr) {
    const ofVec2f size = snowObject_->getSize();
    const ofVec3f at(x_ - size.x / 2 + 5, y_ - size.y / 2 + 5, 0);
    snowObject_->setPosition(at);
    snowObject_->setTargetPosition(at);
    snowObject_->setTargetScale(snowScale_, snowScale_, snowScale_, true);
  }
  if (flowerObject_ != nullptr) {
    flowerObject_->setTargetColor(ofColor(255, 255, 255, 255 * a), true);
    flowerObject_->draw();
  }
  if (snowObject_ != nullptr) {
    snowObject_->setTargetColor(ofColor(255, 255, 255, a * ofMap(snow_, 0, 100, 0, 255)), true);
    snowObject_->draw();
  }
  ofSetColor(255);
}

}  // namespace action::seasons
