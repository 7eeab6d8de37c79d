#include "scene/ofxIaV2_Loader.h"

#include <iostream>

#include "ofImage.h"
#include "ofTexture.h"
#include "ofVideoPlayer.h"
#include "scene/ofxIaV2_Image.h"
#include "scene/ofxIaV2_Video.h"

bool ofxIaV2_Loader::load(const std::string& path, ofxIaV2_Loader*& holder, bool imagesOnly, bool) {
  // Only a file that begins like a picture is offered to the image loader:
  // a note beside the pictures is passed over without a word, and a movie
  // goes to the movie loader alone.
  ofTexture* texture = ofIsPictureFile(path) ? loadTexture(path) : nullptr;
  if (texture != nullptr) {
    ofxIaV2_Loader* previous = holder;
    ofxIaV2_Image* image = new ofxIaV2_Image();
    holder = image;
    delete previous;  // may be this loader: nothing of it is touched after here
    image->setupImage(texture);
    return true;
  }
  if (imagesOnly) return false;
  ofVideoPlayer* player = loadVideo(path);
  if (player == nullptr) return false;
  bool looping = loop;
  ofxIaV2_Loader* previous = holder;
  ofxIaV2_Video* video = new ofxIaV2_Video();
  holder = video;
  delete previous;
  video->setupVideo(player, looping);
  return true;
}

ofTexture* ofxIaV2_Loader::loadTexture(const std::string& path) {
  ofPixels pixels;
  if (!ofLoadImage(pixels, path) || !pixels.isAllocated()) return nullptr;
  int channels = pixels.getNumChannels();
  int format = channels == 4 ? GL_RGBA : channels == 3 ? GL_RGB : GL_LUMINANCE;
  ofTexture* texture = new ofTexture();
  texture->allocate(pixels.getWidth(), pixels.getHeight(), format);
  texture->loadData(pixels);
  return texture;
}

ofVideoPlayer* ofxIaV2_Loader::loadVideo(const std::string& path) {
  ofVideoPlayer* player = new ofVideoPlayer();
  if (!player->load(path)) {
    delete player;
    return nullptr;
  }
  player->setSpeed(1.0f);
  player->firstFrame();
  return player;
}

void ofxIaV2_Loader::setupVideo(ofVideoPlayer*, bool) { std::cout << "UNKNOWN CALL SETUP VIDEO" << std::endl; }
void ofxIaV2_Loader::setupImage(ofTexture*) { std::cout << "UNKNOWN CALL SETUP IMAGE" << std::endl; }
void ofxIaV2_Loader::draw(float, float, float, float) {}
void ofxIaV2_Loader::update() {}
void ofxIaV2_Loader::play() {}
void ofxIaV2_Loader::togglePause() {}
void ofxIaV2_Loader::stop() {}
float ofxIaV2_Loader::getWidth() { return -1.0f; }
float ofxIaV2_Loader::getHeight() { return -1.0f; }
void ofxIaV2_Loader::setPosition(float) {}
void ofxIaV2_Loader::firstFrame() {}
void ofxIaV2_Loader::release() {}
void ofxIaV2_Loader::bind() {}
void ofxIaV2_Loader::unbind() {}
