/*
 * Provides a current GL context, either from the program window when it is already set up or from
 * a hidden GLUT window that is created once and kept for later calls. Both pixel functions return
 * empty pixels while ofIsGLReady is false, so ofOffscreenContext::make normally has to succeed
 * first. ofRenderToPixels draws through a callback into a temporary frame buffer, while
 * ofReadCurrentTargetPixels trusts the size and isFbo flag recorded by ofRenderTarget.
 */
#include "ofOffscreenContext.h"

#include "ofAppRunner.h"
#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofRenderTarget.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

int hiddenWindow = 0;
constexpr int kWindowSize = 256;

// Probes over its own connection, closed again before returning. `why` may be null; an unset
// DISPLAY is reported as an empty name.
bool haveGlxDisplay(std::string* why) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = std::getenv("DISPLAY");
    if (why) *why = std::string("cannot open X display \"") + (name ? name : "") + "\"";
    return false;
  }
  int errorBase = 0, eventBase = 0;
  bool glx = glXQueryExtension(display, &errorBase, &eventBase);
  XCloseDisplay(display);
  if (!glx && why) *why = "the X display has no GLX";
  return glx;
}

// freeglut aborts if it must redraw a window that has no display callback, so the hidden window
// gets this empty one.
void noDisplay() {}

}  // namespace

bool ofOffscreenContext::make(std::string* why) {
  if (ofAppGlutWindow* window = ofGetWindowPtr(); window && window->isSetup()) {
    ofMakeGlutWindowCurrent(window->getGlutWindowId());
    return ofIsGLReady();
  }
  if (hiddenWindow == 0) {
    // freeglut would end the process without a display: check first.
    if (!haveGlxDisplay(why)) return false;
    // freeglut treats a second glutInit as a fatal error, so it runs only if nothing has
    // initialised GLUT yet.
    if (glutGet(GLUT_INIT_STATE) == 0) {
      int argc = 1;
      char name[] = "tesmira-offscreen";
      char* argv[] = {name, nullptr};
      glutInit(&argc, argv);
    }
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitWindowSize(kWindowSize, kWindowSize);
    hiddenWindow = glutCreateWindow("offscreen");
    glutDisplayFunc(noDisplay);
    glutHideWindow();
  }
  ofMakeGlutWindowCurrent(hiddenWindow);
  // Drawing "to the window" here means the hidden window's own buffer.
  if (ofGetRenderTargetDepth() == 0) ofSetWindowRenderTargetSize(kWindowSize, kWindowSize);
  if (!ofIsGLReady()) {
    if (why) *why = "the GL context cannot be used";
    return false;
  }
  return true;
}

ofPixels ofRenderToPixels(int width, int height, const std::function<void()>& draw) {
  ofPixels pixels;
  if (!ofIsGLReady() || width <= 0 || height <= 0) return pixels;
  ofFbo fbo;
  fbo.allocate(width, height, GL_RGBA);
  fbo.begin();
  ofPushStyle();
  if (draw) draw();
  ofPopStyle();
  fbo.end();
  fbo.readToPixels(pixels);
  return pixels;
}

ofPixels ofReadCurrentTargetPixels() {
  ofPixels pixels;
  if (!ofIsGLReady()) return pixels;
  const ofRenderTarget& target = ofGetCurrentRenderTarget();
  const int w = target.width, h = target.height;
  if (w <= 0 || h <= 0) return pixels;
  pixels.allocate(w, h, 4);
  // Packs rows without padding, which the w * 4 row size below depends on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!target.isFbo) glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.getData());
  if (!target.isFbo) {
    // The window's row 0 is its bottom row.
    unsigned char* data = pixels.getData();
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> swap(row);
    // Swaps rows from the outside in: with h = 5 it exchanges 0 and 4, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
      std::copy(data + top * row, data + (top + 1) * row, swap.begin());
      std::copy(data + bottom * row, data + (bottom + 1) * row, data + top * row);
      std::copy(swap.begin(), swap.end(), data + bottom * row);
    }
  }
  return pixels;
}
