#pragma once
// The GL half of ofImage: the texture an image uploads its pixels into.
//
// ofImage (core) asks a factory for its texture; this file provides the
// factory, which the toolkit installs as soon as it finds a GL context (the
// first ofIsGLReady() that loads the entry points). Images drawn without a
// context get no texture and keep only their pixels and sizes.
// A grey picture (red, green and blue equal everywhere) is stored as
// luminance and alpha, or luminance alone: it samples the same.

#include "ofImageTexture.h"
#include "ofTexture.h"

class ofImage;

class ofGLImageTexture : public ofImageTexture {
 public:
  void loadData(const ofPixels& pixels) override;
  void clear() override { texture_.clear(); }
  bool isAllocated() const override { return texture_.isAllocated(); }
  float getWidth() const override { return texture_.getWidth(); }
  float getHeight() const override { return texture_.getHeight(); }
  void draw(float x, float y, float width, float height) override;
  void drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw, float sh) override;
  void bind() override { texture_.bind(); }
  void unbind() override { texture_.unbind(); }

  ofTexture& getTexture() { return texture_; }

 private:
  ofTexture texture_;
};

// The texture of an image, or null (not drawn yet, or headless).
ofTexture* ofGetImageTexture(ofImage& image);

// Installs the factory; harmless to call again.
void ofInstallImageTextureFactory();
