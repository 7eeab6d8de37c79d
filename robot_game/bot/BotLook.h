#pragma once
// How a robot is drawn: its picture (a frame of its sprite strip, or a plain
// picture) filling its rectangle, and its number (one more than the
// robot's) in the number box of its kind, in the robot font at 12 px,
// dark grey, or at 16 px, red, when it is the selected robot. The number box
// of each kind comes from "Robby/robots.xml" (<robots><kind x y w h/>),
// relative to the rectangle's top-left corner; a kind not listed there has
// an empty box at the corner.
//
// A look owns its fonts: a copy loads its own.

#include <string>

#include "ofRectangle.h"
#include "robot_game/common/OwnedFont.h"

class ofxInteractiveObject;

namespace robot_game {

class BotLook {
 public:
  static constexpr const char* kFontFile = "Robby/font/Digital Regular.ttf";

  // Loads the fonts and the number box of the robot kind `kind` (may be empty).
  void load(const std::string& kind);
  // In the robot's frame (its scaling and rotation applied). number -1
  // draws no number.
  void draw(ofxInteractiveObject* object, int spriteFrame, const ofRectangle& rect, int number, bool selected) const;

  const OwnedFont& numberFont() const { return numberFont_; }

 private:
  OwnedFont numberFont_, selectedNumberFont_;  // sizes 12 and 16
  ofRectangle numberRect_;
};

}  // namespace robot_game
