#include "scene/ofxIaV2_Image.h"

#include "ofTexture.h"

// The resource belongs to the family's release(); a loader that was never
// released still must not leak, so the destructor releases too.
ofxIaV2_Image::~ofxIaV2_Image() { release(); }

void ofxIaV2_Image::setupImage(ofTexture* newTexture) {
  texture = newTexture;
  type = "IMAGE";
}

void ofxIaV2_Image::draw(float x, float y, float w, float h) {
  if (texture != nullptr) texture->draw(x, y, w, h);
}

float ofxIaV2_Image::getWidth() { return texture != nullptr ? texture->getWidth() : 0.0f; }
float ofxIaV2_Image::getHeight() { return texture != nullptr ? texture->getHeight() : 0.0f; }

void ofxIaV2_Image::release() {
  delete texture;
  texture = nullptr;
}

void ofxIaV2_Image::bind() {
  if (texture != nullptr) texture->bind();
}

void ofxIaV2_Image::unbind() {
  if (texture != nullptr) texture->unbind();
}

bool ofxIaV2_Image::loadFile(const std::string& path) {
  ofTexture* loadedTexture = loadTexture(path);
  if (loadedTexture == nullptr) return false;
  release();
  texture = loadedTexture;
  type = "IMAGE";
  return true;
}
