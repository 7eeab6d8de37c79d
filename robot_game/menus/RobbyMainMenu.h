#pragma once
// The robot game's main menu: the map carousel in the upper half, two
// arrows that step it, and the editor, sound, instruction and exit buttons
// with their captions (layer "main_menu" of the game scene).
//
// A tap on a map tile raises mapChosenEvent with the archive's path. The
// editor button fades in a full-screen picture that the next touch fades out
// (that touch does nothing else). The sound button mutes or unmutes the whole
// scene, silently when it mutes. The instruction button raises menuEvent
// "button_instruction_scale"; the exit button sends the application message
// "exit". Buttons act when their click pulse ends.
//
// show() slides the menu in; showCompleteEvent "mainMenuShowComplete" follows
// when the last caption has popped in. hide() slides it out and sends the
// carousel away; from then on its buttons take no tap, and the clicks under
// way end without acting (so does the exit's click when the exit acts, and
// the editor's picture, covering the menu, ends the others too).

#include <string>

#include "ofEvent.h"
#include "robot_game/menus/RobbyMenuBase.h"

namespace robot_game {

class RobbyMainMenu : public RobbyMenuBase {
 public:
  void setup(ofxInteractive* scene);
  void show();
  void hide();
  void update();
  void draw();
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);
  // Also ends the carousel's drag by the held finger, choosing no tile.
  void letGo() override;
  // A tap made in place; a tap by a touch that went down at `down`.
  void clickButtonAt(int x, int y) { clickButtonAt(x, y, ofVec2f(x, y)); }
  void clickButtonAt(int x, int y, const ofVec2f& down);
  // Nothing moves or fades: drawing again shows the same picture.
  bool isAtRest() const;
  // Whether draw() draws the layer: not once the menu has slid out
  // completely (every object of it is then invisible).
  bool drawsLayer() const;

  ofxInteractiveObject* leftArrow = nullptr;
  ofxInteractiveObject* rightArrow = nullptr;
  AnimationSeq showBackgroundSeq, hideBackgroundSeq, hideArrowsSeq, hideEditorButtonSeq, hideSoundButtonSeq,
      hideInstructionButtonSeq, hideExitButtonSeq, showRightArrowSeq, showLeftArrowSeq, showEditorButtonSeq,
      showSoundButtonSeq, showInstructionButtonSeq, showExitButtonSeq;
  bool shown = false;
  bool mapChosen = false;
  bool soundOn = true;
  ofEvent<std::wstring> mapChosenEvent;
  ofEvent<std::string> showCompleteEvent;
  AnimationSeq timerEditorSeq, timerRightArrowSeq, timerOffSoundSeq;
  ofEvent<std::string> menuEvent;
  bool active = false;
  float editorFade = 0, editorFadeTarget = 0;
  ofxInteractiveObject* editorPicture = nullptr;

 protected:
  void onAnimationEnd(const Animation& record) override;
};

}  // namespace robot_game
