#pragma once
// The in-game menu (layer "game_menu"): the menu button in the corner opens
// it, dimming the game, turning the button into a return button, swapping
// the caption beside it (clipped to its box at (1611, 46, 154, 35)) and
// sliding in five buttons with captions from the right edge, each with one
// of five slide timings shuffled anew at every opening and closing.
//
// Words raised on menuEvent: "show_path_button_1"/"_0" and
// "show_history_1"/"_0" (toggles), "close_button_scale" and
// "description_button_scale" (the menu closes after sending them),
// "instruction_button_scale" (only while open; the menu stays open).
// `busy` is set by any tap on a button and cleared when the menu has closed
// completely; `open` from show() to hide().

#include <map>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "robot_game/menus/RobbyMenuBase.h"

namespace robot_game {

class RobbyGameMenu : public RobbyMenuBase {
 public:
  // The five sliding buttons, in the order of the slide animations' index.
  static const std::vector<std::string>& slidingButtons();

  void setup(ofxInteractive* scene);
  void show();
  void hide();
  void update();
  void draw();
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id, bool addRobotTapeOpen);
  // A tap made in place; a tap by a touch that went down at `down`.
  void clickButtonAt(int x, int y) { clickButtonAt(x, y, ofVec2f(x, y)); }
  void clickButtonAt(int x, int y, const ofVec2f& down);
  // Reorders slideSequences (swap element k with one below k + 1).
  void shuffleSlides();
  bool isAtRest() const { return player.getAnimations().empty(); }

  bool showHistory = true;
  bool showPath = false;
  bool open = false;
  bool busy = false;
  AnimationSeq showBackgroundSeq, hideBackgroundSeq, hideGameMenuTextSeq, hideGameMenuButtonSeq, showReturnButtonSeq,
      showReturnTextSeq;
  float dimAlpha = 0;
  float captionSlideX = 0;
  std::map<std::string, float> slideOffsets;  // by button name
  std::vector<AnimationSeq> slideSequences;
  ofEvent<std::string> menuEvent;
  bool gameActive = false;

 protected:
  void onAnimationStep(Animation& record, float value) override;
  void onAnimationEnd(const Animation& record) override;

 private:
  void raise(const std::string& word);
  void placeSliding(const std::string& button, float dx);
};

}  // namespace robot_game
