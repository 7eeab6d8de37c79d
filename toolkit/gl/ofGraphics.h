#pragma once
// Drawing state and 2D primitives: colour and style, blending, the matrix
// stack, viewport and screen set-up, depth test and culling, rectangles,
// circles, lines, triangles and free shapes.
//
// Everything here is a safe no-op without a GL context (see ofGLContext.h),
// except that the style (colour, fill, blend mode ...) is still recorded, so
// ofGetStyle answers headless too. Coordinates: see ofRenderTarget.h (y runs
// down from the top-left corner of the window or frame buffer).

#include "ofColor.h"
#include "ofGLConstants.h"
#include "ofMatrix4x4.h"
#include "ofRectangle.h"
#include "ofStyle.h"
#include "ofVec3f.h"

#include <string>

// ---- colour and style ------------------------------------------------------
// Components 0..255; ints keep their low 8 bits, as an ofColor built from
// ints does. Float colours (0..1) go through the ofFloatColor overload.
void ofSetColor(int r, int g, int b);
void ofSetColor(int r, int g, int b, int a);
void ofSetColor(int gray);
void ofSetColor(int gray, int alpha);
void ofSetColor(const ofColor& color);
void ofSetColor(const ofColor& color, int alpha);
void ofSetColor(const ofFloatColor& color);
void ofSetHexColor(int hexColor);

void ofFill();
void ofNoFill();
bool ofGetFill();
void ofSetLineWidth(float width);
void ofSetCircleResolution(int resolution);
void ofSetRectMode(ofRectMode mode);
ofRectMode ofGetRectMode();
void ofSetPolyMode(ofPolyWindingMode mode);
void ofEnableSmoothing();
void ofDisableSmoothing();

const ofStyle& ofGetStyle();
void ofSetStyle(const ofStyle& style);
void ofPushStyle();
// Restores the style saved by the matching ofPushStyle; an unbalanced pop is
// ignored.
void ofPopStyle();

// ---- blending --------------------------------------------------------------
// DISABLED 0, ALPHA 1, ADD 2, SUBTRACT 3, MULTIPLY 4, SCREEN 5.
void ofEnableBlendMode(ofBlendMode mode);
void ofEnableBlendMode(int mode);  // the number as content files store it
void ofDisableBlendMode();
void ofEnableAlphaBlending();   // = ofEnableBlendMode(OF_BLENDMODE_ALPHA)
void ofDisableAlphaBlending();  // = ofDisableBlendMode()

// ---- background and clearing -----------------------------------------------
// Sets the colour the loop clears each frame to, and clears colour and depth
// of the current target now.
void ofBackground(int r, int g, int b, int a = 255);
void ofBackground(int gray, int alpha = 255);
void ofBackground(const ofColor& color);
void ofSetBackgroundColor(const ofColor& color);  // without clearing now
ofColor ofGetBackgroundColor();
// Whether the loop clears the window before each draw (default true).
void ofSetBackgroundAuto(bool automatic);
bool ofGetBackgroundAuto();
// Clears colour and depth (and stencil) of the current target.
void ofClear(float r, float g, float b, float a = 0);
void ofClear(float gray, float alpha = 0);
void ofClear(const ofColor& color);
void ofClearAlpha();
// Clears only the colour of the current target: its depth and stencil stay.
void ofClearColour(const ofColor& color);

// ---- depth, culling, scissor ------------------------------------------------
void ofEnableDepthTest();
void ofDisableDepthTest();
bool ofGetDepthTestEnabled();
// Face culling; `face` is GL_BACK, GL_FRONT or GL_FRONT_AND_BACK.
void ofEnableCulling(int face = 0x0405 /* GL_BACK */);
void ofDisableCulling();

// ---- matrices --------------------------------------------------------------
void ofPushMatrix();
void ofPopMatrix();
void ofTranslate(float x, float y, float z = 0);
void ofTranslate(const ofVec3f& p);
void ofScale(float x, float y, float z = 1);  // z = 0 is allowed (flattens)
void ofScale(const ofVec3f& s);
void ofRotate(float degrees);  // about z
void ofRotate(float degrees, float axisX, float axisY, float axisZ);
void ofRotateX(float degrees);
void ofRotateY(float degrees);
void ofRotateZ(float degrees);
void ofLoadIdentityMatrix();
void ofLoadMatrix(const ofMatrix4x4& m);
void ofMultMatrix(const ofMatrix4x4& m);
// The GL matrices now (identity in null mode).
ofMatrix4x4 ofGetCurrentModelViewMatrix();
ofMatrix4x4 ofGetCurrentProjectionMatrix();

// ---- viewport and screen set-up ----------------------------------------------
// Viewport in drawing coordinates (top-left origin) when vflip, else in the
// target's own GL pixel coordinates. A width or height of 0 or less means
// the whole target.
void ofViewport(float x = 0, float y = 0, float width = 0, float height = 0, bool vflip = true);
void ofViewport(const ofRectangle& viewport, bool vflip = true);
// The current viewport in drawing coordinates (top-left origin).
ofRectangle ofGetCurrentViewport();
int ofGetViewportWidth();
int ofGetViewportHeight();

// Perspective projection in which the plane z = 0 maps 1:1 to the pixels of
// the viewport, y down; what the loop and ofFbo::begin set up. 0 sizes mean
// the viewport's; 0 near/far are chosen from the eye distance.
void ofSetupScreen();
void ofSetupScreenPerspective(float width = 0, float height = 0, float fovDegrees = 60, float nearDist = 0,
                              float farDist = 0);
// Orthographic projection over width x height; y down when vFlip, else up
// (origin at the bottom left).
void ofSetupScreenOrtho(float width = 0, float height = 0, bool vFlip = true, float nearDist = -1, float farDist = 1);

// ---- primitives --------------------------------------------------------------
void ofDrawRectangle(float x, float y, float w, float h);
void ofDrawRectangle(float x, float y, float z, float w, float h);
void ofDrawRectangle(const ofRectangle& r);
void ofDrawRectangle(const ofVec3f& p, float w, float h);
void ofDrawCircle(float x, float y, float radius);
void ofDrawCircle(float x, float y, float z, float radius);
void ofDrawCircle(const ofVec3f& p, float radius);
void ofDrawEllipse(float x, float y, float width, float height);
void ofDrawLine(float x1, float y1, float x2, float y2);
void ofDrawLine(float x1, float y1, float z1, float x2, float y2, float z2);
void ofDrawLine(const ofVec3f& p1, const ofVec3f& p2);
void ofDrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
void ofDrawTriangle(const ofVec3f& p1, const ofVec3f& p2, const ofVec3f& p3);

// Older names of the same calls.
inline void ofRect(float x, float y, float w, float h) { ofDrawRectangle(x, y, w, h); }
inline void ofRect(const ofRectangle& r) { ofDrawRectangle(r); }
inline void ofCircle(float x, float y, float radius) { ofDrawCircle(x, y, radius); }
inline void ofCircle(const ofVec3f& p, float radius) { ofDrawCircle(p, radius); }
inline void ofEllipse(float x, float y, float w, float h) { ofDrawEllipse(x, y, w, h); }
inline void ofLine(float x1, float y1, float x2, float y2) { ofDrawLine(x1, y1, x2, y2); }
inline void ofLine(const ofVec3f& p1, const ofVec3f& p2) { ofDrawLine(p1, p2); }
inline void ofTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  ofDrawTriangle(x1, y1, x2, y2, x3, y3);
}

// Free shapes: contours of vertices, filled by the poly winding mode
// (ofSetPolyMode; concave and self-overlapping outlines are tessellated) or
// outlined with ofNoFill.
void ofBeginShape();
void ofVertex(float x, float y, float z = 0);
void ofVertex(const ofVec3f& p);
// Starts another contour (a hole or a second part) of the same shape.
void ofNextContour(bool close = true);
void ofEndShape(bool close = false);

// Text in a small fixed-width font, the baseline of the first line at y.
// For labels and diagnostics; in the window and frame buffers alike.
void ofDrawBitmapString(const std::string& text, float x, float y);
void ofDrawBitmapString(const std::string& text, const ofVec3f& p);
