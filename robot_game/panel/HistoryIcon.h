#pragma once
// One command of the command-queue panel: its picture, where it rests and
// where it is drawn, how far a finger has dragged it, and its fades.
// Positions are panel content coordinates (top-left corners). Every value
// eases by a fixed factor of 0.2 per update.

#include "ofRectangle.h"
#include "ofVec2f.h"

class ofxInteractiveObject;

namespace robot_game {

class HistoryIcon {
 public:
  // Fades in from alpha 0 at (x, y) toward (targetX, targetY). `picture` may
  // be null (a command without a picture draws only its bar).
  void init(ofxInteractiveObject* picture, float x, float y, float targetX, float targetY, int command);
  void update();
  void draw();
  // Less than half a pixel from its resting place.
  bool arrived() const;
  // Not held, and every eased value within a visible step of its target.
  bool isAtRest() const;
  // Width and height of the picture; (0, 0) without one.
  ofVec2f pictureSize() const;

  ofVec2f dragOffset;
  ofVec2f position, target;
  int command = 0;
  ofxInteractiveObject* object = nullptr;
  float alpha = 0, alphaTarget = 255;
  float scale = 1, scaleTarget = 1;
  float removeFade = 1;  // falls toward 0 as the icon is dragged out to the right
  ofRectangle rect;
  bool dragging = false;
};

}  // namespace robot_game
