#pragma once
// The add-robot menu: the button at the left edge ("add_robot_button" of
// layer "add_menu") darkens the game and slides in a tape of robot kinds,
// eight to a page (the template objects of layer "robots", captioned from
// "Robby/robots.xml"). The child pages by dragging more than a tenth of the
// width or with the arrows (which act only when the tape is within 70 px of
// its page), and taps a kind: the menu closes and raises addRobotEvent with
// the kind's name (once for every kind whose icon lies under the tap, in
// tape order, when offsets make icons overlap).
//
// States: 1 closed, 2 moving, 0 open. One finger at a time. `engaged` is set
// by any button tap until the menu has closed again; the screen keeps touch
// downs from the in-game menu meanwhile.
//
// A button or a kind takes only a tap made on it: pressed and lifted on it
// (a kind where it is drawn at each moment, as the tape follows the finger).
// Opening and closing end the buttons' clicks under way without acting.

#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofxFTGLFont.h"
#include "robot_game/menus/RobbyMenuBase.h"

namespace robot_game {

class RobbyAddRobotMenu : public RobbyMenuBase {
 public:
  static constexpr int kPerPage = 8;
  static const char* const kCaptionFontFile;  // "Robby/font/a_lcdnovaobl.ttf"

  void setup(ofxInteractive* scene);
  void update();
  void draw();
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id, bool gameMenuBusy);
  void open();
  void close();
  void nextPage();
  void previousPage();
  // The buttons tapped by a touch that went down at `down` (a tap made in
  // place without it).
  void pressButtons(int x, int y) { pressButtons(x, y, ofVec2f(x, y)); }
  void pressButtons(int x, int y, const ofVec2f& down);
  bool isAtRest() const;

  int state = 1;
  float dim = 0;
  std::vector<ofxInteractiveObject*> templates;
  float tapeX = 0, targetX = 0, startX = 0;
  float originX = 160, originY = 180, cellWidth = 400, cellHeight = 360;
  int minTargetX = 0;
  AnimationSeq showBackgroundSeq, hideBackgroundSeq, showButtonSeq, showTapeSeq, hideButtonsSeq;
  ofEvent<std::string> addRobotEvent;
  bool engaged = false;
  bool active = false;
  ofVec2f lastTouch;
  // The tape's shift when the touch held now went down.
  float pressTapeX = 0;
  std::vector<ofRectangle> iconRects;
  std::vector<ofVec2f> iconOffsets;
  std::vector<std::wstring> captions;
  ofxFTGLFont captionFont;

 protected:
  void onAnimationStep(Animation& record, float value) override;
  void onAnimationEnd(const Animation& record) override;

 private:
  float nativeWidth() const;
  // Whether kind i, drawn on the tape shifted by `shift`, lies under the point.
  bool kindAt(size_t i, float shift, int x, int y);
  bool shown(ofxInteractiveObject* button) const;
};

}  // namespace robot_game
