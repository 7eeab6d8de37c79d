#pragma once
// A sprite animated from a sequence of frames (a "transition").
//
// The frames come from a folder of image files (in byte order of their
// names), from one image file, or from a movie sampled at 30 frames per
// second of movie time. Image frames are packed on their first load into a
// zip cache in the data folder, named after the path without its extension
// plus ".zip" ("fish/fish1" -> "fish/fish1.zip", "boids/fish.mov" ->
// "boids/fish.zip"), and read from that cache on every later load instead of
// the folder. A movie's frames are never cached, and no archive is left for
// a movie. A cache without entries (left by a failed or cut first load)
// counts as absent and is rebuilt; when the cache cannot be written the
// frames still load from the folder.
//
// The sprite advances its frame once per update at a speed given as a power
// of two, loops or stops at the end, and draws the current frame scaled,
// optionally blending additively. Copies share the frame textures (shared
// ownership, so the loading sprite may go first); the holder of a copy sets
// sharedFrames so that clear() on the copy leaves the frames alone.
#include <memory>
#include <string>
#include <vector>

#include "ofTexture.h"

class ResourceArchive;

namespace effects {

class ifxAnimatedPng {
 public:
  ifxAnimatedPng() = default;
  ~ifxAnimatedPng();
  ifxAnimatedPng(const ifxAnimatedPng&) = default;
  ifxAnimatedPng& operator=(const ifxAnimatedPng&) = default;

  bool load(const std::string& path, int fps);
  void play(bool loop) {
    looping = loop;
    playing = true;
  }
  void setSpeed(float speed);
  void setFrame(int index) { currentFrame = index; }
  void setScale(float scale) { scaleX = scaleY = scale; }
  float getScaleX() const { return scaleX; }
  float getScaleY() const { return scaleY; }
  // "none" -> 0, "add" -> 1; any other name changes nothing.
  void setBlendMode(const std::string& name);
  void update();
  // The current frame with its top left corner at (x, y) in the caller's
  // coordinates. Callers wrap it in a matrix push and pop.
  void draw(float x, float y);
  void clear();

  // The zip cache's name for a sprite path: up to the last "." plus ".zip".
  static std::string archiveName(const std::string& path);

  int getCurrentFrame() const { return currentFrame; }
  bool isPlaying() const { return playing; }
  bool isLooping() const { return looping; }
  int getBlendMode() const { return blendMode; }
  float getSpeedFactor() const { return speedFactor; }
  float getFrameStep() const { return frameStep; }
  int getChannels() const { return channels; }
  const std::vector<std::shared_ptr<ofTexture>>& getFrames() const { return frames; }

  int channels = 3;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 0;
  bool sharedFrames = false;

 private:
  bool loadTransition(const std::string& path);
  bool loadTransitionFromImages(const std::string& path);
  bool loadTransitionFromVideo(const std::string& path);

  std::vector<std::shared_ptr<ofTexture>> frames;
  int blendMode = 0;
  float speedFactor = 1;
  float frameStep = 1;
  float scaleX = 1, scaleY = 1;
  int fps = 25;
  int currentFrame = 0;
  bool playing = false;
  bool looping = false;
  ResourceArchive* archive = nullptr;  // only while load runs
  bool framesFromMovie = false;       // the last loadTransition read a movie
};

}  // namespace effects
