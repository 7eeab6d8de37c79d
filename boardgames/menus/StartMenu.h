#pragma once
// The board games' first menu: learn, play, exit and the sound switch, over a
// dark background (layer "start_menu", animations
// "Chess/start_menu_animations.xml"). Words: "select_learn", "select_play".
// "exit" sends the application message "exit" itself and stays shown.
// An optional title plate "title" shows and hides with the learn button.

#include "boardgames/menus/MenuCore.h"

namespace boardgames {

class StartMenu : public MenuCore {
 public:
  void setup(ofxInteractive* scene);
  // From HIDDEN only; the background fades in only with `withBackground`.
  void show(bool withBackground);
  // From SHOWN only: the four buttons shrink away.
  void hideButtons();
  // Fades the background out (no state change).
  void hide();
  void draw();
  // A tap made in place; the touch-up of a pointer that went down at
  // (downX, downY) (MenuCore: a button under both points).
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);

  float backgroundAlpha = 255;
  bool soundEnabled = true;

 protected:
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;
};

// One or two players, or back (layer "player_menu", animations
// "Chess/player_menu_animations.xml"). Words: "select_one_player",
// "select_two_player", "select_back_start_menu".
class PlayerMenu : public MenuCore {
 public:
  void setup(ofxInteractive* scene);
  void show();
  void hide();
  void draw();
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);

 protected:
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;
};

// Draws every object of the layer in file order, each with alpha blending.
void drawLayerObjects(const std::vector<ofxInteractiveObject*>& objects);

}  // namespace boardgames
