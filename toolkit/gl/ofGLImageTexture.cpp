#include "ofGLImageTexture.h"

#include "ofGLContext.h"
#include "ofImage.h"

#include <vector>

namespace {

// Whether red, green and blue are equal in every pixel (3 or 4 channels).
bool allGrey(const ofPixels& pixels) {
  const int channels = pixels.getNumChannels();
  if (channels != 3 && channels != 4) return false;
  const unsigned char* p = pixels.getData();
  const unsigned char* end = p + pixels.size();
  for (; p != end; p += channels) {
    if (p[0] != p[1] || p[0] != p[2]) return false;
  }
  return true;
}

}  // namespace

void ofGLImageTexture::loadData(const ofPixels& pixels) {
  // A grey picture goes up as luminance (and alpha): a half (RGBA) or a
  // quarter (RGB) of the storage, and sampling gives the same texels,
  // (L, L, L, A). Line art and masks for tinting are grey.
  if (allGrey(pixels)) {
    const int channels = pixels.getNumChannels();
    const int kept = channels == 4 ? 2 : 1;
    const std::size_t count = static_cast<std::size_t>(pixels.getWidth()) * pixels.getHeight();
    std::vector<unsigned char> grey(count * kept);
    const unsigned char* p = pixels.getData();
    for (std::size_t i = 0; i < count; ++i, p += channels) {
      grey[i * kept] = p[0];
      if (kept == 2) grey[i * kept + 1] = p[3];
    }
    texture_.loadData(grey.data(), pixels.getWidth(), pixels.getHeight(),
                      kept == 2 ? GL_LUMINANCE_ALPHA : GL_LUMINANCE);
    return;
  }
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
