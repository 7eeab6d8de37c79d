#pragma once
// A GL texture: rectangle (pixel-addressed) by default, 2D on request.
//
//   ofTexture tex;
//   tex.allocate(256, 128, GL_RGBA);          // or GL_RGB, GL_LUMINANCE, GL_RGBA16F ...
//   tex.loadData(bytes, 256, 128, GL_RGBA);   // rows top first, tightly packed
//   tex.draw(10, 20);                         // at its own size, tinted by ofSetColor
//   tex.drawSubsection(0, 0, 32, 32, 64, 0);  // the 32x32 part starting at pixel (64, 0)
//
// Row 0 of the data is the top row of the picture: drawn in the usual y-down
// screen coordinates it appears the right way up, in the window and in frame
// buffers alike (see ofFbo.h for how frame buffer rows run).
//
// Copies share one GL texture; it is deleted with the last copy. Without a GL
// context (null mode) allocate and loadData only record the sizes, and every
// draw and bind does nothing.
//
// A side longer than the driver takes (ofGetGLMaxTextureSize) is refused with
// an error: the texture stays unallocated and draws nothing. A caller with a
// picture that long scales it down first.

#include "ofGLHeaders.h"
#include "ofTextureData.h"

#include <memory>

class ofPixels;

// The longest side a texture may have on the calling thread's context (the
// smaller of the 2D and rectangle limits); 0 in null mode.
int ofGetGLMaxTextureSize();

class ofTexture {
 public:
  ofTexture();

  // Allocates storage of the given size. glFormat may be short (GL_RGBA) or
  // sized (GL_RGBA8, GL_RGBA16, GL_RGBA32F, GL_DEPTH_COMPONENT24 ...).
  void allocate(int width, int height, int glFormat);
  void allocate(int width, int height, int glFormat, bool useArbTex);
  // Allocates from a description: target, internal format, size, wrap and filters.
  void allocate(const ofTextureData& settings);
  // Allocates to fit the pixels (RGBA, RGB or luminance by channel count) and
  // loads them.
  void allocate(const ofPixels& pixels);
  void allocate(const ofPixels& pixels, bool useArbTex);

  // Releases this copy's hold on the GL texture.
  void clear();
  bool isAllocated() const;

  // Uploads a tightly packed picture, top row first. Allocates (or grows)
  // the storage when it does not fit yet. glFormat: GL_RGBA, GL_RGB,
  // GL_LUMINANCE, GL_LUMINANCE_ALPHA ...
  void loadData(const unsigned char* data, int width, int height, int glFormat);
  void loadData(const unsigned short* data, int width, int height, int glFormat);
  void loadData(const float* data, int width, int height, int glFormat);
  void loadData(const ofPixels& pixels);
  // Uploads a tightly packed block into the allocated storage at (x, y),
  // leaving the rest as it was. Nothing when it does not fit.
  void loadSubData(const unsigned char* data, int x, int y, int width, int height, int glFormat);

  // Reads the whole texture back as 8-bit RGBA, top row first, into `out`
  // (width x height x 4 bytes). False in null mode.
  bool readToRGBA(unsigned char* out) const;
  // The same into pixels (RGBA). In null mode the pixels get the texture's
  // size and stay transparent black.
  void readToPixels(ofPixels& pixels) const;

  void draw(float x, float y) const;
  void draw(float x, float y, float width, float height) const;
  void draw(float x, float y, float z, float width, float height) const;
  // The part of the texture that starts at pixel (sx, sy) and has the drawn
  // size (or sw by sh, stretched to width by height), drawn at (x, y).
  void drawSubsection(float x, float y, float width, float height, float sx, float sy) const;
  void drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw, float sh) const;
  void drawSubsection(float x, float y, float z, float width, float height, float sx, float sy, float sw,
                      float sh) const;

  // Binds the texture to a texture unit (and enables its target there for
  // the fixed-function pipeline); unbind undoes both.
  void bind(int textureUnit = 0) const;
  void unbind(int textureUnit = 0) const;

  void setTextureWrap(GLint wrapModeHorizontal, GLint wrapModeVertical);
  void setTextureMinMagFilter(GLint minFilter, GLint magFilter);

  float getWidth() const { return data_.width; }
  float getHeight() const { return data_.height; }
  GLuint getTextureId() const { return data_.textureID; }
  GLenum getTextureTarget() const { return data_.textureTarget; }
  ofTextureData& getTextureData() { return data_; }
  const ofTextureData& getTextureData() const { return data_; }

  // Texture coordinates of the pixel position (x, y), for the texture's
  // target (pixels for rectangle textures, fractions for 2D).
  void getCoordFromPoint(float x, float y, float& s, float& t) const;

  // Makes this texture refer to a GL texture someone else owns (a frame
  // buffer's attachment). The owner deletes it.
  void setUseExternalTexture(const ofTextureData& data);

 private:
  void applyParameters() const;
  void upload(const void* pixels, int width, int height, GLenum glFormat, GLenum glType);

  ofTextureData data_;
  std::shared_ptr<GLuint> handle_;  // owns data_.textureID unless external
};
