/*
 * Turns a path into something that can be drawn, a still picture in a texture or a movie player,
 * and collects such resources from a folder. load tries the picture first and the movie second;
 * each attempt changes the members only after it has succeeded, so size, kind and handle belong to
 * the same resource. draw works only after a successful load and otherwise prints a message and
 * returns. ImageSet puts each file through the same load and keeps names and images index for
 * index, which the ordering pass preserves.
 */
#include "effects/flee/ofxIaV.h"

#include <algorithm>
#include <iostream>

#include "ofDirectory.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofTexture.h"
#include "ofVideoPlayer.h"

namespace effects {

bool ofxIaV::load(const std::string& path, bool imagesOnly) {
  // A folder is neither a picture nor a movie.
  if (ofDirectory::doesDirectoryExist(path)) {
    loaded = false;
    return false;
  }
  // Only a file that begins like a picture is offered to the image loader:
  // a note beside the pictures is passed over without a word, and a movie
  // goes to the movie loader alone.
  loaded = (ofIsPictureFile(path) && loadImage(path)) || (!imagesOnly && loadVideo(path));
  if (loaded) resourcePath = path;
  return loaded;
}

bool ofxIaV::loadImage(const std::string& path) {
  ofImage image;
  image.setUseTexture(false);
  if (!image.loadImage(path) || image.getWidth() <= 0 || image.getHeight() <= 0) return false;
  const int channels = image.getPixelsRef().getNumChannels();
  const int format = channels == 4 ? GL_RGBA : channels == 1 ? GL_LUMINANCE : GL_RGB;
  auto tex = std::make_shared<ofTexture>();
  tex->allocate(static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight()), format);
  tex->loadData(image.getPixelsRef());
  texture = tex;
  videoPlayer.reset();
  isVideo = false;
  width = image.getWidth();
  height = image.getHeight();
  return true;
}

bool ofxIaV::loadVideo(const std::string& path) {
  auto player = std::make_shared<ofVideoPlayer>();
  if (!player->load(path)) return false;
  player->setSpeed(1);
  player->firstFrame();
  width = player->getWidth();
  height = player->getHeight();
  videoPlayer = player;
  texture.reset();
  isVideo = true;
  return true;
}

float ofxIaV::getInnerRadius() const { return std::min(width * defaultScaleX, height * defaultScaleY) / 2; }

void ofxIaV::draw(float x, float y, float scaleX, float scaleY, float alpha, float angle) {
  // The default replaces the position only when both coordinates are zero, so (0, 50) is taken as
  // given; the scale pair follows the same rule.
  if (x == 0 && y == 0) {
    x = defaultX;
    y = defaultY;
  }
  if (scaleX == 0 && scaleY == 0) {
    scaleX = defaultScaleX;
    scaleY = defaultScaleY;
  }
  if (alpha == 0) alpha = defaultAlpha;
  if (angle == 0) angle = defaultAngle;
  if (!loaded) {
    std::cout << "ofxIaV draw: resource is not loaded. Please use load function first" << std::endl;
    return;
  }
  ofPushStyle();
  ofPushMatrix();
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(alpha * 255.0f + 0.5f));
  // (x, y) is the middle of the picture or, when not centred, its top left corner at scale 1.
  // Either way the origin moves to the middle, so turning and scaling happen around it.
  if (centred) {
    ofTranslate(x, y, 0);
  } else {
    ofTranslate(x + width / 2, y + height / 2, 0);
  }
  ofRotate(angle);
  ofScale(scaleX, scaleY, 1);
  if (showFrame) {
    const float m = static_cast<float>(frameMargin);
    ofFill();
    ofSetColor(frameColor);
    // The margin is in picture pixels and grows with the scale: a 100 x 50 picture with a margin
    // of 20 gets a frame from (-70, -45), 140 wide and 90 high.
    ofDrawRectangle(-width / 2 - m, -height / 2 - m, width + 2 * m, height + 2 * m);
    // White again, or the frame's colour would tint the picture.
    ofSetColor(255, 255, 255, static_cast<int>(alpha * 255.0f + 0.5f));
    ofNoFill();
  }
  if (isVideo && videoPlayer) {
    videoPlayer->draw(-width / 2, -height / 2);
    if (showIcons) {
      const float s = iconSize;
      ofFill();
      ofSetColor(static_cast<int>(iconColor[0] * 255), static_cast<int>(iconColor[1] * 255),
                 static_cast<int>(iconColor[2] * 255), static_cast<int>(iconColor[3] * 255));
      // The icons fill the lowest strip: at height 100 and size 0.2 it runs from 30 to 50,
      // measured from the middle.
      const float top = (0.5f - s) * height, bottom = 0.5f * height;
      ofDrawTriangle(-width / 2, top, -width / 2 + s * width, (0.5f - s / 2) * height, -width / 2, bottom);
      const float box = s * width, left = -box / 2;
      ofDrawRectangle(left + 0.2f * box, top, 0.2f * box, bottom - top);
      ofDrawRectangle(left + 0.6f * box, top, 0.2f * box, bottom - top);
      ofDrawRectangle((0.5f - s) * width, top, s * width, bottom - top);
    }
  } else if (texture) {
    texture->draw(-width / 2, -height / 2);
  }
  ofSetColor(255, 255, 255, 255);
  ofPopMatrix();
  ofPopStyle();
}

bool ImageSet::load(const std::string& path, bool imagesOnly) {
  // Emptied first, so a failed load leaves an empty set and not the old one.
  images.clear();
  names.clear();
  count = 0;
  if (path.find('.') == std::string::npos) {
    ofDirectory dir;
    const std::size_t n = dir.listDir(path);
    if (n == 0) return false;
    for (std::size_t i = 0; i < n; ++i) {
      ofxIaV resource;
      if (resource.load(dir.getPath(i), imagesOnly)) {
        images.push_back(resource);
        names.push_back(dir.getName(i));
      }
    }
    count = static_cast<int>(images.size());
    if (count == 0) return false;
    order(names, images);
    return true;
  }
  ofxIaV resource;
  if (!resource.load(path, imagesOnly)) return false;
  images.push_back(resource);
  const std::size_t slash = path.find_last_of("/\\");
  names.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
  count = 1;
  return true;
}

// Characters are compared, not numbers: a10 stays before a9, because '1' is less than '9' at the
// second position and the third exists in one name only.
void ImageSet::order(std::vector<std::string>& names, std::vector<ofxIaV>& images) {
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  const std::size_t n = names.size();
  for (std::size_t p = 0; p < longest; ++p) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      const std::string& a = names[j];
      const std::string& b = names[j + 1];
      if (a.size() <= p || b.size() <= p) continue;
      // As signed values, bytes above 127 are negative and so come before the ASCII characters.
      const auto ca = static_cast<signed char>(a[p]);
      const auto cb = static_cast<signed char>(b[p]);
      if (ca > cb && (p == 0 || a[p - 1] == b[p - 1])) {
        std::swap(names[j], names[j + 1]);
        if (j + 1 < images.size()) std::swap(images[j], images[j + 1]);
      }
    }
  }
}

}  // namespace effects
