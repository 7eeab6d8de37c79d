#pragma once
// The colouring game's menu: the four difficulty buttons ("btn_easy",
// "btn_normal", "btn_hard", "btn_free" of layer "buttons") and the title
// "game_name" of layer "background". Beside it the options panel (Coloring)
// carries the close button.

#include <string>

#include "games/pictures/coloring/ColoringState.h"

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace pictures::coloring {

class ColoringMenu {
 public:
  struct Choice {
    ofxInteractiveObject* button = nullptr;  // null: nothing hit
    ColoringMode mode = ColoringMode::Easy;
  };

  void attach(ofxInteractiveLayer* buttons, ofxInteractiveLayer* background);
  // The first button hit, tested in the order easy, normal, free, hard.
  Choice hit(float x, float y) const;
  // Hovered buttons grow to 1.2, the others go back to 1 (eased).
  void hover(float x, float y) const;
  // Full white or fully transparent at once, the title too.
  void setVisible(bool visible) const;
  // The buttons and the title, in the order they pop up.
  ofxInteractiveObject* item(int i) const;
  static constexpr int kItems = 5;

 private:
  ofxInteractiveObject* button(ColoringMode mode) const;

  ofxInteractiveLayer* buttons_ = nullptr;
  ofxInteractiveLayer* background_ = nullptr;
};

}  // namespace pictures::coloring
