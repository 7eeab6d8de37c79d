/*
 * Runs the rubbing screen from its settings to its last decayed stroke. loadSettings builds the
 * pictures, buttons, animations and mask and must come first: until the mask exists, updates,
 * painting, taps and drawing return at once. The first updateGame starts the entrance and fills
 * the mask's source; after that updateInteraction paints into the mask, onRelease turns taps into
 * steps, and drawGame puts the masked top image over the bottom one. They share framesUntilClosed,
 * which painting sets, drawing counts down and gameMoving reads to keep the frames coming.
 */
#include "effects/paint/PaintEffect.h"

#include <algorithm>
#include <cmath>

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveObject.h"

namespace effects {

PaintEffect::PaintEffect() : SceneGameScreen("Paint") {}
// Defined here and not in the header, where ofxInteractiveObject is only declared: the unique_ptr
// members need the complete type to delete it.
PaintEffect::~PaintEffect() = default;

// The result is not null even for an empty path, which is why the buttons are used without a check
// once the settings are loaded.
std::unique_ptr<ofxInteractiveObject> PaintEffect::loadObject(const std::string& path) {
  auto object = std::make_unique<ofxInteractiveObject>(path, nullptr);
  object->loadResource();
  object->createResource();
  return object;
}

void PaintEffect::loadSettings(std::string path) {
  ofxXmlSettings xml;
  xml.loadFile(path);
  nativeWidth = settingInt(xml, "native_width", 0, 0, kMaxNativeSide);
  nativeHeight = settingInt(xml, "native_height", 0, 0, kMaxNativeSide);
  useNativeSize(static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));

  pictures.clear();
  for (int i = 0, n = xml.getNumTags("image"); i < n; ++i) {
    // Inside the pushed tag, "top" and "bottom" are read from this image. The pop restores the top
    // level, which the next push and the later settings need.
    xml.pushTag("image", i);
    pictures.push_back(
        std::make_unique<PaintPicture>(xml.getValue("top", std::string()), xml.getValue("bottom", std::string())));
    xml.popTag();
  }
  // Shuffled before the first show, so the picture decoded at index 0 is also the current one.
  ofShuffle(pictures.begin(), pictures.end());
  current = 0;
  if (!pictures.empty()) pictures[current]->show();

  const std::string maskPath = xml.getValue("mask_path", std::string());
  changeTime = settingInt(xml, "change_time", 0);
  revealPercent = settingInt(xml, "reveal_percent", 0, -kMaxPercent, kMaxPercent);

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

  // Makes the next updateGame play the entrance and copy the current top image into the mask,
  // after a reload as well.
  started = false;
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

void PaintEffect::updateGame() {
  if (!mask) return;
  if (!started) {
    ofSendMessage("show_pause");
    // Handed over at the first update, so a tracker attached after loadSettings still reaches the
    // mask.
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
    // Positions are set before the end is tested, so the last values of the animations are applied
    // too.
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

// Integer division drops the remainder, so native points with the same quotients paint the same
// disc. The radius is already in mask pixels and is not divided.
void PaintEffect::paintDisc(int nativeX, int nativeY) {
  const int scale = ofxBlurMask::kMaskScale;
  ofDrawCircle(static_cast<float>(nativeX / scale), static_cast<float>(nativeY / scale),
               static_cast<float>(kStrokeRadius));
}

// Each held finger paints; the mouse only while no finger is down.
void PaintEffect::updateInteraction() {
  if (!mask) return;
  const std::vector<tesmira::ScreenPointer>& held = heldPointers();
  const bool anyTouch =
      std::any_of(held.begin(), held.end(), [](const tesmira::ScreenPointer& p) { return p.isTouch(); });
  if (held.empty()) return;
  ofPushStyle();
  // Without blending the white replaces what the mask holds instead of mixing with it.
  ofDisableAlphaBlending();
  ofSetColor(255);
  ofFill();
  // Starts again from the full count at each update with something held, so the countdown really
  // begins after the lift.
  framesUntilClosed = framesToClose();
  mask->beginMask();
  for (const tesmira::ScreenPointer& p : held) {
    // With two fingers and the mouse down anyTouch is true and only the fingers match; with the
    // mouse alone both sides are false and it paints.
    if (p.isTouch() == anyTouch) paintDisc(p.x(), p.y());
  }
  mask->endMask();
  ofPopStyle();
}

void PaintEffect::step(int direction, ofxInteractiveObject* button) {
  const auto count = static_cast<unsigned>(pictures.size());
  if (count >= 2) {
    // Hidden before the next one is shown, so two pictures never hold their images at once.
    pictures[current]->hide();
    // count is added before the subtraction because the index is unsigned: with 3 pictures, back
    // from 0 gives (0 + 3 - 1) % 3 = 2, while 0 - 1 would wrap to a huge number.
    current = direction > 0 ? (current + 1) % count : (current + count - 1) % count;
    pictures[current]->show();
    drawSourcePicture();
    clearMask();
    requestDraw();
  }
  clickAnimation.play();
  pressedButton = button;
  if (clickSound) clickSound->play();
}

// A button acts for a tap made on it, pressed there and lifted there: a rub
// lifted on a button steps to no other picture, which would hide all that
// was uncovered.
void PaintEffect::onRelease(const tesmira::ScreenPointer& pointer) {
  if (!mask || !buttonsShown || pressedButton != nullptr) return;
  const float fx = static_cast<float>(pointer.x()), fy = static_cast<float>(pointer.y());
  const float px = std::trunc(pointer.pressedAt.x), py = std::trunc(pointer.pressedAt.y);
  if (nextButton->hitTest(fx, fy) && nextButton->hitTest(px, py)) step(+1, nextButton.get());
  if (prevButton->hitTest(fx, fy) && prevButton->hitTest(px, py)) step(-1, prevButton.get());
}

bool PaintEffect::gameMoving() const {
  return framesUntilClosed > 0 || !heldPointers().empty() || !buttonsShown || pressedButton != nullptr;
}

std::string PaintEffect::restingState() const {
  // The buttons are left out here; controlsMoving answers for them.
  return framesUntilClosed > 0 || !heldPointers().empty() ? std::string() : "picture";
}

// The mask loses `decay` of its brightness in each drawn frame, so a full
// stroke is black after 1 / decay frames; with no decay it never changes.
int PaintEffect::framesToClose() const {
  const float decay = mask ? mask->getSettings().decay : 0.0f;
  if (!(decay > 0)) return 1;
  // A decay of 0.25 gives 4 + 2 = 6 frames. The upper limit keeps the cast within int when the
  // decay is tiny.
  return static_cast<int>(std::min(1.0f / decay, 100000.0f)) + 2;
}

void PaintEffect::drawGame() {
  if (!mask) return;
  // Counted here and not in an update, because the mask fades per drawn frame.
  if (framesUntilClosed > 0) --framesUntilClosed;
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  mask->render(false);
  ofEnableAlphaBlending();
  ofSetColor(255);
  if (current < pictures.size() && pictures[current]->bottom.isAllocated()) {
    pictures[current]->bottom.draw(0, 0, w, h);
  }
  // Over the bottom image and under the buttons, which therefore stay visible whatever is
  // uncovered.
  mask->draw();
  ofDisableAlphaBlending();
  prevButton->draw();
  nextButton->draw();
}

}  // namespace effects
