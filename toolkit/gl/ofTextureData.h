#pragma once
// What a texture is: its GL name and target, its formats and sizes.

#include "ofGLHeaders.h"

struct ofTextureData {
  GLuint textureID = 0;
  // GL_TEXTURE_RECTANGLE_ARB (addressed in pixels) unless 2D was asked for.
  GLenum textureTarget = GL_TEXTURE_RECTANGLE_ARB;
  GLint glInternalFormat = GL_RGBA8;

  // The size the caller sees (the last data loaded or the size allocated).
  float width = 0, height = 0;
  // The size of the GL storage.
  float tex_w = 0, tex_h = 0;
  // Texture coordinates of the far corner of the logical size: pixels for
  // rectangle textures, fractions for 2D ones.
  float tex_t = 0, tex_u = 0;

  GLint wrapModeHorizontal = GL_CLAMP_TO_EDGE;
  GLint wrapModeVertical = GL_CLAMP_TO_EDGE;
  GLint minFilter = GL_LINEAR;
  GLint magFilter = GL_LINEAR;

  // 8-bit RGBA storage (GL_RGBA8) laid out in memory as blue, green, red,
  // alpha: the order of the usual window's pixels (an X visual whose red mask
  // is 0xff0000). The texture reads, draws and is drawn into exactly as one
  // stored in RGBA order; only copies between it and such a window get
  // cheaper (a software renderer copies a block between storages of one
  // layout as memory, and converts pixel by pixel otherwise). A renderer that picks
  // the layout of an unsized GL_RGBA texture from the format of its first
  // data is asked through that; one that does not keeps its own layout.
  // Ignored for other formats.
  bool bgraStorage = false;

  // True once GL storage exists; stays false in null mode while the sizes
  // above are still kept.
  bool bAllocated = false;
};

// Rectangle textures are the default for new textures, frame buffers and
// images; switching this off makes later allocations 2D.
bool ofGetUsingArbTex();
void ofEnableArbTex();
void ofDisableArbTex();
