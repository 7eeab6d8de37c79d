#pragma once
// The seam between ofImage (headless core) and its GL texture (graphics
// layer).
//
// The core never calls GL. An ofImage that should be drawn asks a process-
// wide factory for an ofImageTexture; the graphics layer installs that
// factory once a GL context exists (ofSetImageTextureFactory). Without a
// factory - headless programs, unit tests - images keep no texture, and
// update(), draw() and bind() do nothing, while pixels and sizes work as
// usual. The factory may return null (no GL context current on this thread);
// the image then stays without a texture and asks again at the next update.
//
// All calls on an ofImageTexture happen on the thread that draws (ofImage
// creates and uploads textures only from update() and the draw calls).

#include <functional>
#include <memory>

class ofPixels;

class ofImageTexture {
 public:
  virtual ~ofImageTexture() = default;
  // (Re)allocates the texture to fit the pixels and uploads them: RGBA for
  // 4 channels, RGB for 3, luminance for 1. Rows arrive top-down.
  virtual void loadData(const ofPixels& pixels) = 0;
  virtual void clear() = 0;
  virtual bool isAllocated() const = 0;
  virtual float getWidth() const = 0;
  virtual float getHeight() const = 0;
  virtual void draw(float x, float y, float width, float height) = 0;
  // Draws the source rectangle (sx, sy, sw, sh), in texture pixels, into
  // (x, y, width, height).
  virtual void drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw, float sh) = 0;
  virtual void bind() = 0;
  virtual void unbind() = 0;
};

using ofImageTextureFactory = std::function<std::unique_ptr<ofImageTexture>()>;

// Installs (or, with an empty function, removes) the factory; thread-safe.
void ofSetImageTextureFactory(ofImageTextureFactory factory);
// A new texture from the installed factory; null when there is none.
std::unique_ptr<ofImageTexture> ofCreateImageTexture();
