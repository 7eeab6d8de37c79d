#include "scene/ofxInteractive.h"

#include <chrono>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofAppRunner.h"
#include "ofFileUtils.h"
#include "ofGraphics.h"
#include "ofxXmlSettings.h"
#include "scene/ResourceArchive.h"
#include "scene/SceneXmlSource.h"
#include "scene/ofxBlurShader.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace {

// Every scene object alive, for loadingCount(). Never destroyed: scenes that
// are statics of their own (a test's shared scene) go at exit in an order of
// their own, and each takes itself out of the set then.
std::mutex liveScenesMutex;
std::set<const ofxInteractive*>& liveScenes() {
  static auto* scenes = new std::set<const ofxInteractive*>();
  return *scenes;
}

}  // namespace

ofxInteractive::ofxInteractive() : archive(new ResourceArchive()) {
  std::lock_guard<std::mutex> lock(liveScenesMutex);
  liveScenes().insert(this);
}

int ofxInteractive::loadingCount() {
  std::lock_guard<std::mutex> lock(liveScenesMutex);
  int loading = 0;
  for (const ofxInteractive* scene : liveScenes()) loading += scene->valid && !scene->loaded;
  return loading;
}

ofxInteractive::~ofxInteractive() {
  {
    std::lock_guard<std::mutex> lock(liveScenesMutex);
    liveScenes().erase(this);
  }
  waitForThread();
  deleteLayers();
  blur.reset();
  archive.reset();  // the loader thread has written a cache it was creating
}

std::string ofxInteractive::cacheNameFor(const std::string& scenePath) {
  size_t dot = scenePath.rfind('.');
  return (dot == std::string::npos ? scenePath : scenePath.substr(0, dot)) + ".zip";
}

void ofxInteractive::load(const std::string& scenePath) {
  // A scene loaded again must not let the previous loader thread go on with
  // layers that are about to be deleted, nor reuse an archive whose state
  // (open, being created, written) belongs to the previous load.
  waitForThread();
  archive.reset(new ResourceArchive());
  path = scenePath;
  loaded = false;
  drawnLoaded = false;
  cacheCreated = false;
  objectTotal = 0;
  objectsLoaded = 0;
  progress = LoadingProgress();
  barPlaced = false;

  std::string cacheName = cacheNameFor(scenePath);
  ResourceArchive* passedOn = nullptr;
  if (ofFile::doesFileExist(cacheName)) {
    if (archive->openArchive(ofToDataPath(cacheName), false)) passedOn = archive.get();
  } else {
    archive->setCreating(true);
    if (archive->createArchive(ofToDataPath(cacheName))) {
      cacheCreated = true;
      passedOn = archive.get();
    } else {
      std::cout << "NO CREATE ARCHIVE!" << std::endl;
    }
  }
  ofxXmlSettings xml;
  loadSceneXml(xml, scenePath, passedOn);

  xml.pushTag("ofxInteractive");
  deleteLayers();
  valid = xml.pushTag("layers");
  for (int i = 0; i < xml.getNumTags("layer"); ++i) {
    layers.push_back(new ofxInteractiveLayer(xml.getValue("layer", std::string(), i), passedOn));
  }
  layerCount = static_cast<int>(layers.size());
  xml.popTag();
  nativeWidth = xml.getAttribute("native_resolution", "w", 1024);
  nativeHeight = xml.getAttribute("native_resolution", "h", 768);
  position.set(static_cast<float>(xml.getAttribute("currentPos", "x", 0.0)),
               static_cast<float>(xml.getAttribute("currentPos", "y", 0.0)),
               static_cast<float>(xml.getAttribute("currentPos", "z", 0.0)));
  xml.popTag();

  screenWidth = ofGetScreenWidth();
  screenHeight = ofGetScreenHeight();
  frame = scene::FittedFrame(static_cast<float>(nativeWidth), static_cast<float>(nativeHeight),
                             static_cast<float>(screenWidth), static_cast<float>(screenHeight));

  blurStartLayer = -1;
  blurEndLayer = -1;
  // Its two native-size buffers are made when a frame first blurs: most
  // scenes never do, and each buffer of a 1920 x 1080 scene takes 8 MB.
  blur.reset(new ofxBlurShader());

  nextLayer = 0;
  if (!valid) {
    // Nothing will ever be updated: whoever waits for this scene goes on.
    loaded = true;
    ofLogError("ofxInteractive") << "scene not loaded: " << scenePath;
  }
  startThread();
}

void ofxInteractive::threadedFunction() {
  ofSetCurrentThreadPriorityLowest();
  for (ofxInteractiveLayer* layer : layers) layer->loadResources();
  // Every file the scene reads is queued by now (the XML files in load(),
  // the resources just above): the cache is written here, off the main
  // thread, while the main thread still creates the objects read last.
  if (cacheCreated) archive->finalizeArchive();
}

void ofxInteractive::update() {
  if (!valid) return;
  if (loaded) {
    for (ofxInteractiveLayer* layer : layers) layer->update();
  } else {
    createResources();
    objectTotal = 0;
    objectsLoaded = 0;
    for (ofxInteractiveLayer* layer : layers) {
      for (ofxInteractiveObject* object : layer->getObjects()) {
        ++objectTotal;
        if (object->isLoaded()) ++objectsLoaded;
      }
    }
    if (loadingScreen == nullptr) loaded = objectsLoaded == objectTotal;
  }
  if (loaded && cacheCreated) {
    // The loader thread writes the cache once it has read every file; a
    // scene counts as loaded with its cache on disk. By the time the last
    // object is created the writing has mostly or wholly been done.
    waitForThread();
    cacheCreated = false;
  }
}

void ofxInteractive::createResources() {
  const ofLoopClock& clock = ofLoopClock::get();
  const uint64_t start = clock.getElapsedNanos();
  while (nextLayer < layers.size()) {
    ofxInteractiveLayer* layer = layers[nextLayer];
    const unsigned before = layer->getNextObject();
    if (layer->createNextResource()) {
      ++nextLayer;
      continue;
    }
    // Its files not read yet: the loader thread is behind, the next update
    // tries again.
    if (layer->getNextObject() == before) break;
    if (clock.getElapsedNanos() - start >= kCreateMillisPerUpdate * 1000000) break;
  }
}

bool ofxInteractive::updateLoadingScreen() {
  float fraction = objectTotal > 0 ? static_cast<float>(objectsLoaded) / static_cast<float>(objectTotal) : 1.0f;
  bool finished = progress.step(fraction, ofGetElapsedTimef());
  if (loadingScreen != nullptr) {
    // A loading screen without its bar still counts; it only shows nothing moving.
    ofxInteractiveObject* bar = loadingScreen->getObject("load", "progress");
    ofxInteractiveObject* right = loadingScreen->getObject("load", "right");
    // The first step places both where they start, at once: eased there
    // from their places in the file (the bar whole), the first frames would
    // show the bar reaching out past its knob.
    const bool jump = !barPlaced;
    barPlaced = true;
    if (bar != nullptr) {
      bar->setPivotAlignment(0, 1);
      bar->setTargetScale(ofVec3f(progress.value, 1, 1), jump);
      if (right != nullptr) {
        ofVec3f base = right->getBasePosition();
        right->setTargetPosition(ofVec3f(progress.value * bar->getSize().x + base.x, base.y, base.z), jump);
      }
    }
    loadingScreen->update();
  }
  if (finished) loaded = true;
  return finished;
}

void ofxInteractive::drawLoadingScreen() {
  if (loadingScreen != nullptr) loadingScreen->draw();
}

bool ofxInteractive::isAtRest() const {
  if (!valid) return true;
  if (!loaded || !drawnLoaded) return false;
  if (!(drawnBlur == DrawnBlur{blurStartLayer, blurEndLayer, blurIterations, blurAmount})) return false;
  for (const ofxInteractiveLayer* layer : layers) {
    if (layer->changedSinceDrawn()) return false;
  }
  return true;
}

bool ofxInteractive::changedByAPixel() const {
  if (!valid) return false;
  if (!loaded || !drawnLoaded) return true;
  if (!(drawnBlur == DrawnBlur{blurStartLayer, blurEndLayer, blurIterations, blurAmount})) return true;
  for (const ofxInteractiveLayer* layer : layers) {
    if (layer->changedByAPixel()) return true;
  }
  return false;
}

bool ofxInteractive::changedBounds(ofRectangle& bounds) const {
  bounds = scene::emptyBox();
  if (!valid) return true;
  if (!loaded || !drawnLoaded || !drawnPlain || position.z != 0) return false;
  if (!(drawnBlur == DrawnBlur{blurStartLayer, blurEndLayer, blurIterations, blurAmount})) return false;
  const bool blurring = blur && blurStartLayer >= 0 && blurStartLayer <= blurEndLayer && blurEndLayer < layerCount;
  for (int i = 0; i < layerCount; ++i) {
    ofRectangle layerBounds;
    if (!layers[i]->changedBounds(layerBounds)) return false;
    if (scene::isEmptyBox(layerBounds)) continue;
    if (blurring && i >= blurStartLayer && i <= blurEndLayer) return false;
    bounds = scene::uniteBoxes(bounds, layerBounds);
  }
  bounds = scene::growBox(bounds, kEdgeMargin);
  bounds.x += position.x;
  bounds.y += position.y;
  return true;
}

void ofxInteractive::draw() {
  draw([](ofxInteractiveLayer& layer) { layer.draw(); });
  drawnPlain = true;
}

void ofxInteractive::draw(const std::function<void(ofxInteractiveLayer&)>& drawLayer) {
  if (!valid || !loaded) return;
  drawnLoaded = true;
  drawnPlain = false;
  drawnBlur = DrawnBlur{blurStartLayer, blurEndLayer, blurIterations, blurAmount};
  // A blur range that does not close inside the layer list would leave the
  // drawing redirected into the blur's buffer.
  bool blurring = blur && blurStartLayer >= 0 && blurStartLayer <= blurEndLayer && blurEndLayer < layerCount;
  if (blurring && !blur->isAllocated()) blur->setup(static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
  ofPushMatrix();
  ofTranslate(position.x, position.y, position.z);
  for (int i = 0; i < layerCount; ++i) {
    if (blurring && i == blurStartLayer) {
      blur->begin(blurAmount, blurIterations);
      // Each frame blurs this frame's layers only: left over from the last
      // frame, the blurred picture would be blurred again and smear.
      ofClear(0, 0, 0, 0);
    }
    drawLayer(*layers[i]);
    if (blurring && i == blurEndLayer) {
      blur->end();
      // Over the layers below it, not in place of them.
      ofEnableAlphaBlending();
      ofSetColor(255);
      blur->draw(0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight));
      ofDisableAlphaBlending();
    }
  }
  ofPopMatrix();
}

void ofxInteractive::updateUntilLoaded() {
  update();
  while (!loaded) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    update();
  }
}

ofxInteractiveLayer* ofxInteractive::findLayer(const std::string& name) const {
  return scene::findByName(layers, name);
}

ofxInteractiveLayer* ofxInteractive::getLayer(const std::string& name) const {
  ofxInteractiveLayer* layer = findLayer(name);
  if (layer == nullptr && missingNames.firstReport(name)) {
    ofLogWarning("ofxInteractive") << "no layer \"" << name << "\" in scene " << path;
  }
  return layer;
}

ofxInteractiveObject* ofxInteractive::getObject(const std::string& layerName, const std::string& objectName) const {
  return scene::getObject(getLayer(layerName), objectName);
}

ofxInteractiveObject* ofxInteractive::findObject(const std::string& layerName, const std::string& objectName) const {
  return scene::findObject(findLayer(layerName), objectName);
}

void ofxInteractive::resize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
  frame.fitInto(static_cast<float>(width), static_cast<float>(height));
}

void ofxInteractive::setSoundEnabled(bool enabled) {
  for (ofxInteractiveLayer* layer : layers) {
    for (ofxInteractiveObject* object : layer->getObjects()) object->setVolumeFactor(enabled ? 1.0f : 0.0f);
  }
}

void ofxInteractive::clearLayers() {
  waitForThread();
  deleteLayers();
}

void ofxInteractive::deleteLayers() {
  for (ofxInteractiveLayer* layer : layers) delete layer;
  layers.clear();
  layerCount = 0;
  nextLayer = 0;
}
