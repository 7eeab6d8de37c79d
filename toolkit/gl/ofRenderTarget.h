#pragma once
// Where drawing goes: the window or a frame buffer, and which way its pixel
// rows run.
//
// Orientation, fixed once for the whole toolkit:
//   - Drawing coordinates run with y down and the origin at the top left, in
//     the window and in frame buffers alike (after ofSetupScreen, which the
//     loop and ofFbo::begin call).
//   - The window's pixel rows run as GL's do: row 0 is the BOTTOM row. So
//     glScissor, glReadPixels and glViewport on the window count rows from the
//     bottom.
//   - A frame buffer's pixel rows run with the drawing's y: row 0 is the TOP
//     row. So inside ofFbo::begin/end, glScissor(x, y, w, h) clips exactly the
//     drawing rectangle (x, y, w, h), glReadPixels row 0 is the top, and the
//     buffer's texture holds the picture top row first, like an image's.
//   The toolkit flips its projections (screen set-up, cameras) to match, and
//   turns glFrontFace inside frame buffers so that a face that is front-facing
//   in the window is front-facing in a frame buffer too.
//
// ofFbo::begin/end push and pop targets; each push saves the bound frame
// buffer, viewport, projection and modelview matrices, front-face winding and
// scissor (clip box and whether it is on), and the pop restores them, so
// targets nest. A pushed target starts with the scissor off.

#include "ofGLHeaders.h"

struct ofRenderTarget {
  GLuint framebuffer = 0;  // 0: the window
  int width = 0;
  int height = 0;
  bool isFbo = false;
};

// The target drawing goes to now.
const ofRenderTarget& ofGetCurrentRenderTarget();
bool ofIsRenderingToFbo();
// Binds `target`, after saving the state of the current one; sets the
// viewport to the whole target. Nothing but the bookkeeping in null mode.
void ofPushRenderTarget(const ofRenderTarget& target);
// Restores the previous target and its state. Unbalanced pops are ignored.
void ofPopRenderTarget();
// Depth of nested targets (0: drawing to the window).
int ofGetRenderTargetDepth();

// The window target's size; the window sets it on every resize. Before any
// window exists (headless) it is 1920x1080.
void ofSetWindowRenderTargetSize(int width, int height);

// The viewport of the current target in GL's own pixel coordinates (rows as
// the target's rows run). ofViewport keeps this record; it is also what a
// headless caller gets back from ofGetCurrentViewport.
struct ofViewportBox {
  int x = 0, y = 0, width = 0, height = 0;
};
ofViewportBox ofGetViewportBox();
void ofSetViewportBox(const ofViewportBox& box);
