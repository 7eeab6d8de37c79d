#include "effects/boids/ifxAnimatedPng.h"

#include <Poco/Zip/ZipArchive.h>

#include <algorithm>
#include <cmath>

#include "ofDirectory.h"
#include "ofFile.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofVideoPlayer.h"
#include "scene/ResourceArchive.h"

namespace effects {

namespace {

const char* typeName(int channels) {
  switch (channels) {
    case 1:
      return "OF_IMAGE_GRAYSCALE";
    case 4:
      return "OF_IMAGE_COLOR_ALPHA";
    case 3:
      return "OF_IMAGE_COLOR";
    default:
      return "OF_IMAGE_UNDEFINED";
  }
}

int glFormatFor(int channels) {
  if (channels == 4) return GL_RGBA;
  if (channels == 1) return GL_LUMINANCE;
  return GL_RGB;
}

// Whether an existing cache holds at least one entry.
// The archive lists the folders of its files too ("Fish/", "Fish/fish1/"):
// they are no frames, and an archive of folders alone is as good as empty.
bool hasEntries(ResourceArchive& archive) {
  const Poco::Zip::ZipArchive* directory = archive.getZipDirectory();
  if (directory == nullptr) return false;
  for (auto it = directory->headerBegin(); it != directory->headerEnd(); ++it) {
    if (!it->second.isDirectory()) return true;
  }
  return false;
}

}  // namespace

ifxAnimatedPng::~ifxAnimatedPng() { clear(); }

std::string ifxAnimatedPng::archiveName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  return (dot == std::string::npos ? path : path.substr(0, dot)) + ".zip";
}

void ifxAnimatedPng::setSpeed(float speed) {
  speedFactor = std::pow(2.0f, speed);
  frameStep = speedFactor * 30.0f / static_cast<float>(fps);
}

void ifxAnimatedPng::setBlendMode(const std::string& name) {
  if (name == "none") blendMode = 0;
  if (name == "add") blendMode = 1;
}

void ifxAnimatedPng::clear() {
  if (sharedFrames) return;
  frames.clear();
}

bool ifxAnimatedPng::load(const std::string& path, int fpsValue) {
  ofLogNotice() << "ifxAnimatedPng:\t transition path " << path;
  sharedFrames = false;
  scaleX = scaleY = 1;
  playing = false;
  blendMode = 0;
  channels = 3;
  fps = fpsValue > 0 ? fpsValue : 25;
  frameCount = 0;
  currentFrame = 0;

  const std::string name = archiveName(path);
  const std::string zipPath = ofToDataPath(name, true);
  ResourceArchive cache;
  archive = &cache;
  bool reading = false;
  if (ofFile::doesFileExist(name)) {
    if (cache.openArchive(zipPath, false) && hasEntries(cache)) {
      ofLogNotice() << "ifxAnimatedPng:\t openArchive";
      reading = true;
    } else {
      // An empty or unreadable cache is what a failed or cut first load
      // leaves behind: build it again from the folder.
      ofLogWarning() << "ifxAnimatedPng:\t openArchive error";
      ofFile::removeFile(name);
    }
  }
  if (!reading) {
    cache.setCreating(true);
    if (cache.createArchive(zipPath)) {
      ofLogNotice() << "ifxAnimatedPng:\t createArchive";
    } else {
      ofLogWarning() << "ifxAnimatedPng:\t createArchive error";
    }
  }

  framesFromMovie = false;
  const bool ok = loadTransition(path);
  if (ok) {
    ofLogNotice() << "ifxAnimatedPng:\t load transition success";
    // A movie's frames are never archived: its archive would stay empty.
    if (!framesFromMovie) cache.finalizeArchive();
  } else {
    ofLogNotice() << "ifxAnimatedPng:\t load transition error";
  }
  archive = nullptr;
  if ((!ok || framesFromMovie) && !reading && ofFile::doesFileExist(name)) {
    // Nothing worth caching: leave no empty archive behind.
    ofFile::removeFile(name);
  }
  return ok;
}

bool ifxAnimatedPng::loadTransition(const std::string& path) {
  ofDirectory dir;
  const std::size_t n = dir.listDir(path);
  ofLogNotice() << "ifxAnimatedPng:\t entries " << n;
  bool ok = false;
  if (n > 1) {
    ofLogNotice() << "num_subdir > 1";
    ok = loadTransitionFromImages(path);
  } else if (n == 1) {
    const std::string entry = dir.getPath(0);
    ok = loadTransitionFromImages(entry) || loadTransitionFromVideo(entry);
  } else {
    ok = loadTransitionFromImages(path) || loadTransitionFromVideo(path);
  }
  if (ok) {
    frameCount = static_cast<int>(frames.size());
    currentFrame = 0;
  }
  return ok;
}

bool ifxAnimatedPng::loadTransitionFromImages(const std::string& path) {
  clear();
  frames.clear();
  std::vector<std::string> names;
  const bool creating = archive == nullptr || archive->isCreating();
  if (creating) {
    ofImage probe;
    probe.setUseTexture(false);
    // A movie is not offered to the image loader, which would log its refusal on every load.
    if (ofIsPictureFile(path) && probe.loadImage(path)) {
      names.push_back(path);
    } else {
      ofDirectory dir;
      const std::size_t n = dir.listDir(path);
      for (std::size_t i = 0; i < n; ++i) names.push_back(dir.getPath(i));
    }
  } else if (const Poco::Zip::ZipArchive* directory = archive->getZipDirectory()) {
    for (auto it = directory->headerBegin(); it != directory->headerEnd(); ++it) {
      if (!it->second.isDirectory()) names.push_back(it->first);
    }
  }
  std::sort(names.begin(), names.end());

  int lastWidth = 0, lastHeight = 0;
  for (const std::string& name : names) {
    // A folder or a note among the frames is no frame: passed over without
    // a word, and kept out of the cache.
    if (creating && !ofIsPictureFile(name)) continue;
    ofImage image;
    image.setUseTexture(false);
    ofLogNotice() << "ifxAnimatedPng:\t " << name;
    bool loaded = false;
    if (creating) {
      if (archive != nullptr) archive->addFile(ofToDataPath(name, true), name);
      loaded = image.loadImage(name);
    } else {
      const ofBuffer bytes = archive->readFile(name);
      loaded = bytes.size() > 0 && image.loadImage(bytes);
    }
    if (!loaded || image.getWidth() <= 0 || image.getHeight() <= 0) {
      ofLogWarning() << "ifxAnimatedPng:\t skipped " << name << ": not a readable image";
      continue;
    }
    const int imageChannels = image.getPixelsRef().getNumChannels();
    ofLogNotice() << "ifxAnimatedPng:\t  image " << name << " type " << typeName(imageChannels);
    if (imageChannels == 4) channels = 4;
    auto texture = std::make_shared<ofTexture>();
    const int w = static_cast<int>(image.getWidth()), h = static_cast<int>(image.getHeight());
    texture->allocate(w, h, glFormatFor(imageChannels));
    texture->loadData(image.getPixelsRef());
    frames.push_back(texture);
    // The size of the last frame that loaded, so that one unreadable file
    // does not hide a sprite whose other frames are there.
    lastWidth = w;
    lastHeight = h;
  }
  frameWidth = lastWidth;
  frameHeight = lastHeight;
  ofLogNotice() << "ifxAnimatedPng:\t load transition from images " << frames.size();
  return !frames.empty();
}

bool ifxAnimatedPng::loadTransitionFromVideo(const std::string& path) {
  clear();
  frames.clear();
  ofVideoPlayer player;
  player.setUseTexture(false);
  player.setFrameAccurate(true);
  if (!player.load(path)) return false;
  player.setPosition(0);
  frameWidth = static_cast<int>(player.getWidth());
  frameHeight = static_cast<int>(player.getHeight());
  const int count = static_cast<int>(std::floor(player.getDuration() * 30.0));
  if (count < 1) {
    player.close();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    player.setPosition(static_cast<float>(i) / static_cast<float>(count));
    auto texture = std::make_shared<ofTexture>();
    texture->allocate(frameWidth, frameHeight, GL_RGB);
    texture->loadData(player.getPixels());
    frames.push_back(texture);
  }
  player.close();
  framesFromMovie = true;
  return true;
}

void ifxAnimatedPng::update() {
  if (!playing) return;
  if (frameStep > 1) {
    currentFrame = static_cast<int>(static_cast<float>(currentFrame) + speedFactor);
  } else {
    currentFrame += 1;
  }
  if (currentFrame >= frameCount) {
    currentFrame = 0;
    if (!looping) playing = false;
  }
}

void ifxAnimatedPng::draw(float x, float y) {
  // Scale 0 draws nothing: the matrix would be singular and the way back 1/0.
  if (scaleX == 0 || scaleY == 0) return;
  if (frameWidth <= 0 || frameWidth >= 4096 || frameHeight <= 0 || frameHeight >= 4096) return;
  if (currentFrame < 0 || currentFrame >= static_cast<int>(frames.size())) return;
  ofPushStyle();
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofScale(scaleX, scaleY, 1);
  if (blendMode == 1) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  frames[static_cast<std::size_t>(currentFrame)]->draw(x / scaleX, y / scaleY);
  ofPopMatrix();
  ofSetColor(255, 255, 255, 255);
  ofPopStyle();
}

}  // namespace effects
