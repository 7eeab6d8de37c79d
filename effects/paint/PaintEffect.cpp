#include "effects/paint/PaintEffect.h"

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveObject.h"

namespace effects {

PaintEffect::PaintEffect() = default;
PaintEffect::~PaintEffect() = default;

std::unique_ptr<ofxInteractiveObject> PaintEffect::loadObject(const std::string& path) {
  auto object = std::make_unique<ofxInteractiveObject>(path, nullptr);
  object->loadResource();
  object->createResource();
  return object;
}

void PaintEffect::loadSettings(std::string path) {
  ofxXmlSettings xml;
  xml.loadFile(path);
  nativeWidth = xml.getValue("native_width", 0);
  nativeHeight = xml.getValue("native_height", 0);
  if (nativeWidth > 0 && nativeHeight > 0) frameBuffer.allocate(nativeWidth, nativeHeight, GL_RGBA);

  pictures.clear();
  for (int i = 0, n = xml.getNumTags("image"); i < n; ++i) {
    xml.pushTag("image", i);
    pictures.push_back(
        std::make_unique<PaintPicture>(xml.getValue("top", std::string()), xml.getValue("bottom", std::string())));
    xml.popTag();
  }
  ofShuffle(pictures.begin(), pictures.end());
  current = 0;

  const std::string maskPath = xml.getValue("mask_path", std::string());
  changeTime = xml.getValue("change_time", 0);
  revealPercent = xml.getValue("reveal_percent", 0);

  prevButton = loadObject(xml.getValue("prev_button", std::string()));
  prevButton->setPivot(ofVec3f(0, prevButton->getSize().y, 0));
  nextButton = loadObject(xml.getValue("next_button", std::string()));
  nextButton->setPivot(ofVec3f(nextButton->getSize().x, nextButton->getSize().y, 0));
  clickSound = loadObject(xml.getValue("sound_clicked_button", std::string()));

  const std::string animPath = xml.getValue("anim_path", std::string());
  showPrev.loadFromXml(animPath, "showPrevButton");
  showNext.loadFromXml(animPath, "showNextButton");
  clickAnimation.loadFromXml(animPath, "clickButton");

  buttonsShown = false;
  pressedButton = nullptr;

  mask = std::make_unique<ofxBlurMask>();
  mask->setup(maskPath, nativeWidth, nativeHeight);
  clearMask();
  ofPushStyle();
  ofEnableAlphaBlending();
  mask->beginSourceA();
  ofClear(0, 0, 0, 0);
  mask->endSourceA();
  mask->beginSourceB();
  mask->endSourceB();
  ofPopStyle();

  started = false;
  frame = scene::FittedFrame(static_cast<float>(nativeWidth), static_cast<float>(nativeHeight),
                             static_cast<float>(ofGetScreenWidth()), static_cast<float>(ofGetScreenHeight()));
}

const PaintPicture* PaintEffect::getCurrentPicture() const {
  return current < pictures.size() ? pictures[current].get() : nullptr;
}

void PaintEffect::clearMask() {
  if (!mask) return;
  mask->beginMask();
  ofClear(0, 0, 0, 0);
  mask->endMask();
}

void PaintEffect::toNative(int& x, int& y) const {
  const ofVec2f p = frame.mapToFrame(x, y);
  x = static_cast<int>(p.x);
  y = static_cast<int>(p.y);
}

void PaintEffect::drawSourcePicture() {
  if (!mask) return;
  mask->beginSourceA();
  ofPushStyle();
  ofEnableAlphaBlending();
  ofSetColor(255);
  if (current < pictures.size() && pictures[current]->top.isAllocated()) {
    pictures[current]->top.draw(0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
  }
  ofDisableAlphaBlending();
  ofPopStyle();
  mask->endSourceA();
}

void PaintEffect::update() {
  if (!mask) return;
  if (!started) {
    ofSendMessage("show_pause");
    if (secondTracker != nullptr) mask->setSecondTracker(secondTracker);
    showPrev.x.play();
    showPrev.y.play();
    showNext.x.play();
    showNext.y.play();
    drawSourcePicture();
    started = true;
  }
  if (!buttonsShown) {
    for (AnimationSeq* seq : {&showPrev.x, &showPrev.y, &showNext.x, &showNext.y}) seq->update();
    prevButton->setTargetPosition(showPrev.x.getValue(), showPrev.y.getValue(), 0, true);
    nextButton->setTargetPosition(showNext.x.getValue(), showNext.y.getValue(), 0, true);
    if (!showPrev.x.isPlaying && !showPrev.y.isPlaying && !showNext.x.isPlaying && !showNext.y.isPlaying) {
      buttonsShown = true;
    }
  }
  if (pressedButton != nullptr) {
    clickAnimation.update();
    const float v = clickAnimation.getValue();
    pressedButton->setTargetScale(v, v, v, true);
    if (!clickAnimation.isPlaying) pressedButton = nullptr;
  }
}

void PaintEffect::paintDisc(int nativeX, int nativeY) {
  const int scale = ofxBlurMask::kMaskScale;
  ofDrawCircle(static_cast<float>(nativeX / scale), static_cast<float>(nativeY / scale),
               static_cast<float>(kStrokeRadius));
}

void PaintEffect::updateInteraction() {
  if (!mask) return;
  const bool anyBlob = secondTracker != nullptr && !secondTracker->getBlobs().empty();
  const bool mouse = !anyBlob && ofGetMousePressed();
  if (!anyBlob && !mouse) return;
  const float screenW = static_cast<float>(ofGetScreenWidth());
  const float screenH = static_cast<float>(ofGetScreenHeight());
  ofPushStyle();
  ofDisableAlphaBlending();
  ofSetColor(255);
  ofFill();
  mask->beginMask();
  if (anyBlob) {
    for (const TrackedBlob& tracked : secondTracker->getBlobs()) {
      int x = static_cast<int>(screenW * tracked.blob.centroid.x);
      int y = static_cast<int>(screenH * tracked.blob.centroid.y);
      toNative(x, y);
      paintDisc(x, y);
    }
  } else {
    int x = ofGetMouseX();
    int y = ofGetMouseY();
    toNative(x, y);
    paintDisc(x, y);
  }
  mask->endMask();
  ofPopStyle();
}

void PaintEffect::step(int direction, ofxInteractiveObject* button) {
  const auto count = static_cast<unsigned>(pictures.size());
  if (count >= 2) {
    current = direction > 0 ? (current + 1) % count : (current + count - 1) % count;
    drawSourcePicture();
    clearMask();
  }
  clickAnimation.play();
  pressedButton = button;
  if (clickSound) clickSound->play();
}

void PaintEffect::mouseReleased(int x, int y, int button) {
  (void)button;
  if (!mask || !buttonsShown || pressedButton != nullptr) return;
  toNative(x, y);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (nextButton->hitTest(fx, fy)) step(+1, nextButton.get());
  if (prevButton->hitTest(fx, fy)) step(-1, prevButton.get());
}

void PaintEffect::draw() {
  if (!mask || !frameBuffer.isAllocated()) return;
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  ofPushStyle();
  frameBuffer.begin();
  ofClear(0, 0, 0, 255);
  mask->render(false);
  ofEnableAlphaBlending();
  ofSetColor(255);
  if (current < pictures.size() && pictures[current]->bottom.isAllocated()) {
    pictures[current]->bottom.draw(0, 0, w, h);
  }
  mask->draw();
  ofDisableAlphaBlending();
  prevButton->draw();
  nextButton->draw();
  frameBuffer.end();
  const ofRectangle& r = frame.getFitted();
  ofSetColor(255);
  frameBuffer.draw(r.x, r.y, r.width, r.height);
  ofPopStyle();
}

}  // namespace effects
