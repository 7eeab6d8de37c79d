/*
 * Draws 2D shapes through fixed-function GL and keeps the current style in one static
 * GraphicsState. Setters record the style first and then send to GL what GL itself holds, such as
 * colour, line width and blending; fill, rectangle mode and circle resolution are read when a
 * shape is drawn. GL calls are guarded by ofIsGLReady. The screen set-up functions load projection
 * and modelview matrices from the viewport and leave modelview current, so the matrix calls that
 * follow move the drawing. Their y direction depends on whether the target is the window or a
 * frame buffer.
 */
#include "ofGraphics.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLight.h"
#include "ofLog.h"
#include "ofRenderTarget.h"

#include <cmath>
#include <vector>

namespace {

struct GraphicsState {
  ofStyle style;
  std::vector<ofStyle> styleStack;
  // This flag and depthTest lie outside ofStyle, so ofPushStyle and ofPopStyle neither save nor
  // restore them.
  bool backgroundAuto = true;
  bool depthTest = false;
};

// A function-local static is built on first use, so the state is ready even for a call made during
// static initialisation.
GraphicsState& gs() {
  static GraphicsState s;
  return s;
}

void applyColor() {
  if (!ofIsGLReady()) return;
  const ofColor& c = gs().style.color;
  glColor4ub(c.r, c.g, c.b, c.a);
}

void applyBlendMode(ofBlendMode mode) {
  if (!ofIsGLReady()) return;
  // The subtract case changes the equation, so it goes back to add first; otherwise the next mode
  // would go on subtracting.
  glBlendEquation(GL_FUNC_ADD);
  switch (mode) {
    case OF_BLENDMODE_ALPHA:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case OF_BLENDMODE_ADD:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case OF_BLENDMODE_SUBTRACT:
      glEnable(GL_BLEND);
      // Reverse subtract computes destination minus source times alpha: 0.8 under an opaque 0.3
      // becomes 0.5. Plain subtract would take the destination from the source.
      glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case OF_BLENDMODE_MULTIPLY:
      glEnable(GL_BLEND);
      // Gives source times destination plus destination times (1 - alpha): an opaque 0.5 over 0.8
      // becomes 0.4.
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case OF_BLENDMODE_SCREEN:
      glEnable(GL_BLEND);
      // Gives source times (1 - destination) plus destination: 0.5 over 0.5 becomes 0.75, and the
      // result never passes 1. Source alpha does not weight the colour here.
      glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
      break;
    case OF_BLENDMODE_DISABLED:
    default:
      glDisable(GL_BLEND);
      break;
  }
}

// Sends only the parts of a style that GL stores. The others need no call, since the drawing
// functions read them from gs() each time.
void applyStyle(const ofStyle& style) {
  if (!ofIsGLReady()) return;
  glColor4ub(style.color.r, style.color.g, style.color.b, style.color.a);
  glLineWidth(style.lineWidth);
  applyBlendMode(style.blendingMode);
  if (style.smoothing) {
    glEnable(GL_LINE_SMOOTH);
  } else {
    glDisable(GL_LINE_SMOOTH);
  }
}

// Wraps instead of clamping: 256 becomes 0, 300 becomes 44 and -1 becomes 255.
unsigned char low8(int v) { return static_cast<unsigned char>(v); }

}  // namespace

// ---- colour and style --------------------------------------------------------

void ofSetColor(int r, int g, int b) { ofSetColor(r, g, b, 255); }

// The integer, grey, hex and ofColor overloads all end here, so the recorded colour and the GL
// colour change together. Without a context only the record changes.
void ofSetColor(int r, int g, int b, int a) {
  gs().style.color = ofColor(low8(r), low8(g), low8(b), low8(a));
  applyColor();
}

void ofSetColor(int gray) { ofSetColor(gray, gray, gray, 255); }
void ofSetColor(int gray, int alpha) { ofSetColor(gray, gray, gray, alpha); }
void ofSetColor(const ofColor& color) { ofSetColor(color.r, color.g, color.b, color.a); }
void ofSetColor(const ofColor& color, int alpha) { ofSetColor(color.r, color.g, color.b, alpha); }
void ofSetColor(const ofFloatColor& color) { ofSetColor(ofColor(color)); }

// Reads 0xRRGGBB: 0xff8000 gives 255, 128, 0. Bits above the low 24 are dropped and alpha is
// always 255.
void ofSetHexColor(int hexColor) { ofSetColor((hexColor >> 16) & 0xff, (hexColor >> 8) & 0xff, hexColor & 0xff, 255); }

void ofFill() { gs().style.bFill = true; }
void ofNoFill() { gs().style.bFill = false; }
bool ofGetFill() { return gs().style.bFill; }

void ofSetLineWidth(float width) {
  gs().style.lineWidth = width;
  if (ofIsGLReady()) glLineWidth(width);
}

// Three points are the fewest that enclose an area, so smaller values, zero and negatives
// included, become 3.
void ofSetCircleResolution(int resolution) { gs().style.circleResolution = resolution < 3 ? 3 : resolution; }

void ofSetRectMode(ofRectMode mode) { gs().style.rectMode = mode; }
ofRectMode ofGetRectMode() { return gs().style.rectMode; }
void ofSetPolyMode(ofPolyWindingMode mode) { gs().style.polyMode = mode; }

void ofEnableSmoothing() {
  gs().style.smoothing = true;
  if (ofIsGLReady()) glEnable(GL_LINE_SMOOTH);
}

void ofDisableSmoothing() {
  gs().style.smoothing = false;
  if (ofIsGLReady()) glDisable(GL_LINE_SMOOTH);
}

const ofStyle& ofGetStyle() { return gs().style; }

// Replaces the whole style, including the parts that are only recorded, and then brings GL in line
// with it.
void ofSetStyle(const ofStyle& style) {
  gs().style = style;
  applyStyle(style);
}

void ofPushStyle() { gs().styleStack.push_back(gs().style); }

void ofPopStyle() {
  GraphicsState& s = gs();
  if (s.styleStack.empty()) {
    ofLogWarning("ofGraphics") << "ofPopStyle without ofPushStyle";
    return;
  }
  s.style = s.styleStack.back();
  s.styleStack.pop_back();
  // GL still holds the values set since the push, so restoring the record alone would leave the
  // drawing in the old colour and blending.
  applyStyle(s.style);
}

// ---- blending --------------------------------------------------------------

void ofEnableBlendMode(ofBlendMode mode) {
  gs().style.blendingMode = mode;
  applyBlendMode(mode);
}

void ofEnableBlendMode(int mode) {
  // Content stores the number; anything outside the table means "off".
  if (mode < OF_BLENDMODE_DISABLED || mode > OF_BLENDMODE_SCREEN) mode = OF_BLENDMODE_DISABLED;
  // The cast selects the enum overload; passing the int on would call this function again without
  // end.
  ofEnableBlendMode(static_cast<ofBlendMode>(mode));
}

void ofDisableBlendMode() { ofEnableBlendMode(OF_BLENDMODE_DISABLED); }
void ofEnableAlphaBlending() { ofEnableBlendMode(OF_BLENDMODE_ALPHA); }
void ofDisableAlphaBlending() { ofDisableBlendMode(); }

// ---- background and clearing -------------------------------------------------

void ofSetBackgroundColor(const ofColor& color) { gs().style.bgColor = color; }
ofColor ofGetBackgroundColor() { return gs().style.bgColor; }
void ofSetBackgroundAuto(bool automatic) { gs().backgroundAuto = automatic; }
bool ofGetBackgroundAuto() { return gs().backgroundAuto; }

// Records the colour for later clears and clears the current target at once. Both use the wrapped
// low 8 bits, so ofGetBackgroundColor returns what was cleared to.
void ofBackground(int r, int g, int b, int a) {
  ofColor color(low8(r), low8(g), low8(b), low8(a));
  ofSetBackgroundColor(color);
  ofClear(color);
}

void ofBackground(int gray, int alpha) { ofBackground(gray, gray, gray, alpha); }
void ofBackground(const ofColor& color) { ofBackground(color.r, color.g, color.b, color.a); }

void ofClear(float r, float g, float b, float a) {
  if (!ofIsGLReady()) return;
  // Components come in as 0..255 and GL wants 0..1, so 51 becomes 0.2.
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  glClearDepth(1.0);
  glClearStencil(0);
  // glClear obeys the write masks and the scissor box: with depth writes off the depth stays, and
  // with scissoring on only the box is cleared.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ofClear(float gray, float alpha) { ofClear(gray, gray, gray, alpha); }
void ofClear(const ofColor& color) { ofClear(color.r, color.g, color.b, color.a); }

void ofClearColour(const ofColor& color) {
  if (!ofIsGLReady()) return;
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ofClearAlpha() {
  if (!ofIsGLReady()) return;
  // With only alpha writable, the clear makes the target opaque and leaves red, green and blue
  // alone.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Without this, later drawing would write alpha only. It opens all four channels whatever the
  // mask was before.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// ---- depth, culling ------------------------------------------------------------

void ofEnableDepthTest() {
  gs().depthTest = true;
  if (ofIsGLReady()) glEnable(GL_DEPTH_TEST);
}

void ofDisableDepthTest() {
  gs().depthTest = false;
  if (ofIsGLReady()) glDisable(GL_DEPTH_TEST);
}

bool ofGetDepthTestEnabled() {
  // Asks GL itself, so a change made by a direct glEnable or glDisable is seen too; the recorded
  // flag answers only without a context.
  if (ofIsGLReady()) return glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  return gs().depthTest;
}

// Culling is not recorded anywhere, so a call without a context has no later effect.
void ofEnableCulling(int face) {
  if (!ofIsGLReady()) return;
  glEnable(GL_CULL_FACE);
  glCullFace(static_cast<GLenum>(face));
}

void ofDisableCulling() {
  if (ofIsGLReady()) glDisable(GL_CULL_FACE);
}

// ---- matrices --------------------------------------------------------------

void ofPushMatrix() {
  // Acts on the stack of the current matrix mode, which the screen set-up functions leave at
  // modelview. Each push needs its pop, as GL's stack has a limited depth.
  if (ofIsGLReady()) glPushMatrix();
}

void ofPopMatrix() {
  if (ofIsGLReady()) glPopMatrix();
}

void ofTranslate(float x, float y, float z) {
  // GL multiplies on the right, so the latest call acts on the vertices first: ofTranslate then
  // ofScale scales a shape about the translated origin.
  if (ofIsGLReady()) glTranslatef(x, y, z);
}

void ofTranslate(const ofVec3f& p) { ofTranslate(p.x, p.y, p.z); }

void ofScale(float x, float y, float z) {
  if (ofIsGLReady()) glScalef(x, y, z);
}

void ofScale(const ofVec3f& s) { ofScale(s.x, s.y, s.z); }
// With y running down the screen, positive degrees turn clockwise.
void ofRotate(float degrees) { ofRotate(degrees, 0, 0, 1); }

void ofRotate(float degrees, float axisX, float axisY, float axisZ) {
  if (ofIsGLReady()) glRotatef(degrees, axisX, axisY, axisZ);
}

void ofRotateX(float degrees) { ofRotate(degrees, 1, 0, 0); }
void ofRotateY(float degrees) { ofRotate(degrees, 0, 1, 0); }
void ofRotateZ(float degrees) { ofRotate(degrees, 0, 0, 1); }

void ofLoadIdentityMatrix() {
  if (ofIsGLReady()) glLoadIdentity();
}

void ofLoadMatrix(const ofMatrix4x4& m) {
  if (ofIsGLReady()) glLoadMatrixf(m.getPtr());
}

void ofMultMatrix(const ofMatrix4x4& m) {
  if (ofIsGLReady()) glMultMatrixf(m.getPtr());
}

ofMatrix4x4 ofGetCurrentModelViewMatrix() {
  if (!ofIsGLReady()) return ofMatrix4x4();
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  return ofMatrix4x4(m);
}

ofMatrix4x4 ofGetCurrentProjectionMatrix() {
  if (!ofIsGLReady()) return ofMatrix4x4();
  GLfloat m[16];
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  return ofMatrix4x4(m);
}

// ---- viewport and screen set-up -------------------------------------------------

void ofViewport(float x, float y, float width, float height, bool vflip) {
  const ofRenderTarget& target = ofGetCurrentRenderTarget();
  // One missing dimension is enough to select the whole target, and the given x and y are then
  // ignored as well.
  if (width <= 0 || height <= 0) {
    x = 0;
    y = 0;
    width = static_cast<float>(target.width);
    height = static_cast<float>(target.height);
  }
  // Window rows count from the bottom, frame buffer rows from the top.
  float glY = (vflip && !target.isFbo) ? target.height - y - height : y;
  // On a window 600 high, y 50 and height 100 give glY = 600 - 50 - 100 = 450. The casts drop
  // fractions towards zero.
  ofSetViewportBox({static_cast<int>(x), static_cast<int>(glY), static_cast<int>(width), static_cast<int>(height)});
}

void ofViewport(const ofRectangle& viewport, bool vflip) {
  ofViewport(viewport.x, viewport.y, viewport.width, viewport.height, vflip);
}

ofRectangle ofGetCurrentViewport() {
  const ofRenderTarget& target = ofGetCurrentRenderTarget();
  ofViewportBox box = ofGetViewportBox();
  // Undoes the flip of ofViewport: box y 450 and height 100 in a window 600 high give back y 50.
  float y = target.isFbo ? box.y : target.height - box.y - box.height;
  return ofRectangle(static_cast<float>(box.x), y, static_cast<float>(box.width), static_cast<float>(box.height));
}

int ofGetViewportWidth() { return ofGetViewportBox().width; }
int ofGetViewportHeight() { return ofGetViewportBox().height; }

void ofSetupScreen() { ofSetupScreenPerspective(); }

void ofSetupScreenPerspective(float width, float height, float fovDegrees, float nearDist, float farDist) {
  if (!ofIsGLReady()) return;
  // If either size is missing, both are taken from the viewport.
  if (width <= 0 || height <= 0) {
    ofViewportBox box = ofGetViewportBox();
    width = static_cast<float>(box.width);
    height = static_cast<float>(box.height);
  }
  // The viewport can be empty too; going on would divide by a zero height in the aspect ratio.
  if (width <= 0 || height <= 0) return;
  // Dividing by 360 instead of 180 converts to radians and halves the angle in one step.
  const double halfFov = fovDegrees * 3.14159265358979323846 / 360.0;
  // At this distance the field of view spans exactly the height at z = 0. For height 600 and 60
  // degrees it is 300 / tan(30°), about 519.6, so the chosen near and far planes are about 52 and
  // 5196.
  const double eyeDistance = (height / 2.0) / std::tan(halfFov);
  if (nearDist <= 0) nearDist = static_cast<float>(eyeDistance / 10.0);
  if (farDist <= 0) farDist = static_cast<float>(eyeDistance * 10.0);

  ofMatrix4x4 projection;
  projection.makePerspectiveMatrix(fovDegrees, width / height, nearDist, farDist);
  ofMatrix4x4 view;
  // The eye faces the middle of the drawing area, so x and y from 0 to width and height fill the
  // view at z = 0.
  view.makeLookAtViewMatrix(ofVec3f(width / 2, height / 2, static_cast<float>(eyeDistance)),
                            ofVec3f(width / 2, height / 2, 0), ofVec3f(0, 1, 0));
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection.getPtr());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(view.getPtr());
  // GL's y runs up. The window's rows run up as well, so a y-down drawing
  // needs a flip there; frame buffer rows already run down (ofRenderTarget.h).
  if (!ofIsRenderingToFbo()) {
    // The translation acts on a vertex first, then the mirror, so y becomes height - y: with
    // height 600, y 0 lands at 600, the top row, and y 600 at 0.
    glScalef(1, -1, 1);
    glTranslatef(0, -height, 0);
  }
  // Comes after the view is loaded because GL transforms a light position by the modelview matrix
  // current when the position is given.
  ofUpdateLightPositions();
}

void ofSetupScreenOrtho(float width, float height, bool vFlip, float nearDist, float farDist) {
  if (!ofIsGLReady()) return;
  if (width <= 0 || height <= 0) {
    ofViewportBox box = ofGetViewportBox();
    width = static_cast<float>(box.width);
    height = static_cast<float>(box.height);
  }
  // y-down on the window, or y-up in a frame buffer, both mean turning GL's y.
  bool flip = vFlip != ofIsRenderingToFbo();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (flip) {
    // Giving height as the bottom edge and 0 as the top puts y = 0 at GL's upper edge. This
    // happens for vFlip on the window and for no vFlip in a frame buffer; the other two cases take
    // the plain order.
    glOrtho(0, width, height, 0, nearDist, farDist);
  } else {
    glOrtho(0, width, 0, height, nearDist, farDist);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  ofUpdateLightPositions();
}

// ---- primitives ----------------------------------------------------------------

void ofDrawRectangle(float x, float y, float w, float h) { ofDrawRectangle(x, y, 0, w, h); }

void ofDrawRectangle(float x, float y, float z, float w, float h) {
  if (!ofIsGLReady()) return;
  // In centre mode x and y name the middle: x 100 with w 40 starts at 80. The depth z is not
  // shifted.
  if (gs().style.rectMode == OF_RECTMODE_CENTER) {
    x -= w / 2;
    y -= h / 2;
  }
  // The corners go round the edge in order, so the same four vertices serve as a filled quad and
  // as a closed outline.
  glBegin(gs().style.bFill ? GL_QUADS : GL_LINE_LOOP);
  glVertex3f(x, y, z);
  glVertex3f(x + w, y, z);
  glVertex3f(x + w, y + h, z);
  glVertex3f(x, y + h, z);
  glEnd();
}

void ofDrawRectangle(const ofRectangle& r) { ofDrawRectangle(r.x, r.y, 0, r.width, r.height); }
void ofDrawRectangle(const ofVec3f& p, float w, float h) { ofDrawRectangle(p.x, p.y, p.z, w, h); }

namespace {

void drawEllipse(float cx, float cy, float z, float rx, float ry) {
  if (!ofIsGLReady()) return;
  const int n = gs().style.circleResolution;
  if (gs().style.bFill) {
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(cx, cy, z);
    // Runs to n inclusive: the last point repeats the first at a full turn, which closes the fan.
    // With n = 4 that is the centre and five rim points.
    for (int i = 0; i <= n; ++i) {
      double a = 2 * 3.14159265358979323846 * i / n;
      glVertex3f(cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a)), z);
    }
  } else {
    glBegin(GL_LINE_LOOP);
    // Stops before n because a line loop joins its last point to the first by itself.
    for (int i = 0; i < n; ++i) {
      double a = 2 * 3.14159265358979323846 * i / n;
      glVertex3f(cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a)), z);
    }
  }
  glEnd();
}

}  // namespace

void ofDrawCircle(float x, float y, float radius) { drawEllipse(x, y, 0, radius, radius); }
void ofDrawCircle(float x, float y, float z, float radius) { drawEllipse(x, y, z, radius, radius); }
void ofDrawCircle(const ofVec3f& p, float radius) { drawEllipse(p.x, p.y, p.z, radius, radius); }

// Takes full width and height, halved here into radii. x and y are the centre whatever the
// rectangle mode is.
void ofDrawEllipse(float x, float y, float width, float height) { drawEllipse(x, y, 0, width / 2, height / 2); }

void ofDrawLine(float x1, float y1, float x2, float y2) { ofDrawLine(x1, y1, 0, x2, y2, 0); }

void ofDrawLine(float x1, float y1, float z1, float x2, float y2, float z2) {
  if (!ofIsGLReady()) return;
  glBegin(GL_LINES);
  glVertex3f(x1, y1, z1);
  glVertex3f(x2, y2, z2);
  glEnd();
}

void ofDrawLine(const ofVec3f& p1, const ofVec3f& p2) { ofDrawLine(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z); }

void ofDrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  ofDrawTriangle(ofVec3f(x1, y1), ofVec3f(x2, y2), ofVec3f(x3, y3));
}

void ofDrawTriangle(const ofVec3f& p1, const ofVec3f& p2, const ofVec3f& p3) {
  if (!ofIsGLReady()) return;
  // Unfilled, the three points form a loop, so the closing edge from p3 to p1 is drawn too.
  glBegin(gs().style.bFill ? GL_TRIANGLES : GL_LINE_LOOP);
  glVertex3f(p1.x, p1.y, p1.z);
  glVertex3f(p2.x, p2.y, p2.z);
  glVertex3f(p3.x, p3.y, p3.z);
  glEnd();
}

// Only x and y are passed on, so p.z has no effect on the text.
void ofDrawBitmapString(const std::string& text, const ofVec3f& p) { ofDrawBitmapString(text, p.x, p.y); }
