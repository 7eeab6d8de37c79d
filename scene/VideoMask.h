#pragma once
// A video drawn through a mask: the resource of a "video_mask" object.
//
// The main video plays the picture; its transparency comes either from a
// second video beside it (name + "_mask", e.g. intro.mov and intro_mask.mov,
// whose brightness is the opacity) or, with a chroma key, from the main
// video's own colour (pixels near the key colour become transparent). Each
// update composes the current frames into compositeFbo, which is what the
// object draws.

#include <string>

#include "ofColor.h"
#include "ofFbo.h"
#include "ofShader.h"
#include "ofVideoPlayer.h"
#include "scene/ofxBlurShader.h"

class VideoMask {
 public:
  VideoMask() = default;
  VideoMask(const VideoMask&) = delete;
  VideoMask& operator=(const VideoMask&) = delete;

  // Loads the main video (and, unless keyed by colour, its mask video) and
  // prepares the buffers.
  void setup(const std::string& fileName, bool keyedByColor);
  void setChromaKeyColor(const ofColor& color) { chromaKeyColor = color; }
  void setLoopState(ofLoopType state);
  void setPosition(float position);
  void play();
  void stop();
  // Lets the players advance and composes the current frames.
  void update();
  void draw(int x, int y);
  void draw(int x, int y, int w, int h);

  ofVideoPlayer& getMainVideo() { return mainVideo; }
  const ofVideoPlayer& getMainVideo() const { return mainVideo; }
  ofVideoPlayer& getMaskVideo() { return maskVideo; }
  bool isPlaying() const { return playing; }
  bool isKeyedByColor() const { return keyedByColor; }
  int getVideoWidth() const { return videoWidth; }
  int getVideoHeight() const { return videoHeight; }
  ofFbo& getComposite() { return compositeFbo; }

  // "intro.mov" -> "intro_mask.mov"; a name without "." gets "_mask" appended.
  static std::string maskFileName(const std::string& fileName);

 private:
  void compose();

  ofVideoPlayer mainVideo;
  ofVideoPlayer maskVideo;
  ofFbo compositeFbo;
  ofFbo workFbo;
  ofFbo smallFbo;
  ofShader maskShader;       // the content's own mask shader, prepared for it
  ofShader compositeShader;  // what composes the picture here
  ofxBlurShader maskBlur;
  bool playing = false;
  int videoWidth = 0;
  int videoHeight = 0;
  ofColor chromaKeyColor = ofColor(255, 255, 255, 255);
  bool keyedByColor = false;
  int downscale = 2;
};
