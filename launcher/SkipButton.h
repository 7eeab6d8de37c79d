#pragma once
// The button that lets the user start the main program at once, without
// waiting for the update. A press makes it blink for 12 frames (the
// highlight picture shows through while the normal one fades out), and the
// click is reported once the normal picture is almost opaque again, so the
// user sees the press answered before the launcher moves on.

#include <string>

#include "ofImage.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

class SkipButton {
 public:
  // Hit area when the normal picture cannot be loaded, so the button still
  // works without its art.
  static constexpr float kDefaultWidth = 306;
  static constexpr float kDefaultHeight = 60;

  // Loads both pictures; the hit area is the normal picture's size at (x, y).
  void setup(const std::string& normalPath, const std::string& highlightPath, float x, float y);
  // Once per frame: eases the opacity and reports a completed click.
  void update();
  void draw();

  // An accepted press: starts (or restarts) the blink.
  void press();

  // True for exactly one update, when a click completes.
  bool isClicked() const { return clicked_; }
  bool isPressed() const { return pressed_; }
  const ofRectangle& getRect() const { return rect_; }
  float getAlpha() const { return alpha_; }
  int getBlinkFrame() const { return blinkFrame_; }

 private:
  bool pressed_ = false;
  bool clicked_ = false;
  ofImage normalImage_;
  ofImage highlightImage_;
  float easing_ = 0.1f;  // share of the distance to the target opacity covered per frame
  ofRectangle rect_;
  ofVec2f position_;
  float alpha_ = 255;
  float targetAlpha_ = 255;
  int blinkFrame_ = -1;  // frames since the press; -1 when not blinking
};
