#pragma once
// One picture that is either an image file or a movie, drawn centred on a
// point with a scale, a rotation and an opacity (ofxIaV), and a folder of
// such pictures, or one file, loaded into a list ordered by name (ImageSet).
//
// Copies of a resource share its texture and video player; the last copy
// releases them (an owner that loads a new set each round frees the old one).
// A zero argument of draw stands for the resource's default (alpha 0 draws
// fully opaque). A file is tried as an image only when it begins like one
// (ofIsPictureFile), so a note in a folder of pictures is passed over
// without a word.
//
// ImageSet: a path without "." names a folder, one with a "." one file (so a
// dotted folder name gives no image). The ordering pass is the one the
// pictures were always ordered by: one neighbour pass per character position,
// swapping where the names agree on the previous character; it is not a full
// sort ((c, b, a) comes out as (b, a, c)).
#include <memory>
#include <string>
#include <vector>

#include "ofColor.h"

class ofTexture;
class ofVideoPlayer;

namespace effects {

class ofxIaV {
 public:
  bool load(const std::string& path, bool imagesOnly);
  bool loadImage(const std::string& path);
  bool loadVideo(const std::string& path);
  void draw(float x, float y, float scaleX, float scaleY, float alpha, float angle);
  // Half the shorter side at the default scale.
  float getInnerRadius() const;

  bool isLoaded() const { return loaded; }
  bool isVideoResource() const { return isVideo; }
  float getWidth() const { return width; }
  float getHeight() const { return height; }
  const std::string& getResourcePath() const { return resourcePath; }
  const ofTexture* getTexture() const { return texture.get(); }

 private:
  std::shared_ptr<ofTexture> texture;
  std::shared_ptr<ofVideoPlayer> videoPlayer;
  std::string resourcePath;
  bool loaded = false;
  float defaultScaleX = 1, defaultScaleY = 1;
  float defaultX = 0, defaultY = 0;
  float width = 0, height = 0;
  bool showFrame = false;
  int frameMargin = 20;
  ofColor frameColor{200, 200, 170, 255};
  float defaultAlpha = 1;
  float defaultAngle = 0;
  float iconSize = 0.2f;
  float iconColor[4] = {1, 0, 0, 0.6f};
  bool centred = true;
  bool showIcons = false;
  bool isVideo = false;
};

class ImageSet {
 public:
  bool load(const std::string& path, bool imagesOnly);
  // The ordering pass over names and images together.
  static void order(std::vector<std::string>& names, std::vector<ofxIaV>& images);

  std::vector<ofxIaV> images;
  std::vector<std::string> names;
  int count = 0;
};

}  // namespace effects
