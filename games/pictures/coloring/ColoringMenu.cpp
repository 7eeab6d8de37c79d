/*
 * Looks the menu's objects up by name on each call, in the two layers that attach stores, so
 * attach has to run before the other methods. A point becomes either a chosen mode (hit) or a
 * scale for each button (hover); no hover or choice state is kept between calls.
 */
#include "games/pictures/coloring/ColoringMenu.h"

#include "ofColor.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

namespace {

const char* buttonName(ColoringMode mode) {
  switch (mode) {
    case ColoringMode::Easy:
      return "btn_easy";
    case ColoringMode::Normal:
      return "btn_normal";
    case ColoringMode::Hard:
      return "btn_hard";
    case ColoringMode::Free:
      return "btn_free";
  }
  return "";
}

// The order in which a press tests the buttons.
constexpr ColoringMode kTestOrder[] = {ColoringMode::Easy, ColoringMode::Normal, ColoringMode::Free,
                                       ColoringMode::Hard};

}  // namespace

void ColoringMenu::attach(ofxInteractiveLayer* buttons, ofxInteractiveLayer* background) {
  buttons_ = buttons;
  background_ = background;
}

ofxInteractiveObject* ColoringMenu::button(ColoringMode mode) const {
  return scene::getObject(buttons_, buttonName(mode));
}

ofxInteractiveObject* ColoringMenu::item(int i) const {
  constexpr ColoringMode kShown[] = {ColoringMode::Easy, ColoringMode::Normal, ColoringMode::Hard, ColoringMode::Free};
  // Hard is item 2 here though a press tests it last; the title is item 4 and comes from the other
  // layer.
  if (i >= 0 && i < 4) return button(kShown[i]);
  return i == 4 ? scene::getObject(background_, "game_name") : nullptr;
}

ColoringMenu::Choice ColoringMenu::hit(float x, float y) const {
  for (ColoringMode mode : kTestOrder) {
    ofxInteractiveObject* b = button(mode);
    // A button that is not found is passed over, so the others still answer. Where buttons
    // overlap, the earlier one in kTestOrder wins.
    if (b != nullptr && b->hitTest(x, y)) return Choice{b, mode};
  }
  return Choice{};
}

void ColoringMenu::hover(float x, float y) const {
  for (ColoringMode mode : kTestOrder) {
    ofxInteractiveObject* b = button(mode);
    if (b == nullptr) continue;
    // Each button is tested by itself, so two overlapping buttons can both grow.
    const float s = b->hitTest(x, y) ? 1.2f : 1.0f;
    b->setTargetScale(s, s, s);
  }
}

void ColoringMenu::setVisible(bool visible) const {
  const ofColor colour(255, 255, 255, visible ? 255 : 0);
  for (int i = 0; i < kItems; ++i) {
    if (ofxInteractiveObject* o = item(i)) o->setTargetColor(colour, true);
  }
}

}  // namespace pictures::coloring
