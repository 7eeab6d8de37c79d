#pragma once
// The season menu: four season buttons and the exit button on the layer
// "menu" ("play_summer", "play_autumn", "play_winter", "play_spring",
// "exit"), over its "background".
//
// Each button grows in with its own sequence ("showPlaySummerAnimation" ...
// "showExitAnimation") and clicks ("button_sound") once as it passes 0.3; a
// finger or the pressed mouse over a button presses it in to 0.9; the menu
// shrinks away when a season starts and grows again when the menu comes
// back. Missing buttons or sounds are skipped.

#include <array>
#include <string>
#include <vector>

#include "ofVec2f.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::seasons {

class SeasonsMenu {
 public:
  enum Button { Summer = 0, Autumn = 1, Winter = 2, Spring = 3, Exit = 4, ButtonCount = 5 };

  // Looks the buttons up once and reads the five sequences.
  void attach(ofxInteractive& scene, const std::string& animationFile);
  // The five grow sequences start.
  void startGrowing();
  // One grow step of every button (with its click).
  void update();
  // Hover: each button pressed in when one of the points hits it, else back
  // to its size (not jumping).
  void hover(const std::vector<ofVec2f>& points);
  // Every button back to its size (nothing over them).
  void release();
  // The button under (x, y) among the four season buttons, in their order;
  // -1 for none.
  int seasonAt(float x, float y) const;
  bool exitAt(float x, float y) const;
  // The menu shrinks away; the click flags are cleared.
  void shrink();
  // The menu's background back to full size and fading in from transparent.
  void showBackground();
  void playClick();

  bool growing() const;
  bool clicked(Button b) const { return clicked_[b]; }
  ofxInteractiveObject* button(Button b) const { return buttons_[b]; }

 private:
  ofxInteractive* scene_ = nullptr;
  std::array<ofxInteractiveObject*, ButtonCount> buttons_{};
  std::array<AnimationSeq, ButtonCount> sequences_;
  std::array<bool, ButtonCount> clicked_{};
};

}  // namespace action::seasons
