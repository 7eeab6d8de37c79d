#pragma once
// A player's in-game menu (layer "game_menu", animations
// "Chess/game_menu_animations.xml"): the menu button opens a side panel with
// seven lines ("undo_move", "draw", "resign", "restart", "help", "exit",
// "back"). Words after the panel has closed: "show_resign_dialog_left|_right",
// "show_draw_dialog_left|_right", "undo_move_left|_right",
// "show_restart_dialog[_vertical]", "show_exit_dialog[_vertical]"; at once,
// with the panel open: "enableMoveHelp", "disableMoveHelp".
// Resign and draw are refused while dimmed (alpha 99); one undo per unlock.

#include "boardgames/menus/PanelMenu.h"

namespace boardgames {

class GameMenu : public PanelMenu {
 public:
  void setup(ofxInteractive* scene);
  void draw();
  // A tap made in place; the touch-up of a pointer that went down at
  // (downX, downY): the button and the lines take only a tap made on them.
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);

  void setDrawLineDimmed(bool dimmed);
  void setResignLineDimmed(bool dimmed);
  void lockUndo(bool locked) { undoEnabled = !locked; }
  bool isUndoEnabled() const { return undoEnabled; }

 protected:
  void onOpen() override;
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;

 private:
  std::string side() const { return left ? "_left" : "_right"; }
  std::string vertical() const { return rotated ? "_vertical" : ""; }

  bool undoEnabled = false;
};

}  // namespace boardgames
