#pragma once
// Blurs whatever is drawn between begin() and end().
//
// The drawing goes into an off-screen buffer (fboA), which end() blurs by
// alternating horizontal and vertical passes through a second buffer (fboB);
// draw() shows the result, which stays in fboA. Each pass samples nine texels
// along one axis, spaced `amount` pixels apart, weighted 1 2 3 4 5 4 3 2 1 / 25.
// Pass i of n uses amount x (1/n + i/n x (1 - 1/n)): the passes widen toward
// the full amount.

#include "ofFbo.h"
#include "ofShader.h"

class ofxBlurShader {
 public:
  ofxBlurShader() = default;
  ofxBlurShader(const ofxBlurShader&) = delete;
  ofxBlurShader& operator=(const ofxBlurShader&) = delete;

  // Allocates both buffers (RGBA, no multisampling) and builds the shaders.
  void setup(float width, float height);
  // Stores the settings and starts drawing into fboA (not cleared). Before
  // setup() it only logs an error.
  void begin(float amount, int iterations);
  // Ends the drawing and runs the passes; nothing before setup().
  void end();
  // The result at (x, y) sized w by h, in white.
  void draw(float x, float y, float w, float h);

  bool isAllocated() const { return allocated; }
  ofFbo& getResult() { return fboA; }
  float getBlurAmount() const { return blurAmount; }
  int getBlurIterations() const { return blurIterations; }

  // Sample spacing of pass i of n (see above).
  static float passAmount(float amount, int pass, int passes);

 private:
  int blurIterations = 0;
  float blurAmount = 0.0f;
  bool allocated = false;
  ofFbo fboA;
  ofFbo fboB;
  ofShader horizontalShader;
  ofShader verticalShader;
};
