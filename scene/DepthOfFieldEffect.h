#pragma once
// The depth-of-field post effect that a camera manager prepares: three frame
// buffers of the game's size, the shader "shaders/dof" and a screen quad. The
// cameras' depth-of-field values are kept for it; nothing draws through it yet.
// The buffers and the shader are made by prepare(), which whatever first
// draws through the effect calls: three full-frame buffers (32 MB at
// 1920 x 1080) are not held for an effect that is never drawn.

#include "ofFbo.h"
#include "ofMesh.h"
#include "ofShader.h"

class ofxInteractiveCamera;

class DepthOfFieldEffect {
 public:
  DepthOfFieldEffect(int width, int height);
  DepthOfFieldEffect(const DepthOfFieldEffect&) = delete;
  DepthOfFieldEffect& operator=(const DepthOfFieldEffect&) = delete;

  // The camera whose settings the effect would use; kept only.
  void setCamera(ofxInteractiveCamera* camera) { this->camera = camera; }
  ofxInteractiveCamera* getCamera() const { return camera; }

  // Allocates the three buffers (cleared to transparent black) and loads the
  // shader, once; later calls do nothing.
  void prepare();
  bool isPrepared() const { return prepared; }
  const ofFbo& getSceneFbo() const { return sceneFbo; }

  int getWidth() const { return width; }
  int getHeight() const { return height; }
  const ofMesh& getQuad() const { return quad; }

  float focalDistance = 50.0f;
  float focalRange = 150.0f;
  float blurAmount = 1.5f;

 private:
  int width;
  int height;
  ofFbo sceneFbo;  // RGB with depth and stencil as a texture
  ofFbo passFbo;
  ofFbo resultFbo;
  ofShader shader;
  ofMesh quad;
  ofxInteractiveCamera* camera = nullptr;
  bool prepared = false;
};
