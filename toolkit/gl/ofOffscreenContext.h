#pragma once
// A GL context for programs without a window of their own: GL tests, and
// tools that render pictures. It is a hidden GLUT window (so everything GLUT
// offers works as in the program), made once per process; under Xvfb it
// gives Mesa's software renderer.
//
//   ASSERT_TRUE(ofOffscreenContext::make());
//   ofPixels px = ofRenderToPixels(64, 32, [] {
//     ofSetColor(255, 0, 0);
//     ofDrawRectangle(0, 0, 10, 10);
//   });
//   px.getColor(5, 5);   // red; row 0 is the top
//
// The hidden window is 256x256; drawing to "the window" without a frame
// buffer goes to its back buffer (see ofReadCurrentTargetPixels). When the
// program window exists already (ofSetupOpenGL), its context is used instead.

#include "ofPixels.h"

#include <functional>
#include <string>

namespace ofOffscreenContext {
// Makes a context current on the calling thread (creating the hidden window
// the first time). False, with the reason in `why`, when there is no X
// display with GLX; the process does not end.
bool make(std::string* why = nullptr);
}  // namespace ofOffscreenContext

// Draws into a fresh width x height RGBA frame buffer, cleared to transparent
// black, with the screen set up as in the loop (y down), and returns its
// pixels top row first. Empty pixels when there is no context.
ofPixels ofRenderToPixels(int width, int height, const std::function<void()>& draw);

// The pixels of the current target's whole area, top row first: a frame
// buffer's rows as they are, the window's rows turned (GL counts them from
// the bottom). Reads the window's back buffer, so call it before the swap.
ofPixels ofReadCurrentTargetPixels();
