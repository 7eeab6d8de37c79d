#include "ofGLImageTexture.h"

#include "ofGLContext.h"
#include "ofImage.h"

void ofGLImageTexture::loadData(const ofPixels& pixels) {
  // Same size and format: upload in place; otherwise the texture is made anew.
  texture_.loadData(pixels);
}

void ofGLImageTexture::draw(float x, float y, float width, float height) { texture_.draw(x, y, width, height); }

void ofGLImageTexture::drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw,
                                      float sh) {
  texture_.drawSubsection(x, y, width, height, sx, sy, sw, sh);
}

ofTexture* ofGetImageTexture(ofImage& image) {
  auto* texture = dynamic_cast<ofGLImageTexture*>(image.getTexture());
  return texture ? &texture->getTexture() : nullptr;
}

void ofInstallImageTextureFactory() {
  ofSetImageTextureFactory([]() -> std::unique_ptr<ofImageTexture> {
    // Loader threads have no context: their images stay without a texture
    // and get one at the next update on the drawing thread.
    if (!ofIsGLReady()) return nullptr;
    return std::make_unique<ofGLImageTexture>();
  });
}
