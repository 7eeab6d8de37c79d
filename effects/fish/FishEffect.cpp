#include "effects/fish/FishEffect.h"

#include <iostream>

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

int randomInterval(int from, int to) {
  return static_cast<int>(ofRandom(static_cast<float>(from), static_cast<float>(to)));
}

}  // namespace

FishEffect::FishEffect() = default;
FishEffect::~FishEffect() = default;

void FishEffect::loadSettings(std::string path) {
  ofxXmlSettings xml;
  xml.loadFile(path);
  nativeWidth = xml.getValue("native_width", 0);
  nativeHeight = xml.getValue("native_height", 0);
  if (nativeWidth > 0 && nativeHeight > 0) frameBuffer.allocate(nativeWidth, nativeHeight, GL_RGBA);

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

  frame = scene::FittedFrame(static_cast<float>(nativeWidth), static_cast<float>(nativeHeight),
                             static_cast<float>(ofGetScreenWidth()), static_cast<float>(ofGetScreenHeight()));

  backgroundSound.load("Fish\\background_sound.mp3", false);
  backgroundSound.setVolume(0.15f);
  waterSounds.clear();
  waterSounds.resize(2);
  waterSounds[0].load("Fish\\water1_sound.mp3");
  waterSounds[1].load("Fish\\water2_sound.mp3");

  touchSeen = false;
  backgroundSoundPending = true;
}

void FishEffect::toNative(int& x, int& y) const {
  const ofVec2f p = frame.mapToFrame(x, y);
  x = static_cast<int>(p.x);
  y = static_cast<int>(p.y);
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

void FishEffect::impulse(int x, int y) {
  if (!water) return;
  water->addImpulse(x, y, 2);
  ++impulseCount;
  lastImpulse = ofVec2f(static_cast<float>(x), static_cast<float>(y));
}

void FishEffect::update() {
  if (!water) return;
  if (framesSeen < 2) {
    ++framesSeen;
    if (framesSeen == 2) {
      flock = std::make_unique<BoidFlock>();
      flock->setup(fishPath, nativeWidth * 3 / 4, nativeHeight * 3 / 4);
      if (tracker != nullptr) water->setTracker(tracker);
      ofSendMessage("show_pause");
    }
    return;
  }
  if (backgroundSoundPending) {
    backgroundSoundPending = false;
    backgroundSound.setLoop(true);
    backgroundSound.play();
  }
  const bool wasIdle = idle;
  idle = true;
  std::optional<ofVec2f> mousePoint;
  if (ofGetMousePressed()) {
    idle = false;
    int x = ofGetMouseX(), y = ofGetMouseY();
    toNative(x, y);
    mousePoint = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  }
  if (tracker != nullptr && !tracker->getBlobs().empty()) {
    idle = false;
    touchSeen = true;
  }
  flock->update(tracker, mousePoint);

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
      impulse(cx, cy);
      lastImpulseTime = now;
      idleInterval = randomInterval(7000, 12000);
      playWaterSound();
    }
  }
  water->updateInteraction();
  water->update();
}

void FishEffect::draw() {
  if (!water || !frameBuffer.isAllocated()) return;
  const float w = static_cast<float>(nativeWidth), h = static_cast<float>(nativeHeight);
  ofPushStyle();
  ofSetColor(255);
  frameBuffer.begin();
  if (framesSeen < 2) {
    ofClear(0, 0, 0, 255);
    if (loadPicture.isAllocated()) loadPicture.draw(0, 0, w, h);
  } else {
    water->beginColorMap();
    ofClear(0, 0, 0, 255);
    ofSetColor(255);
    if (background.isAllocated()) background.draw(0, 0, w, h);
    ofPushMatrix();
    ofTranslate(static_cast<float>(nativeWidth / 8), static_cast<float>(nativeHeight / 8), 0);
    if (flock) flock->draw();
    ofPopMatrix();
    water->endColorMap();
    ofClear(0, 0, 0, 255);
    water->render(true);
  }
  frameBuffer.end();
  ofSetColor(255);
  const ofRectangle& r = frame.getFitted();
  frameBuffer.draw(r.x, r.y, r.width, r.height);
  ofPopStyle();
}

void FishEffect::blobAdded(ofxCvBlob& blob) {
  (void)blob;
  std::cout << "add " << ofGetFrameNum() << std::endl;
  playWaterSound();
}

void FishEffect::mousePressed(int x, int y, int button) {
  (void)button;
  if (touchSeen) return;
  playWaterSound();
  toNative(x, y);
  impulse(x, y);
}

void FishEffect::mouseDragged(int x, int y, int button) {
  (void)button;
  toNative(x, y);
  impulse(x, y);
}

void FishEffect::mouseReleased(int x, int y, int button) {
  (void)x, (void)y, (void)button;
  touchSeen = false;
}

}  // namespace effects
