#pragma once
// Conversions between the GL pixel formats the toolkit accepts.
//
// Callers name texture and frame-buffer formats the short way (GL_RGBA,
// GL_RGB, GL_LUMINANCE) or by a sized internal format (GL_RGBA8, GL_RGBA16,
// GL_RGBA32F, ...). These helpers turn either into what glTexImage2D needs.

// A sized internal format for a short one (GL_RGBA -> GL_RGBA8, ...);
// sized formats pass through unchanged.
int ofGetGLInternalFormat(int glFormat);
// The pixel-transfer format of an internal format (GL_RGBA16F -> GL_RGBA).
int ofGetGLFormatFromInternal(int glInternalFormat);
// The pixel-transfer type that keeps an internal format's precision
// (GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_FLOAT, GL_UNSIGNED_INT_24_8).
int ofGetGLTypeFromInternal(int glInternalFormat);
// Channels per pixel of a transfer format (GL_RGBA 4, GL_LUMINANCE 1, ...).
int ofGetNumChannelsFromGLFormat(int glFormat);
// Bytes per channel of a transfer type.
int ofGetBytesPerChannelFromGLType(int glType);
// Whether an internal format stores depth or depth and stencil.
bool ofIsGLDepthFormat(int glInternalFormat);
// The largest unpack/pack alignment (8, 4, 2 or 1) that divides a row.
int ofGetGLRowAlignment(int rowBytes);
