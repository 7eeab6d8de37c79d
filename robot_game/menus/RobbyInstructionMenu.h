#pragma once
// The instruction menu: five full-width pages (objects "1".."5" of layer
// "instruction_menu") that the child turns with two arrows or by swiping
// more than a tenth of the width, plus a return button and two captioned
// buttons that only click.
//
// The strip follows the finger (not while it is over an arrow) and eases to
// its page by 0.1 per frame when released. Taps are refused while any of the
// menu's animations runs, and buttons react only when scaled above half.
// Return raises closeEvent; the screen then calls hide(), and the menu stays
// open until its closing animations have all ended. The page survives
// closing and reopening.

#include "ofEvent.h"
#include "robot_game/menus/RobbyMenuBase.h"

namespace robot_game {

class RobbyInstructionMenu : public RobbyMenuBase {
 public:
  static constexpr int kPages = 5;

  void setup(ofxInteractive* scene);
  void show();
  void hide();
  void update();
  void draw();
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);
  void nextPage();
  void previousPage();
  // A tap made in place; a tap by a touch that went down at `down`.
  void clickButtonAt(int x, int y) { clickButtonAt(x, y, ofVec2f(x, y)); }
  void clickButtonAt(int x, int y, const ofVec2f& down);
  bool isAtRest() const;

  AnimationSeq timerReturnSeq, timerStartSeq, hideLeftRightSeq, showBackgroundSeq, showEditorButtonSeq,
      showSoundButtonSeq, showArrowSeq, hideBackgroundSeq, hideButtonsSeq, hideInstructionButtonSeq, hideExitButtonSeq,
      showExitButtonSeq;
  bool open = false;
  float pageOffset = 0, pageTarget = 0;
  int pageLimit = 0;
  ofEvent<void> closeEvent;
  ofxInteractiveObject* leftArrow = nullptr;
  ofxInteractiveObject* rightArrow = nullptr;
  bool closing = false;
  bool active = false;
  ofVec2f lastTouch, dragDelta;

 protected:
  void onAnimationStep(Animation& record, float value) override;
  void onAnimationEnd(const Animation& record) override;

 private:
  bool overArrow(int x, int y) const;
  float nativeWidth() const;
};

}  // namespace robot_game
