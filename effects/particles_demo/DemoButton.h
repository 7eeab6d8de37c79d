#pragma once
// One button of the particle demo's panel: an effect button (a preset file
// name) or a control button ("drawmode", "clear", "photo").
//
// The button is placed at a fraction of the window (posX, posY) and hit
// inside its plain image's rectangle widened by 2 px to the left and top. A
// lit button shows its active image tinted by the colour animation; the lit
// look fades in and out (alpha eased toward 1 or 0 by 0.07 x dt a frame,
// taken the rest of the way once it is within 1/1024, where the drawn look
// moves by at most one level, so a fade ends). A
// button lit with a delay switches itself off once the delay has passed.
//
// A button remembers the look it was last drawn with, so its owner can tell
// whether drawing it again would change the screen, and where.
//
// The images and the animation belong to the demo; a button only points to
// them. A button without a plain image is neither drawn nor hit.

#include <cstdint>
#include <string>

#include "ofRectangle.h"

class ofImage;
class AnimationSeq3D;

namespace effects {

class DemoButton {
 public:
  static constexpr const char* kEffectKind = "effect_button";
  static constexpr const char* kControlKind = "control_button";

  void initEffect(float x, float y, ofImage* plain, ofImage* active, AnimationSeq3D* colour, const std::string& preset);
  void initControl(float x, float y, ofImage* plain, AnimationSeq3D* colour, const std::string& type);
  // Lit or not; `delayMillis` > 0 switches it off after that many milliseconds.
  void setActive(bool lit, int delayMillis);
  // (x, y) in window pixels.
  bool hitTest(int x, int y) const;
  // Lays the button out in a window of width x height; dt = 60 / frame rate.
  void update(int width, int height, float dt);
  // Draws the button and remembers its look as shown.
  void draw();

  // What draw() paints: the opacity of the plain image and the colour and
  // opacity of the lit image (colour 0 when it is not shown).
  struct Look {
    int plainAlpha = -1, red = 0, green = 0, blue = 0, litAlpha = 0;
    bool operator==(const Look& other) const {
      return plainAlpha == other.plainAlpha && red == other.red && green == other.green && blue == other.blue &&
             litAlpha == other.litAlpha;
    }
  };
  Look look() const;
  // Whether draw() would paint it otherwise than it was drawn last.
  bool lookChanged() const { return image != nullptr && !(look() == shown); }
  // Whether its look goes on changing without input: its lit look still
  // fading, a delay running, or its colour running while it is lit.
  bool changesByItself() const;
  // Where it is drawn, in window pixels (empty without an image).
  ofRectangle bounds() const;

  bool isEffect() const { return kind == kEffectKind; }

  ofImage* image = nullptr;
  ofImage* activeImage = nullptr;
  AnimationSeq3D* color = nullptr;
  float posX = 0, posY = 0;  // fractions of the window
  int areaWidth = 0, areaHeight = 0;
  int delay = 0;
  int64_t activatedAt = 0;
  bool active = false;
  std::string kind;
  std::string name;
  float targetAlpha = 0;
  float alpha = 0;
  Look shown;  // the look of the last draw(); never drawn: none
};

}  // namespace effects
