#include "effects/fish/FishEffect.h"

#include <algorithm>
#include <iostream>

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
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
  flock->updateWithPoints(tracker != nullptr ? &touches : nullptr, mousePoint);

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
  water->updateInteraction();
  water->update();
}

void FishEffect::drawLoading() {
  if (loadPicture.isAllocated()) {
    loadPicture.draw(0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
  }
}

void FishEffect::drawGame() {
  water->beginColorMap();
  ofClear(0, 0, 0, 255);
  ofSetColor(255);
  if (background.isAllocated()) {
    background.draw(0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
  }
  ofPushMatrix();
  ofTranslate(static_cast<float>(nativeWidth / 8), static_cast<float>(nativeHeight / 8), 0);
  if (flock) flock->draw();
  ofPopMatrix();
  water->endColorMap();
  ofClear(0, 0, 0, 255);
  water->render(true);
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

void FishEffect::onRelease(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) touchSeen = false;
}

}  // namespace effects
