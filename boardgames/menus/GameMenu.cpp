/*
 * Turns the ends of click animations in a player's side panel into action words. Most lines store
 * their word and call close(), and the word is raised when the last line's hide animation ends;
 * the help line raises its word at once and leaves the panel open. Undo is guarded by a flag,
 * while draw and resign are guarded by the alpha of their own line.
 */
#include "boardgames/menus/GameMenu.h"

#include <iostream>

#include "scene/ofxInteractiveObject.h"

namespace boardgames {

void GameMenu::setup(ofxInteractive* menuScene) {
  setupPanel(menuScene, "game_menu", "Chess/game_menu_animations.xml", "hideShowGameMenu");
  undoEnabled = false;
}

void GameMenu::draw() {
  beginTurn();
  drawPanel();
  endTurn();
}

void GameMenu::mouseReleased(int x, int y, int downX, int downY) {
  float px = static_cast<float>(x), py = static_cast<float>(y);
  float dx = static_cast<float>(downX), dy = static_cast<float>(downY);
  // Both points go through the same mapping, so the place where the pointer went down and the
  // touch-up are compared in panel coordinates.
  toPanel(px, py);
  toPanel(dx, dy);
  tapPanel(px, py, dx, dy);
}

void GameMenu::setDrawLineDimmed(bool dimmed) {
  setAlpha(optionalObject("draw"), dimmed ? 99 : 255);
  setAlpha(optionalObject("draw_text"), dimmed ? 99 : 255);
}

void GameMenu::setResignLineDimmed(bool dimmed) {
  setAlpha(optionalObject("resign"), dimmed ? 99 : 255);
  setAlpha(optionalObject("resign_text"), dimmed ? 99 : 255);
}

void GameMenu::onOpen() {
  // The undo line takes its look from the flag here, so a lockUndo call made while the panel is
  // open shows at the next opening.
  const float alpha = undoEnabled ? 255 : 99;
  setAlpha(optionalObject("undo_move"), alpha, true);
  setAlpha(optionalObject("undo_move_text"), alpha, true);
}

void GameMenu::onAnimationUpdate(Animation& animation) { onPanelUpdate(animation); }

void GameMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  auto alphaOf = [this](const char* line) {
    ofxInteractiveObject* o = optionalObject(line);
    // An absent line counts as alpha 0, so its click is refused just like that of a dimmed line at
    // 99.
    return o != nullptr ? static_cast<int>(o->getColor().a) : 0;
  };
  if (name == "resign_click" && alphaOf("resign") == 255) {
    actionWord = "show_resign_dialog" + side();
    close();
  }
  if (name == "menu_click") open();
  if (name == "draw_click" && alphaOf("draw") == 255) {
    actionWord = "show_draw_dialog" + side();
    close();
  }
  if (name == "back_click") close();
  if (name == "undo_move_click" && undoEnabled) {
    actionWord = "undo_move" + side();
    close();
    undoEnabled = false;
  }
  if (name == "restart_click") {
    actionWord = "show_restart_dialog" + vertical();
    close();
  }
  if (name == "help_click" && animation.target != nullptr) {
    // The line's target alpha is the switch itself: 255 means on, so a tap then sets 100 and
    // raises "disableMoveHelp"; the next tap sets 255 and raises "enableMoveHelp".
    const bool on = animation.target->getTargetColor().a == 255;
    setAlpha(animation.target, on ? 100 : 255);
    std::string word = on ? "disableMoveHelp" : "enableMoveHelp";
    ofNotifyEvent(actionEvent, word);
  }
  if (name == "exit_click") {
    actionWord = "show_exit_dialog" + vertical();
    close();
  }
  if (name == "show_game_menu_line7") {
    take(MenuStep::LinesShown);
    std::cout << "complete animation show!" << std::endl;
  }
  if (name == "hide_game_menu_line7") {
    take(MenuStep::LinesHidden);
    showMenuButton();
    // The "back" line stores no word of its own, so a panel can close with nothing to raise.
    if (!actionWord.empty()) {
      raiseWord();
    }
  }
}

}  // namespace boardgames
