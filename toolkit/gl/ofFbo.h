#pragma once
// An off-screen frame buffer with a colour texture and optional depth and
// stencil.
//
//   ofFbo fbo;
//   fbo.allocate(1920, 1080, GL_RGBA);   // cleared to transparent black
//   fbo.begin();                          // view = the buffer, y down, no clear
//   ofClear(0, 0, 0, 0);
//   ... draw ...
//   fbo.end();                            // back to the previous target
//   fbo.draw(0, 0);                       // the right way up
//
// Pixel rows: row 0 of a frame buffer is the TOP row of its picture (see
// ofRenderTarget.h). Inside begin/end, glScissor(x, y, w, h) therefore clips
// the drawing rectangle (x, y, w, h) itself, and readToPixels returns the
// picture top row first without any flip. (The window's rows run the other
// way, as GL's do.)
//
// begin/end nest: end restores the frame buffer, viewport, matrices and face
// winding that were in force at the matching begin.
//
// Null mode: allocate records the size and nothing else; begin/end keep only
// the bookkeeping; draw does nothing; readToPixels gives transparent black
// pixels of the buffer's size.

#include "ofGLHeaders.h"
#include "ofPixels.h"
#include "ofTexture.h"

#include <vector>

class ofFbo {
 public:
  struct Settings {
    int width = 0;
    int height = 0;
    // Colour storage: GL_RGB, GL_RGBA, GL_RGBA16, GL_RGBA16F, GL_RGBA32F ...
    GLint internalformat = GL_RGBA;
    bool useDepth = false;
    bool useStencil = false;
    // Depth (and stencil) as a texture instead of a render buffer, so it can
    // be sampled (getDepthTexture).
    bool depthStencilAsTexture = false;
    // Depth storage when there is no stencil; with a stencil the two share
    // one packed 24+8-bit buffer.
    GLint depthStencilInternalFormat = GL_DEPTH_COMPONENT24;
    // GL_TEXTURE_RECTANGLE_ARB (default while ofGetUsingArbTex) or GL_TEXTURE_2D.
    GLenum textureTarget = ofGetUsingArbTex() ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    GLint wrapModeHorizontal = GL_CLAMP_TO_EDGE;
    GLint wrapModeVertical = GL_CLAMP_TO_EDGE;
    GLint minFilter = GL_LINEAR;
    GLint maxFilter = GL_LINEAR;
    // Colour storage in the window's pixel order (ofTextureData::bgraStorage)
    // for an 8-bit RGBA buffer. A software renderer copies pixels as memory
    // only between storages of one order and converts them one by one
    // otherwise, so every such buffer is stored alike by default: drawCopied
    // between two of them or into the window is then a copy of memory.
    // Everything drawn and read is the same either way; reading back as RGBA
    // converts.
    bool windowPixelOrder = true;
    // Multisampling is not offered; a request for it is logged and drawn
    // without.
    int numSamples = 0;
  };

  ofFbo();
  ~ofFbo();
  ofFbo(const ofFbo&) = delete;
  ofFbo& operator=(const ofFbo&) = delete;
  ofFbo(ofFbo&& other) noexcept;
  ofFbo& operator=(ofFbo&& other) noexcept;

  void allocate(int width, int height, int internalformat = GL_RGBA, int numSamples = 0);
  void allocate(const Settings& settings);
  bool isAllocated() const;
  void clear();

  // Draws into the buffer from now on; with setupScreen the view is set to
  // the buffer (y down, z = 0 at its pixels). The buffer is not cleared.
  void begin(bool setupScreen = true);
  void end();

  void draw(float x, float y) const;
  void draw(float x, float y, float width, float height) const;
  // The same pixels as draw(x, y), copied (glBlitFramebuffer) rather than
  // drawn as a textured quad wherever a copy gives them: the view places the
  // picture unscaled and upright on whole pixels of the current target, and
  // nothing the quad would pass through changes them (no blending, depth,
  // stencil or alpha test, programme, lighting or logic op; a white colour;
  // every channel written; a target without multisampling). A software
  // renderer copies rows for a fraction of what shading every pixel costs,
  // and copies them as plain memory when the buffer's storage has the
  // target's pixel order (Settings::windowPixelOrder for the window).
  // Under a clip (the scissor test) only the clipped block is copied, with
  // the clip off for the copy. Elsewhere it is draw(x, y). True when the
  // pixels were copied.
  bool drawCopied(float x, float y) const;

  ofTexture& getTexture() { return colorTexture_; }
  const ofTexture& getTexture() const { return colorTexture_; }
  ofTexture& getTextureReference() { return colorTexture_; }
  const ofTexture& getTextureReference() const { return colorTexture_; }
  // The depth texture (allocated only with depthStencilAsTexture).
  ofTexture& getDepthTexture() { return depthTexture_; }

  // The picture, top row first, 8 bits per channel: RGB for an RGB buffer,
  // else RGBA. Transparent black in null mode.
  void readToPixels(ofPixels& pixels) const;
  // The picture as 8-bit RGBA, top row first (width x height x 4 bytes).
  void readToRGBA(std::vector<unsigned char>& rgba) const;

  float getWidth() const { return static_cast<float>(settings_.width); }
  float getHeight() const { return static_cast<float>(settings_.height); }
  GLuint getId() const { return framebuffer_; }
  const Settings& getSettings() const { return settings_; }

  // Whether the GL implementation can make frame buffers at all.
  static bool checkGLSupport();

 private:
  void release();

  Settings settings_;
  GLuint framebuffer_ = 0;
  GLuint depthStencilBuffer_ = 0;  // render buffer, when not a texture
  ofTexture colorTexture_;
  ofTexture depthTexture_;
  bool allocated_ = false;
  int beginDepth_ = 0;  // begins without their end yet
};
