/*
 * Runs the in-game menu: buttons raise words through menuEvent, and named animations carry the
 * change between closed and open. show() darkens the screen, and the end of the darkening slides
 * the five buttons in; the two captions change places one after the other, and hide() runs the way
 * back. onAnimationStep() turns a record's value into position, turn or opacity by its name, and
 * onAnimationEnd() starts the follow-up, so the names given to start() must match those tested
 * there. A tap on a button sets busy, and the end of the closing caption animation clears it.
 */
#include "robot_game/menus/RobbyGameMenu.h"

#include <algorithm>
#include <cctype>

#include "ofGraphics.h"
#include "ofRandom.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ScissorClip.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

// These share one formula in onAnimationStep(): value 0 is in place and opaque, 1 is slid away and
// transparent, so a showing sequence has to run from 1 to 0.
const char* const kCaptionNames[] = {"hide_game_menu_text", "show_return_text", "hide_return_text",
                                     "show_game_menu_text"};
const char* const kTurnNames[] = {"hide_game_menu_button", "show_return_button", "show_game_menu_button",
                                  "hide_return_button"};

ofColor whiteAlpha(float v) { return ofColor(255, 255, 255, static_cast<int>(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

// The order matters: position i belongs to the animations show_anim_i and hide_anim_i, and so to
// slideSequences[i].
const std::vector<std::string>& RobbyGameMenu::slidingButtons() {
  static const std::vector<std::string> names = {"instruction_button", "show_history", "show_path_button",
                                                 "close_button", "description_button"};
  return names;
}

void RobbyGameMenu::setup(ofxInteractive* gameScene) {
  bind(gameScene, "game_menu");
  dimAlpha = 0;
  showBackgroundSeq = RobotSequences::get("showAddRobotBackgroundAnim");
  hideBackgroundSeq = RobotSequences::get("hideAddRobotBackgroundAnim");
  clickButtonSeq = RobotSequences::get("clickButton");
  hideGameMenuTextSeq = RobotSequences::get("hideGameMenuText");
  hideGameMenuButtonSeq = RobotSequences::get("hideGameMenuButton");
  showReturnButtonSeq = RobotSequences::get("showReturnButton");
  showReturnTextSeq = RobotSequences::get("showReturnText");
  open = false;
  const float width = scene ? static_cast<float>(scene->getNativeWidth()) : 1920;
  slideOffsets.clear();
  for (const std::string& button : slidingButtons()) {
    ofxInteractiveObject* caption = object(button + "_text");
    // The distance that takes the caption's left edge to the screen's right edge: at x = 1500 and
    // width 1920 it is 420. Its button gets the same distance, so the pair moves as one; without a
    // caption the button stays in place.
    slideOffsets[button] = caption ? width - caption->getPosition().x : 0;
  }
  if (layer) {
    std::vector<ofxInteractiveObject*> objects = layer->getObjects();
    for (ofxInteractiveObject* o : objects) {
      for (const std::string& button : slidingButtons()) {
        // A substring test, so that it catches both the button and its _text caption.
        if (o->getName().find(button) == std::string::npos) continue;
        ofVec3f p = o->getPosition();
        p.x += slideOffsets[button];
        o->setTargetPosition(p, false);
        o->setPosition(p);
        break;
      }
    }
  }
  slideSequences.clear();
  for (int i = 1; i <= 5; ++i) slideSequences.push_back(RobotSequences::get("hideShowGameMenu" + std::to_string(i)));
  showHistory = true;
  showPath = false;
  // Dimmed = off; set as the target too, so that it stays dimmed.
  if (ofxInteractiveObject* path = object("show_path_button")) path->setTargetColor(whiteAlpha(100), true);
  gameActive = false;
}

// Pairs the sequences with the buttons anew, so the slides can differ from one opening or closing
// to the next.
void RobbyGameMenu::shuffleSlides() { ofShuffle(slideSequences.begin(), slideSequences.end()); }

void RobbyGameMenu::show() {
  if (open) return;
  start("show_background_add_robot", showBackgroundSeq, nullptr);
  start("hide_game_menu_text", hideGameMenuTextSeq, "menu_text");
  start("hide_game_menu_button", hideGameMenuButtonSeq, "game_menu_button");
  start("show_return_button", showReturnButtonSeq, "return_button");
  shuffleSlides();
  // Lies to the right of the caption window that draw() clips to, which ends at 1611 + 154 = 1765,
  // so a caption slid here is out of sight.
  captionSlideX = 1800;
  // Set at once rather than when the animations end, so a second show() does nothing and hide() is
  // possible straight away.
  open = true;
  touches.clear();
}

void RobbyGameMenu::hide() {
  if (!open) return;
  endClicks();
  start("hide_background_add_robot", hideBackgroundSeq, nullptr);
  start("hide_return_text", hideGameMenuTextSeq, "return_text");
  start("hide_return_button", hideGameMenuButtonSeq, "return_button");
  start("show_game_menu_button", showReturnButtonSeq, "game_menu_button");
  shuffleSlides();
  for (size_t i = 0; i < slideSequences.size(); ++i) {
    start("hide_anim_" + std::to_string(i), slideSequences[i], nullptr);
  }
  open = false;
}

// dx is measured from the base position, not the current one, so repeated steps do not add up; 0
// puts button and caption in place.
void RobbyGameMenu::placeSliding(const std::string& button, float dx) {
  for (const std::string& name : {button, button + "_text"}) {
    if (ofxInteractiveObject* o = object(name)) {
      ofVec3f p = o->getBasePosition();
      p.x += dx;
      o->setTargetPosition(p, true);
      o->setPosition(p);
    }
  }
}

void RobbyGameMenu::update() { player.update(); }

void RobbyGameMenu::raise(const std::string& word) {
  std::string copy = word;
  ofNotifyEvent(menuEvent, copy, this);
}

void RobbyGameMenu::onAnimationStep(Animation& record, float v) {
  const std::string& name = record.name;
  if (name.find("_background_add_robot") != std::string::npos) dimAlpha = v;
  ofxInteractiveObject* target = record.target;
  if (target && std::find(std::begin(kCaptionNames), std::end(kCaptionNames), name) != std::end(kCaptionNames)) {
    ofVec3f base = target->getBasePosition();
    ofVec3f p = target->getPosition();
    // With base 1620, slide position 1800 and v = 0.5 the caption stands at 1710 with alpha 127.
    p.x = base.x + (captionSlideX - base.x) * v;
    target->setPosition(p);
    target->setTargetPosition(p, true);
    target->setTargetColor(whiteAlpha((1 - v) * 255), true);
  }
  if (target && std::find(std::begin(kTurnNames), std::end(kTurnNames), name) != std::end(kTurnNames)) {
    ofVec3f r = target->getRotation();
    r.z = target->getBaseRotation().z - 180 * v;
    target->setTargetRotation(r, true);
    target->setTargetColor(whiteAlpha((1 - v) * 255), true);
  }
  for (const char* prefix : {"show_anim_", "hide_anim_"}) {
    const std::string p(prefix);
    // Accepts exactly one digit after the prefix: show_anim_3 gives index 3, close_button. With an
    // offset of 420 and v = 0.25 it stands 315 to the right while showing and 105 while hiding.
    if (name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0 && std::isdigit(name.back())) {
      const int i = name.back() - '0';
      if (i < static_cast<int>(slidingButtons().size())) {
        const std::string& button = slidingButtons()[i];
        const float offset = slideOffsets[button];
        placeSliding(button, p == "show_anim_" ? offset * (1 - v) : offset * v);
      }
    }
  }
}

void RobbyGameMenu::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == "game_menu_button_scale") {
    show();
  } else if (name == "return_button_scale") {
    hide();
  } else if (name == "close_button_scale" || name == "description_button_scale") {
    // The word goes out before hide() starts the closing; it is the record's own name, such as
    // close_button_scale.
    raise(name);
    hide();
  } else if (name == "instruction_button_scale") {
    if (open) raise(name);
  } else if (name == "show_path_button_scale") {
    showPath = !showPath;
    if (ofxInteractiveObject* o = object("show_path_button")) o->setTargetColor(whiteAlpha(showPath ? 255 : 100));
    raise(std::string("show_path_button_") + (showPath ? "1" : "0"));
  } else if (name == "show_history_scale") {
    showHistory = !showHistory;
    if (ofxInteractiveObject* o = object("show_history")) o->setTargetColor(whiteAlpha(showHistory ? 255 : 100));
    raise(std::string("show_history_") + (showHistory ? "1" : "0"));
  } else if (name == "hide_game_menu_text") {
    start("show_return_text", showReturnTextSeq, "return_text");
  } else if (name == "hide_return_text") {
    start("show_game_menu_text", showReturnTextSeq, "menu_text");
    playSound("hide_menu_sound");
  } else if (name == "show_background_add_robot") {
    // The slides wait for the darkening to end, and take their sequences in the order show()
    // shuffled.
    for (size_t i = 0; i < slideSequences.size(); ++i) {
      start("show_anim_" + std::to_string(i), slideSequences[i], nullptr);
    }
    playSound("show_menu_sound");
  } else if (name == "show_game_menu_text") {
    busy = false;
  }
}

void RobbyGameMenu::touchDown(int x, int y, int id) { holdTouch(x, y, id); }

void RobbyGameMenu::touchMoved(int, int, int) {}

void RobbyGameMenu::touchUp(int x, int y, int id, bool addRobotTapeOpen) {
  ofVec2f down;
  // The touch is released first, even when the menu may not act on it.
  if (!releaseTouch(id, &down) || addRobotTapeOpen || !gameActive) return;
  clickButtonAt(x, y, down);
}

void RobbyGameMenu::clickButtonAt(int x, int y, const ofVec2f& down) {
  // Every button tapped makes the menu busy, even one whose click pulse
  // already runs.
  auto started = RobbyMenuBase::clickButtonAt(x, y, down, [this, x, y, down](ofxInteractiveObject* o) {
    if (o->hitTest(x, y) && o->hitTest(down.x, down.y)) busy = true;
    return true;
  });
  for (size_t i = 0; i < started.size(); ++i) playSound("button_click");
}

void RobbyGameMenu::draw() {
  const float w = scene ? static_cast<float>(scene->getNativeWidth()) : 1920;
  const float h = scene ? static_cast<float>(scene->getNativeHeight()) : 1080;
  ofEnableAlphaBlending();
  ofSetColor(0, 0, 0, static_cast<int>(std::clamp(dimAlpha, 0.0f, 255.0f)));
  if (dimAlpha >= 1) ofDrawRectangle(0, 0, w, h);
  ofSetColor(255);
  ofDisableAlphaBlending();
  ofxInteractiveObject* menuText = object("menu_text");
  ofxInteractiveObject* returnText = object("return_text");
  // Captions slide inside this window and are cut off at its edges; the loop below skips them, or
  // they would be drawn a second time without the clip.
  scene::ScissorClip::begin(ofRectangle(1611, 46, 154, 35));
  if (menuText) menuText->draw();
  if (returnText) returnText->draw();
  scene::ScissorClip::end();
  if (!layer) return;
  std::vector<ofxInteractiveObject*> objects = layer->getObjects();
  for (ofxInteractiveObject* o : objects) {
    if (o != menuText && o != returnText) o->draw();
  }
}

}  // namespace robot_game
