/*
 * Runs a strip of pages that share one horizontal offset, together with the arrows and buttons
 * around it. Arrow clicks and swipes both end in nextPage() or previousPage(), which move
 * pageTarget by one width and show or hide the arrows. update() eases pageOffset towards that
 * target and places the pages from it. Closing takes two steps: hide() starts the closing
 * animations and sets `closing`, and update() clears `open` once no animation is left.
 */
#include "robot_game/menus/RobbyInstructionMenu.h"

#include <cmath>
#include <string>

#include "ofMath.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

// Falls back to 1920 when there is no scene, so page steps and the swipe threshold never become
// zero for want of one.
float RobbyInstructionMenu::nativeWidth() const { return scene ? static_cast<float>(scene->getNativeWidth()) : 1920; }

void RobbyInstructionMenu::setup(ofxInteractive* gameScene) {
  bind(gameScene, "instruction_menu");
  open = closing = false;
  timerReturnSeq = RobotSequences::get("timerSoundButtonReturn");
  timerStartSeq = RobotSequences::get("timerSoundButtonStart");
  hideLeftRightSeq = RobotSequences::get("hideLeftRightButtons");
  clickButtonSeq = RobotSequences::get("clickButton");
  showBackgroundSeq = RobotSequences::get("showBackgroundMainMenu2");
  showEditorButtonSeq = RobotSequences::get("showEditorButton");
  showSoundButtonSeq = RobotSequences::get("showSoundButton");
  showArrowSeq = RobotSequences::get("showArrowButton");
  hideBackgroundSeq = RobotSequences::get("hideBackgroundMapInfoMenu");
  hideButtonsSeq = RobotSequences::get("hideButtonsMapInfoMenu");
  hideInstructionButtonSeq = RobotSequences::get("hideInstructionButton");
  hideExitButtonSeq = RobotSequences::get("hideExitButton");
  showExitButtonSeq = RobotSequences::get("showExitButton");
  pageOffset = pageTarget = 0;
  // The target of the last page, negative because the strip moves left: at a width of 1920 it is
  // -4 * 1920 = -7680. It is worked out once, after bind(), since the width comes from the scene.
  pageLimit = -(kPages - 1) * static_cast<int>(nativeWidth());
  leftArrow = object("left_button");
  rightArrow = object("right_button");
  active = false;
}

void RobbyInstructionMenu::show() {
  if (open) return;
  start("show_main_menu_background_opacity", showBackgroundSeq, "background");
  start("show_button_return_scale", showEditorButtonSeq, "button_return");
  start("show_label_return_scale", showEditorButtonSeq, "label_return");
  start("timerSoundButtonReturn", timerReturnSeq, nullptr);
  start("show_button_inst_game_scale", showSoundButtonSeq, "button_instruction_game");
  start("show_label_inst_game_scale", showSoundButtonSeq, "label_instruction_game");
  start("timerSoundButtonStart", timerStartSeq, nullptr);
  start("show_button_inst_editor_scale", showExitButtonSeq, "button_instruction_editor");
  start("show_label_inst_editor_scale", showExitButtonSeq, "label_instruction_editor");
  start("show_button_right_scale", showArrowSeq, rightArrow);
  touches.clear();
  open = true;
}

void RobbyInstructionMenu::hide() {
  if (!open) return;
  endClicks();
  start("hide_main_menu_background_opacity", hideBackgroundSeq, "background");
  start("hide_button_return_scale", hideButtonsSeq, "button_return");
  start("hide_label_return_scale", hideButtonsSeq, "label_return");
  start("hide_button_inst_game_scale", hideInstructionButtonSeq, "button_instruction_game");
  start("hide_label_inst_game_scale", hideInstructionButtonSeq, "label_instruction_game");
  start("hide_button_inst_editor_scale", hideExitButtonSeq, "button_instruction_editor");
  start("hide_label_inst_editor_scale", hideExitButtonSeq, "label_instruction_editor");
  // An arrow may still be popping in. Its opening animation is stopped first, so that it does not
  // drive the same scale as the closing one.
  if (isRunning("show_button_left_scale")) player.stop("show_button_left_scale");
  if (isRunning("show_button_right_scale")) player.stop("show_button_right_scale");
  // An arrow at scale 0 is already hidden and gets no closing animation.
  if (leftArrow && leftArrow->getScale().x > 0) start("hide_button_left_scale", hideLeftRightSeq, leftArrow);
  if (rightArrow && rightArrow->getScale().x > 0) start("hide_button_right_scale", hideLeftRightSeq, rightArrow);
  closing = true;
}

// With a width of 1920, a step from -5760 reaches the limit of -7680 and hides the right arrow. A
// further step would give -9600 and is set back to -7680, so swiping past the last page just lets
// the strip ease back.
void RobbyInstructionMenu::nextPage() {
  pageTarget -= nativeWidth();
  if (pageTarget <= pageLimit) pageTarget = static_cast<float>(pageLimit);
  if (pageTarget == pageLimit && rightArrow && rightArrow->getScale().x > 0) {
    start("hide_button_right_scale", hideLeftRightSeq, rightArrow);
  }
  // Only a fully hidden arrow is popped in; going from the second page to the third leaves the
  // left arrow as it is.
  if (leftArrow && leftArrow->getScale().x == 0) start("show_button_left_scale", showArrowSeq, leftArrow);
}

// The mirror of nextPage(): a step from -1920 reaches 0, the first page, and hides the left arrow.
// A positive target is set back to 0.
void RobbyInstructionMenu::previousPage() {
  pageTarget += nativeWidth();
  if (pageTarget > 0) pageTarget = 0;
  if (pageTarget == 0 && leftArrow && leftArrow->getScale().x > 0) {
    start("hide_button_left_scale", hideLeftRightSeq, leftArrow);
  }
  if (rightArrow && rightArrow->getScale().x == 0) start("show_button_right_scale", showArrowSeq, rightArrow);
}

void RobbyInstructionMenu::update() {
  // While a finger is held the easing rests, otherwise it would pull the strip away from the
  // finger. After release each call covers a tenth of the remaining way: towards -1920 the offset
  // goes 0, -192, -364.8.
  if (touches.empty()) pageOffset += (pageTarget - pageOffset) * 0.1f;
  for (int n = 1; n <= kPages; ++n) {
    if (!layer) break;
    if (ofxInteractiveObject* page = layer->getObject(std::to_string(n))) {
      // Each position is worked out from the page's base position and the shared offset, not from
      // where the page was last frame, so no error builds up and the pages keep their distances.
      ofVec3f base = page->getBasePosition();
      page->setTargetPosition(base.x + pageOffset, base.y, base.z, true);
    }
  }
  player.update();
  if (closing && player.getAnimations().empty()) {
    open = false;
    closing = false;
  }
}

void RobbyInstructionMenu::onAnimationStep(Animation& record, float v) {
  // The pages are separate objects in the layer, so the background's opacity has to be handed to
  // each of them. The match covers both the showing and the hiding animation.
  if (record.name.find("main_menu_background_opacity") != std::string::npos && layer) {
    for (int n = 1; n <= kPages; ++n) {
      if (ofxInteractiveObject* page = layer->getObject(std::to_string(n))) {
        page->setTargetColor(ofColor(255, 255, 255, static_cast<int>(ofClamp(v, 0, 255))), true);
      }
    }
  }
}

void RobbyInstructionMenu::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  // Clicks are matched by the whole name: "left_button_scale" turns the page, while
  // "show_button_left_scale", the arrow popping in, does not.
  if (name == "left_button_scale") {
    previousPage();
  } else if (name == "right_button_scale") {
    nextPage();
  } else if (name == "button_return_scale") {
    ofNotifyEvent(closeEvent, this);
  } else if (name.find("timerSound") != std::string::npos) {
    playSound("button_click");
  }
}

bool RobbyInstructionMenu::overArrow(int x, int y) const {
  return (leftArrow && leftArrow->hitTest(x, y)) || (rightArrow && rightArrow->hitTest(x, y));
}

void RobbyInstructionMenu::touchDown(int x, int y, int id) {
  if (holdTouch(x, y, id) && open) lastTouch.set(x, y);
}

void RobbyInstructionMenu::touchMoved(int x, int y, int id) {
  if (!holds(id) || !open) return;
  dragDelta = ofVec2f(x, y) - lastTouch;
  if (!overArrow(x, y)) pageOffset += dragDelta.x;
  // Updated over an arrow too, although the strip does not move there; otherwise the strip would
  // jump by the skipped way once the finger left the arrow.
  lastTouch.set(x, y);
}

void RobbyInstructionMenu::touchUp(int x, int y, int id) {
  ofVec2f down;
  if (!releaseTouch(id, &down) || !active) return;
  clickButtonAt(x, y, down);
  const int threshold = static_cast<int>(nativeWidth()) / 10;
  // A release over an arrow is left to the arrow's own click, so one touch does not turn two
  // pages. Elsewhere the strip must be more than a tenth of the width off its target, 192 at 1920.
  // With the target at -1920 and the offset at -2200 the difference is -280, which turns to the
  // next page.
  if (!overArrow(x, y) && std::fabs(pageOffset - pageTarget) > threshold) {
    if (pageOffset - pageTarget < 0) {
      nextPage();
    } else {
      previousPage();
    }
  }
}

void RobbyInstructionMenu::clickButtonAt(int x, int y, const ofVec2f& down) {
  // Refusing taps while an animation runs also keeps a second arrow click from starting before the
  // first has turned its page.
  if (!player.getAnimations().empty() || closing || !open) return;
  auto started =
      RobbyMenuBase::clickButtonAt(x, y, down, [](ofxInteractiveObject* o) { return o->getScale().x > 0.5f; });
  for (size_t i = 0; i < started.size(); ++i) playSound("button_click");
}

void RobbyInstructionMenu::draw() {
  if (open && layer) layer->draw();
}

bool RobbyInstructionMenu::isAtRest() const {
  return player.getAnimations().empty() && std::fabs(pageTarget - pageOffset) < 0.05f;
}

}  // namespace robot_game
