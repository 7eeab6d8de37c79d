/*
 * Builds the screen quad at construction and leaves buffers and shader to prepare(), so
 * constructing the effect allocates no frame buffer.
 */
#include "scene/DepthOfFieldEffect.h"

#include "ofGraphics.h"

namespace {

void clearBuffer(ofFbo& fbo) {
  fbo.begin();
  ofClear(0, 0, 0, 0);
  fbo.end();
}

}  // namespace

DepthOfFieldEffect::DepthOfFieldEffect(int w, int h) : width(w), height(h) {
  float fw = static_cast<float>(width);
  float fh = static_cast<float>(height);
  // As a strip, the four vertices form triangles 0-1-2 and 1-2-3, so their order matters. Texture
  // coordinates are in pixels, equal to the positions, not 0..1.
  quad.setMode(OF_PRIMITIVE_TRIANGLE_STRIP);
  quad.addVertex(ofVec3f(0, 0, 0));
  quad.addTexCoord(0, 0);
  quad.addVertex(ofVec3f(0, fh, 0));
  quad.addTexCoord(0, fh);
  quad.addVertex(ofVec3f(fw, 0, 0));
  quad.addTexCoord(fw, 0);
  quad.addVertex(ofVec3f(fw, fh, 0));
  quad.addTexCoord(fw, fh);
}

void DepthOfFieldEffect::prepare() {
  if (prepared) return;
  prepared = true;
  // An empty size skips the buffers, yet the shader still loads and the effect counts as prepared.
  if (width > 0 && height > 0) {
    ofFbo::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.internalformat = GL_RGB;
    settings.useDepth = true;
    settings.useStencil = true;
    settings.depthStencilAsTexture = true;
    sceneFbo.allocate(settings);
    passFbo.allocate(width, height, GL_RGB);
    resultFbo.allocate(width, height, GL_RGB);
    clearBuffer(sceneFbo);
    clearBuffer(passFbo);
    clearBuffer(resultFbo);
  }
  shader.load("shaders/dof");
}
