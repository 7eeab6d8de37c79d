#include "effects/fish/FishEffect.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "effects/SettingsNumbers.h"
#include "scene/SceneBounds.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

int randomInterval(int from, int to) {
  return static_cast<int>(ofRandom(static_cast<float>(from), static_cast<float>(to)));
}

// Each part drawn costs a pass of its own (clear, render, copy), dearer than
// a few thousand pixels more: boxes whose common box adds at most this many
// pixels to theirs are drawn as that one box.
constexpr float kPartSlack = 40000.0f;

}  // namespace

FishEffect::FishEffect() : SceneGameScreen("Fish") {}
FishEffect::~FishEffect() = default;

void FishEffect::loadSettings(std::string path) {
  ofxXmlSettings xml;
  xml.loadFile(path);
  nativeWidth = settingInt(xml, "native_width", 0);
  nativeHeight = settingInt(xml, "native_height", 0);
  useNativeSize(static_cast<float>(std::max(nativeWidth, 0)), static_cast<float>(std::max(nativeHeight, 0)));

  background.loadImage(xml.getValue("background", std::string()));
  loadPicture.loadImage(xml.getValue("load", std::string()));
  fishPath = xml.getValue("fish_path", std::string());
  const std::string waterPath = xml.getValue("water_path", std::string());

  water = std::make_unique<ofxWaterSimulation>();
  water->setup(waterPath, nativeWidth, nativeHeight);
  water->setStillOffset(kWaterStillOffset);
  colorMapHoldsBackground = false;
  backgroundPicture = ofFbo();
  fishBoxes.clear();

  ofSetFrameRate(90);

  lastImpulseTime = ofGetElapsedTimeMillis();
  idleInterval = randomInterval(3000, 7000);
  idle = true;
  framesSeen = 0;

  backgroundSound.load("Fish\\background_sound.mp3", false);
  backgroundSound.setVolume(0.15f);
  waterSounds.clear();
  waterSounds.resize(2);
  waterSounds[0].load("Fish\\water1_sound.mp3");
  waterSounds[1].load("Fish\\water2_sound.mp3");

  touchSeen = false;
  backgroundSoundPending = true;
}

void FishEffect::playWaterSound() {
  const int chosen = waterSoundFor(ofRandom(0, 1));
  if (static_cast<std::size_t>(chosen) >= waterSounds.size()) return;
  ofSoundPlayer& sound = waterSounds[static_cast<std::size_t>(chosen)];
  if (!sound.isPlaying()) {
    sound.play();
    ++waterSoundStarts[chosen];
  }
}

void FishEffect::impulse(int x, int y, bool told) {
  if (!water) return;
  water->addImpulse(x, y, 2);
  ++impulseCount;
  lastImpulse = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  if (told) ofLogNotice("Fish") << "ripple at " << x << ", " << y;
}

// The load picture shows for the first frame; the flock (the slow part)
// loads in the second update.
bool FishEffect::finishLoading() {
  if (!water) return false;
  ++framesSeen;
  if (framesSeen < 2) return false;
  flock = std::make_unique<BoidFlock>();
  flock->setup(fishPath, nativeWidth * 3 / 4, nativeHeight * 3 / 4);
  if (tracker != nullptr) water->setTracker(tracker);
  // The first update of the game runs one step.
  stepsDone = stepsDueAt(ofLoopClock::get().getElapsedNanos());
  if (stepsDone > 0) --stepsDone;
  ofSendMessage("show_pause");
  return true;
}

void FishEffect::updateGame() {
  if (backgroundSoundPending) {
    backgroundSoundPending = false;
    backgroundSound.setLoop(true);
    backgroundSound.play();
  }
  const bool wasIdle = idle;
  std::vector<ofVec2f> touches;
  std::optional<ofVec2f> mousePoint;
  for (const tesmira::ScreenPointer& p : heldPointers()) {
    if (p.isTouch()) {
      touches.push_back(p.position);
    } else if (!mousePoint) {
      mousePoint = ofVec2f(static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
  }
  idle = touches.empty() && !mousePoint;
  if (!touches.empty()) touchSeen = true;
  const uint64_t due = stepsDueAt(ofLoopClock::get().getElapsedNanos());
  const int steps = due > stepsDone ? static_cast<int>(std::min<uint64_t>(due - stepsDone, kMostStepsPerUpdate)) : 0;
  stepsDone = std::max(stepsDone, due);
  stepsRun += static_cast<uint64_t>(steps);
  for (int i = 0; i < steps; ++i) flock->updateWithPoints(tracker != nullptr ? &touches : nullptr, mousePoint);

  if (idle) {
    const uint64_t now = ofGetElapsedTimeMillis();
    if (!wasIdle) {
      lastImpulseTime = now;
      idleInterval = randomInterval(5000, 10000);
    }
    if (now - lastImpulseTime >= static_cast<uint64_t>(idleInterval)) {
      float sumX = 0, sumY = 0;
      for (const Boid& boid : flock->boids) {
        sumX += boid.location.x + static_cast<float>(nativeWidth / 8);
        sumY += boid.location.y + static_cast<float>(nativeHeight / 8);
      }
      const auto n = static_cast<float>(flock->boids.size());
      const int cx = flock->boids.empty() ? 0 : static_cast<int>(sumX / n);
      const int cy = flock->boids.empty() ? 0 : static_cast<int>(sumY / n);
      impulse(cx, cy, true);
      lastImpulseTime = now;
      idleInterval = randomInterval(7000, 12000);
      playWaterSound();
    }
  }
  // Still water with no finger in it stays still.
  for (int i = 0; i < steps && (!touches.empty() || water->hasWaves()); ++i) {
    water->updateInteraction();
    water->update();
  }
  // Whether the waves still move anything is asked only when a picture
  // falls due: each question is a pass over the grid of its own, and the
  // steps between two pictures show nowhere. Water too flat to move the
  // picture by kWaterStillOffset anywhere shows the colour map as calm water
  // does: it settles, and its steps stop.
  if (steps > 0 && !holdsPicture() && water->keepWaves()) water->settleIfStill();
}

bool FishEffect::changedPartsInGame(std::vector<ofRectangle>& native) const {
  if (!water || !water->isReady() || !colorMapHoldsBackground) return false;
  if (!water->hasWaves()) {
    if (!drawnCalm) return false;
    native = fishBoxes;
    for (const ofRectangle& box : coveredBoxes()) native.push_back(box);
    scene::joinNearBoxes(native, kPartSlack);
    return true;
  }
  // Waves: where the water moved, and where the fish were and are as far
  // around as the water may carry their picture.
  if (!water->movedSinceRendered(native)) return false;
  const float reach = water->displacementReach();
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  auto around = [&](const ofRectangle& box) {
    const float x0 = std::max(0.0f, box.x - reach), y0 = std::max(0.0f, box.y - reach);
    const float x1 = std::min(w, box.getRight() + reach), y1 = std::min(h, box.getBottom() + reach);
    if (x1 > x0 && y1 > y0) native.emplace_back(x0, y0, x1 - x0, y1 - y0);
  };
  for (const ofRectangle& box : fishBoxes) around(box);
  for (const ofRectangle& box : coveredBoxes()) around(box);
  scene::joinNearBoxes(native, kPartSlack);
  return true;
}

uint64_t FishEffect::stepsDueAt(uint64_t nanos) {
  constexpr uint64_t kSecond = 1000000000;
  return (nanos * kStepRate + kSecond / 2) / kSecond;
}

int FishEffect::pictureRate() const { return water && water->hasWaves() ? kWavePondFrameRate : kPondFrameRate; }

uint64_t FishEffect::pondFrameNow(int rate) {
  return ofGetElapsedTimeMillis() / static_cast<uint64_t>(1000 / std::max(1, rate));
}

// Both ways drawGame shows the water replace every pixel they reach: the
// colour map copied, or the water rendered over the frame without blending.
bool FishEffect::gameCoversFrame() const { return water && water->canRender(); }

bool FishEffect::holdsPicture() const { return pondFrameNow(drawnPictureRate) == drawnPondFrame; }

uint64_t FishEffect::heldPictureWaitMillis() const {
  const uint64_t frame = static_cast<uint64_t>(1000 / std::max(1, drawnPictureRate));
  return frame - ofGetElapsedTimeMillis() % frame;
}

void FishEffect::drawLoading() {
  if (loadPicture.isAllocated()) {
    loadPicture.draw(0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
  }
}

void FishEffect::drawGame() {
  drawnPictureRate = pictureRate();
  drawnPondFrame = pondFrameNow(drawnPictureRate);
  // A frame drawn in parts (each clipped) brings the colour map up to date
  // once, unclipped.
  if (!drawingPart() || colorMapFrame != ofGetFrameNum()) {
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    if (clipped) glDisable(GL_SCISSOR_TEST);
    drawColorMap();
    water->markRendered();
    if (clipped) glEnable(GL_SCISSOR_TEST);
    colorMapFrame = ofGetFrameNum();
  }
  drawnCalm = !water->hasWaves();
  // The colour map is opaque everywhere (cleared opaque or covered by an
  // opaque background): blending would change nothing.
  ofPushStyle();
  ofDisableAlphaBlending();
  if ((drawnCalm || water->showsColorMap()) && calmCopied) {
    // Settled water (every height 0) neither moves nor lights the picture,
    // nor does water too flat to move it by kWaterStillOffset: its render
    // shows the colour map as it is, which a copy of its pixels gives for a
    // fraction of the render's cost.
    ofSetColor(255);
    water->getColorMap().drawCopied(0, 0);
  } else {
    water->renderOver(true);
  }
  ofPopStyle();
}

void FishEffect::drawColorMap() {
  water->beginColorMap();
  ofSetColor(255);
  drawBackground();
  ofPushMatrix();
  ofTranslate(static_cast<float>(nativeWidth / 8), static_cast<float>(nativeHeight / 8), 0);
  if (flock) flock->draw();
  ofPopMatrix();
  fishBoxes = coveredBoxes();
  scene::joinNearBoxes(fishBoxes, kPartSlack);
  water->endColorMap();
}

void FishEffect::drawBackground() {
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  ofPushStyle();
  // Without its own buffer the colour map is the screen's frame, cleared each frame.
  if (!background.isAllocated() || background.getImageType() == OF_IMAGE_COLOR_ALPHA || !water->isReady()) {
    colorMapHoldsBackground = false;
    ofClear(0, 0, 0, 255);
    if (background.isAllocated()) background.draw(0, 0, w, h);
    ofPopStyle();
    return;
  }
  ofDisableAlphaBlending();
  if (!colorMapHoldsBackground) {
    const ofFbo& colorMap = water->getColorMap();
    backgroundPicture.allocate(static_cast<int>(colorMap.getWidth()), static_cast<int>(colorMap.getHeight()),
                               colorMap.getSettings().internalformat);
    backgroundPicture.begin();
    background.draw(0, 0, w, h);
    backgroundPicture.end();
    backgroundPicture.drawCopied(0, 0);
    colorMapHoldsBackground = true;
  } else if (!fishBoxes.empty()) {
    // The whole picture copied again, cut to each box: a copy of its pixels
    // costs a fraction of drawing it. The colour map's rows run with y.
    const GLboolean scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorWas[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, scissorWas);
    glEnable(GL_SCISSOR_TEST);
    for (const ofRectangle& box : fishBoxes) {
      glScissor(static_cast<GLint>(box.x), static_cast<GLint>(box.y), static_cast<GLsizei>(box.width),
                static_cast<GLsizei>(box.height));
      backgroundPicture.drawCopied(0, 0);
    }
    glScissor(scissorWas[0], scissorWas[1], scissorWas[2], scissorWas[3]);
    if (!scissorWasOn) glDisable(GL_SCISSOR_TEST);
  }
  ofPopStyle();
}

// Each fish is a sprite turned about its centre: it stays inside the circle
// through its corners. Boxes are whole pixels, two more on every side, cut to
// the frame.
std::vector<ofRectangle> FishEffect::coveredBoxes() const {
  std::vector<ofRectangle> boxes;
  if (!flock) return boxes;
  const float left = static_cast<float>(nativeWidth / 8), top = static_cast<float>(nativeHeight / 8);
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  for (std::size_t i = 0; i < flock->boids.size() && i < flock->sprites.size(); ++i) {
    const ifxAnimatedPng& sprite = *flock->sprites[i];
    const float sx = std::fabs(sprite.getScaleX()) * static_cast<float>(sprite.frameWidth);
    const float sy = std::fabs(sprite.getScaleY()) * static_cast<float>(sprite.frameHeight);
    const float r = 0.5f * std::sqrt(sx * sx + sy * sy) + 2.0f;
    const ofVec2f c = flock->boids[i].location + ofVec2f(left, top);
    const float x0 = std::max(0.0f, std::floor(c.x - r)), y0 = std::max(0.0f, std::floor(c.y - r));
    const float x1 = std::min(w, std::ceil(c.x + r)), y1 = std::min(h, std::ceil(c.y + r));
    if (x1 > x0 && y1 > y0) boxes.emplace_back(x0, y0, x1 - x0, y1 - y0);
  }
  return boxes;
}

void FishEffect::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    std::cout << "add " << ofGetFrameNum() << std::endl;
    playWaterSound();
    return;
  }
  if (touchSeen) return;
  playWaterSound();
  impulse(pointer.x(), pointer.y(), true);
}

// Finger drags make waves through the water's own touch shapes.
void FishEffect::onDrag(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) impulse(pointer.x(), pointer.y(), false);
}

// The mouse release the window system makes of a finger's lift is dropped
// as a double of it: the lift of the last finger ends the touch as that
// release would have.
void FishEffect::onRelease(const tesmira::ScreenPointer& pointer) {
  const auto isTouch = [](const tesmira::ScreenPointer& p) { return p.isTouch(); };
  if (!pointer.isTouch() || std::none_of(heldPointers().begin(), heldPointers().end(), isTouch)) touchSeen = false;
}

}  // namespace effects
