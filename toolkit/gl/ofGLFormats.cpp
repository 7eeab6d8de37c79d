/*
 * Maps between the GL names for a texture's storage and those for pixel data in memory. From an
 * internal format come the matching pixel format and data type, and from these the channels per
 * pixel and bytes per channel that size a buffer. The functions are plain lookups that keep no
 * state and make no GL calls, so they work without a context.
 */
#include "ofGLFormats.h"

#include "ofGLHeaders.h"

// Gives a generic format its sized storage. Anything unlisted, such as a format that is already
// sized, comes back unchanged, so applying this twice does no harm.
int ofGetGLInternalFormat(int glFormat) {
  switch (glFormat) {
    case GL_RGBA:
      return GL_RGBA8;
    case GL_RGB:
      return GL_RGB8;
    case GL_LUMINANCE:
      return GL_LUMINANCE8;
    case GL_LUMINANCE_ALPHA:
      return GL_LUMINANCE8_ALPHA8;
    case GL_ALPHA:
      return GL_ALPHA8;
    case GL_RED:
      return GL_R8;
    case GL_RG:
      return GL_RG8;
    case GL_DEPTH_COMPONENT:
      return GL_DEPTH_COMPONENT24;
    case GL_DEPTH_STENCIL:
      return GL_DEPTH24_STENCIL8;
    default:
      return glFormat;
  }
}

int ofGetGLFormatFromInternal(int glInternalFormat) {
  switch (glInternalFormat) {
    case GL_RGBA:
    case GL_RGBA8:
    case GL_RGBA16:
    case GL_RGBA16F:
    case GL_RGBA32F:
      return GL_RGBA;
    case GL_RGB:
    case GL_RGB8:
    case GL_RGB16:
    case GL_RGB16F:
    case GL_RGB32F:
      return GL_RGB;
    case GL_LUMINANCE:
    case GL_LUMINANCE8:
    case GL_LUMINANCE16:
    case GL_LUMINANCE16F_ARB:
    case GL_LUMINANCE32F_ARB:
      return GL_LUMINANCE;
    case GL_LUMINANCE_ALPHA:
    case GL_LUMINANCE8_ALPHA8:
    case GL_LUMINANCE16_ALPHA16:
    case GL_LUMINANCE_ALPHA16F_ARB:
    case GL_LUMINANCE_ALPHA32F_ARB:
      return GL_LUMINANCE_ALPHA;
    case GL_ALPHA:
    case GL_ALPHA8:
      return GL_ALPHA;
    case GL_RED:
    case GL_R8:
    case GL_R16:
    case GL_R16F:
    case GL_R32F:
      return GL_RED;
    case GL_RG:
    case GL_RG8:
    case GL_RG16:
    case GL_RG16F:
    case GL_RG32F:
      return GL_RG;
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT16:
    case GL_DEPTH_COMPONENT24:
    case GL_DEPTH_COMPONENT32:
    case GL_DEPTH_COMPONENT32F:
      return GL_DEPTH_COMPONENT;
    case GL_DEPTH_STENCIL:
    case GL_DEPTH24_STENCIL8:
    case GL_DEPTH32F_STENCIL8:
      return GL_DEPTH_STENCIL;
    default:
      // Unlisted formats are taken for four-channel colour, which also makes ofIsGLDepthFormat
      // answer false for them.
      return GL_RGBA;
  }
}

int ofGetGLTypeFromInternal(int glInternalFormat) {
  switch (glInternalFormat) {
    case GL_RGBA16F:
    case GL_RGBA32F:
    case GL_RGB16F:
    case GL_RGB32F:
    case GL_LUMINANCE16F_ARB:
    case GL_LUMINANCE32F_ARB:
    case GL_LUMINANCE_ALPHA16F_ARB:
    case GL_LUMINANCE_ALPHA32F_ARB:
    case GL_R16F:
    case GL_R32F:
    case GL_RG16F:
    case GL_RG32F:
    case GL_DEPTH_COMPONENT32F:
      // Half-float storage is paired with full floats in memory and GL converts on transfer:
      // GL_RGBA16F takes 4 bytes per channel on the client side, not 2.
      return GL_FLOAT;
    case GL_RGBA16:
    case GL_RGB16:
    case GL_LUMINANCE16:
    case GL_LUMINANCE16_ALPHA16:
    case GL_R16:
    case GL_RG16:
    case GL_DEPTH_COMPONENT16:
      return GL_UNSIGNED_SHORT;
    case GL_DEPTH_COMPONENT24:
    case GL_DEPTH_COMPONENT32:
    case GL_DEPTH_COMPONENT:
      return GL_UNSIGNED_INT;
    case GL_DEPTH_STENCIL:
    case GL_DEPTH24_STENCIL8:
      return GL_UNSIGNED_INT_24_8;
    case GL_DEPTH32F_STENCIL8:
      return GL_FLOAT_32_UNSIGNED_INT_24_8_REV;
    default:
      return GL_UNSIGNED_BYTE;
  }
}

// Expects a pixel format, not a sized one: GL_RGBA8 would fall to the default and count as 1, so
// convert with ofGetGLFormatFromInternal first.
int ofGetNumChannelsFromGLFormat(int glFormat) {
  switch (glFormat) {
    case GL_RGBA:
    case GL_BGRA:
      return 4;
    case GL_RGB:
    case GL_BGR:
      return 3;
    case GL_LUMINANCE_ALPHA:
    case GL_RG:
      return 2;
    default:
      return 1;
  }
}

int ofGetBytesPerChannelFromGLType(int glType) {
  switch (glType) {
    case GL_UNSIGNED_SHORT:
    case GL_SHORT:
    case GL_HALF_FLOAT:
      return 2;
    case GL_FLOAT:
    case GL_UNSIGNED_INT:
    case GL_INT:
    // A packed type: these 4 bytes hold depth and stencil together, which fits GL_DEPTH_STENCIL
    // counting as one channel above.
    case GL_UNSIGNED_INT_24_8:
      return 4;
    default:
      return 1;
  }
}

bool ofIsGLDepthFormat(int glInternalFormat) {
  int format = ofGetGLFormatFromInternal(glInternalFormat);
  return format == GL_DEPTH_COMPONENT || format == GL_DEPTH_STENCIL;
}

// Picks the largest alignment GL accepts that divides the row, so GL expects no padding between
// rows. Five RGB pixels of 8 bits make 15 bytes and need 1; under GL's default of 4 each row would
// be taken as 16 bytes and the picture would skew.
int ofGetGLRowAlignment(int rowBytes) {
  if (rowBytes % 8 == 0) return 8;
  if (rowBytes % 4 == 0) return 4;
  if (rowBytes % 2 == 0) return 2;
  return 1;
}
