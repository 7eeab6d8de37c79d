/*
 * Drives the main menu and passes touches on to the shared map carousel. A held touch goes both to
 * the menu's buttons and to the carousel, and update() collects the path of a chosen map from the
 * carousel and raises it as an event. `shown` is the gate for input: it rises when the last
 * opening animation ends and falls as soon as hide() is called. Most buttons act in
 * onAnimationEnd(), after their click animation, but the sound switch flips at the tap itself.
 */
#include "robot_game/menus/RobbyMainMenu.h"

#include <cmath>

#include "ofEvents.h"
#include "ofGraphics.h"
#include "platform/folders/WorkFolder.h"
#include "robot_game/carousel/RobbyCarouselManager.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {
// Given as the button number to the carousel's press, drag and release calls alike, so that the
// three belong to one gesture.
constexpr int kCarouselButton = 7;
}

void RobbyMainMenu::setup(ofxInteractive* gameScene) {
  // Comes first because the carousel below is handed the scene, and the arrows and the picture are
  // looked up by name.
  bind(gameScene, "main_menu");
  shown = false;
  mapChosen = false;
  soundOn = true;
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  carousel.init(getWorkFolderPath() + "Robby/maps", scene);
  carousel.setRect(ofRectangle(162, 60, 1594, 405));
  carousel.setTileLayout(155, 70);
  showBackgroundSeq = RobotSequences::get("showBackgroundMainMenu2");
  hideBackgroundSeq = RobotSequences::get("hideBackgroundMainMenu");
  hideArrowsSeq = RobotSequences::get("hideArrows");
  hideEditorButtonSeq = RobotSequences::get("hideEditorButton");
  hideSoundButtonSeq = RobotSequences::get("hideSoundButton");
  hideInstructionButtonSeq = RobotSequences::get("hideInstructionButton");
  hideExitButtonSeq = RobotSequences::get("hideExitButton");
  showRightArrowSeq = RobotSequences::get("showRightArrowButtonMainMenu");
  showLeftArrowSeq = RobotSequences::get("showLeftArrowButtonMainMenu");
  showEditorButtonSeq = RobotSequences::get("showEditorButton");
  showSoundButtonSeq = RobotSequences::get("showSoundButton");
  showInstructionButtonSeq = RobotSequences::get("showInstructionButton");
  showExitButtonSeq = RobotSequences::get("showExitButton");
  clickButtonSeq = RobotSequences::get("clickButton");
  timerEditorSeq = RobotSequences::get("timerSoundButtonEditor");
  timerRightArrowSeq = RobotSequences::get("timerSoundButtonRightArrow");
  timerOffSoundSeq = RobotSequences::get("timerSoundButtonOffSound");
  rightArrow = object("right_button");
  leftArrow = object("left_button");
  editorFade = editorFadeTarget = 0;
  active = false;
  editorPicture = object("editor");
}

// `shown` is not set here but in onAnimationEnd(), when "show_label_exit_scale" ends. Until then
// hide() does nothing and taps are not taken.
void RobbyMainMenu::show() {
  // Reset before the early return, so a call on a menu that is already shown still forgets the
  // earlier choice.
  mapChosen = false;
  if (shown) return;
  start("show_main_menu_background_opacity", showBackgroundSeq, "background");
  RobbyCarouselManager::getInstance().resetScroll(true);
  start("show_right_arrow_scale", showRightArrowSeq, rightArrow);
  start("show_left_arrow_scale", showLeftArrowSeq, leftArrow);
  start("timerSoundButtonRightArrow", timerRightArrowSeq, nullptr);
  start("show_button_editor_scale", showEditorButtonSeq, "button_editor");
  start("show_label_editor_scale", showEditorButtonSeq, "label_editor");
  start("timerSoundButtonEditor", timerEditorSeq, nullptr);
  start("show_button_sound_scale", showSoundButtonSeq, "button_sound");
  start("show_label_sound_scale", showSoundButtonSeq, "label_sound");
  start("timerSoundButtonOffSound", timerOffSoundSeq, nullptr);
  start("show_button_instruction_scale", showInstructionButtonSeq, "button_instruction");
  start("show_label_instruction_scale", showInstructionButtonSeq, "label_instruction");
  start("show_button_exit_scale", showExitButtonSeq, "button_exit");
  start("show_label_exit_scale", showExitButtonSeq, "label_exit");
  touches.clear();
}

void RobbyMainMenu::hide() {
  if (!shown) return;
  start("hide_main_menu_background_opacity", hideBackgroundSeq, "background");
  start("hide_left_arrow_scale", hideArrowsSeq, leftArrow);
  start("hide_right_arrow_scale", hideArrowsSeq, rightArrow);
  start("hide_button_editor_scale", hideEditorButtonSeq, "button_editor");
  start("hide_label_editor_scale", hideEditorButtonSeq, "label_editor");
  start("hide_button_sound_scale", hideSoundButtonSeq, "button_sound");
  start("hide_label_sound_scale", hideSoundButtonSeq, "label_sound");
  start("hide_button_instruction_scale", hideInstructionButtonSeq, "button_instruction");
  start("hide_label_instruction_scale", hideInstructionButtonSeq, "label_instruction");
  start("hide_button_exit_scale", hideExitButtonSeq, "button_exit");
  start("hide_label_exit_scale", hideExitButtonSeq, "label_exit");
  // Falls at once, while the closing animations still run, so touchUp() takes no more taps.
  // drawsLayer() keeps the layer drawn for as long as those animations last.
  shown = false;
  endClicks();
  RobbyCarouselManager::getInstance().scrollAway();
}

void RobbyMainMenu::update() {
  player.update();
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  carousel.update();
  // The carousel leaves its choice in chosenPath and this polls it. Clearing the path after the
  // event keeps the next update from raising the same choice again.
  if (!carousel.chosenPath.empty()) {
    std::wstring path = carousel.chosenPath;
    ofNotifyEvent(mapChosenEvent, path, this);
    carousel.chosenPath.clear();
    mapChosen = true;
  }
  const float s = carousel.scroll;
  const int limit = carousel.getScrollLimit();
  // The scroll runs from 0 into the negative, so its size is compared with the limit. An arrow
  // turns transparent when less than 300 is left on its side: with a limit of 1000, the right one
  // goes at -750 (250 left) and the left one appears below -300. With a limit of 200 neither shows
  // at scroll 0.
  if (rightArrow) rightArrow->setTargetColor(ofColor(255, 255, 255, limit - std::fabs(s) < 300 ? 0 : 255));
  if (leftArrow) leftArrow->setTargetColor(ofColor(255, 255, 255, s < -300 ? 255 : 0));
  editorFade += (editorFadeTarget - editorFade) * 0.1f;
  // Easing alone would never arrive, so the fade snaps to its target near the end. Fading in from
  // 0 passes 0.95 on the 29th call and becomes exactly 1. isAtRest() compares the two values for
  // equality and draw() tests for above 0, so both depend on this.
  if (editorFadeTarget == 0 && editorFade < 0.05f) editorFade = 0;
  if (editorFadeTarget == 1 && editorFade > 0.95f) editorFade = 1;
}

// The opening and closing animations carry a "show_" or "hide_" prefix, so the whole-name
// comparisons for the buttons match their clicks alone.
void RobbyMainMenu::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == "button_instruction_scale") {
    std::string word = name;
    ofNotifyEvent(menuEvent, word, this);
  } else if (name == "show_label_exit_scale") {
    shown = true;
    std::string word = "mainMenuShowComplete";
    ofNotifyEvent(showCompleteEvent, word, this);
  } else if (name == "button_sound_scale") {
    if (ofxInteractiveObject* button = object("button_sound")) {
      // soundOn was already flipped in clickButtonAt(), so this shows the new state: full opacity
      // with sound, 100 of 255 when muted.
      button->setTargetColor(ofColor(255, 255, 255, soundOn ? 255 : 100));
    }
  } else if (name == "button_exit_scale") {
    endClicks();
    ofSendMessage("exit");
  } else if (name == "left_button_scale") {
    RobbyCarouselManager::getInstance().scrollPrevious();
  } else if (name == "right_button_scale") {
    RobbyCarouselManager::getInstance().scrollNext();
  } else if (name.find("timerSound") != std::string::npos) {
    playSound("button_click");
  } else if (name == "button_editor_scale") {
    endClicks();
    editorFadeTarget = 1;
  }
}

void RobbyMainMenu::touchDown(int x, int y, int id) {
  // One finger at a time: while a touch is held, further ones are ignored and cannot disturb the
  // carousel's drag.
  if (!touches.empty()) return;
  // This touch is not held, so its later moves and release are ignored and cannot press a button
  // under the fading picture.
  if (editorFadeTarget == 1) {
    editorFadeTarget = 0;
    return;
  }
  holdTouch(x, y, id);
  if (shown) RobbyCarouselManager::getInstance().mousePressed(x, y, kCarouselButton);
}

void RobbyMainMenu::touchMoved(int x, int y, int id) {
  if (!holds(id) || !shown) return;
  RobbyCarouselManager::getInstance().mouseDragged(x, y, kCarouselButton);
}

void RobbyMainMenu::touchUp(int x, int y, int id) {
  ofVec2f down;
  if (!releaseTouch(id, &down) || !active) return;
  // A menu sliding out takes no tap (its screen's state follows later).
  if (shown) clickButtonAt(x, y, down);
  // Called even when the menu is no longer shown, so a drag that began before hide() still gets
  // its end.
  RobbyCarouselManager::getInstance().mouseReleased(x, y, kCarouselButton);
}

void RobbyMainMenu::letGo() {
  // Asked before the base class lets go, while `touches` still tells whether a finger is down.
  if (!touches.empty()) RobbyCarouselManager::getInstance().letGo();
  RobbyMenuBase::letGo();
}

void RobbyMainMenu::clickButtonAt(int x, int y, const ofVec2f& down) {
  for (ofxInteractiveObject* o : RobbyMenuBase::clickButtonAt(x, y, down)) {
    if (o->getName() == "button_sound") {
      soundOn = !soundOn;
      // The scene is switched before the click sound is played: unmuting is heard, and muting
      // skips the sound through the `continue`.
      if (scene) scene->setSoundEnabled(soundOn);
      if (!soundOn) continue;
    }
    playSound("button_click");
  }
}

void RobbyMainMenu::draw() {
  ofDisableAlphaBlending();
  ofSetColor(255);
  if (layer && drawsLayer()) layer->draw();
  RobbyCarouselManager::getInstance().draw();
  // Drawn last so that it covers the menu and the carousel. The fade runs from 0 to 1 and is
  // turned into an alpha: 0.5 gives 127.
  if (editorPicture && editorFade > 0) {
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, static_cast<int>(editorFade * 255));
    editorPicture->drawAt(0, 0);
    ofSetColor(255);
    ofDisableAlphaBlending();
  }
}

// The cheap signs of a visible menu are tested first. With none of them, the background's alpha
// decides, and a missing background counts as nothing to draw.
bool RobbyMainMenu::drawsLayer() const {
  if (shown || !player.getAnimations().empty() || editorFade > 0) return true;
  ofxInteractiveObject* background = scene::findObject(layer, "background");
  return background && background->getColor().a > 0;
}

bool RobbyMainMenu::isAtRest() const {
  return player.getAnimations().empty() && (editorFade == editorFadeTarget) &&
         RobbyCarouselManager::getInstance().isAtRest();
}

}  // namespace robot_game
