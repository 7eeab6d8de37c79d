/*
 * Lays the robot kinds out on a paged tape and drives the menu by named animations, where the end
 * of one starts the next or changes the state. A tap on a button starts a click pulse, and
 * onAnimationEnd() acts when that pulse ends. The tape's shift tapeX follows the opening
 * animation, then the finger, and otherwise eases in update() toward targetX, the page to rest on.
 * iconRects, iconOffsets and captions share the index of templates, so setup() rebuilds them
 * together.
 */
#include "robot_game/menus/RobbyAddRobotMenu.h"

#include <cmath>

#include "ofGraphics.h"
#include "ofTextConversions.h"
#include "ofxXmlSettings.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

const char* const RobbyAddRobotMenu::kCaptionFontFile = "Robby/font/a_lcdnovaobl.ttf";

float RobbyAddRobotMenu::nativeWidth() const { return scene ? static_cast<float>(scene->getNativeWidth()) : 1920; }

bool RobbyAddRobotMenu::shown(ofxInteractiveObject* button) const { return button && button->getScale().x > 0; }

void RobbyAddRobotMenu::setup(ofxInteractive* gameScene) {
  bind(gameScene, "add_menu");
  templates.clear();
  if (scene) {
    if (ofxInteractiveLayer* robots = scene->getLayer("robots")) templates = robots->getObjects();
  }
  originX = 160;
  originY = 180;
  cellWidth = 400;
  cellHeight = 360;
  tapeX = targetX = dim = 0;
  showBackgroundSeq = RobotSequences::get("showAddRobotBackgroundAnim");
  hideBackgroundSeq = RobotSequences::get("hideAddRobotBackgroundAnim");
  showButtonSeq = RobotSequences::get("showRotateButton");
  showTapeSeq = RobotSequences::get("tapeShowAddMenu");
  hideButtonsSeq = RobotSequences::get("hideLeftRightButtons");
  clickButtonSeq = RobotSequences::get("clickButton");
  state = 1;
  engaged = false;
  // An empty layer still has one (empty) page, so the tape rests at 0.
  const int pages = std::max(1, static_cast<int>(std::ceil(templates.size() * 0.125)));
  // Page n rests at -n widths, so the last page is the lower limit: 9 kinds at width 1920 make 2
  // pages and a limit of -1920.
  minTargetX = -static_cast<int>(nativeWidth()) * (pages - 1);

  ofxXmlSettings xml;
  xml.loadFile("Robby/robots.xml");
  xml.pushTag("robots");
  iconRects.clear();
  iconOffsets.clear();
  captions.clear();
  for (size_t i = 0; i < templates.size(); ++i) {
    const int p = static_cast<int>(i) / kPerPage;
    const int within = static_cast<int>(i) % kPerPage;
    // Kinds fill a page column by column, two to a column. For i = 11 at width 1920: page 1,
    // column 1, row 1, so the cell starts at x = 1920 + 160 + 400 = 2480 and y = 180 + 360 = 540.
    const int j = within / 2, k = within % 2;
    ofRectangle cell(p * nativeWidth() + originX + j * cellWidth, originY + k * cellHeight, cellWidth, cellHeight);
    ofVec2f size = templates[i]->getSize();
    ofRectangle icon(0, 0, size.x, size.y);
    if (size.x > cellWidth || size.y > cellHeight) {
      icon.scaleTo(cell, OF_SCALEMODE_FIT);
    } else {
      icon.setFromCenter(cell.getCenter().x, cell.getCenter().y, size.x, size.y);
    }
    iconRects.push_back(icon);
    const std::string kind = templates[i]->getName();
    iconOffsets.emplace_back(xml.getAttribute(kind, "offsetX", 0), xml.getAttribute(kind, "offsetY", 0));
    captions.push_back(utf8ToWide(xml.getAttribute(kind, "name", std::string())));
  }
  xml.popTag();
  captionFont.loadFont(kCaptionFontFile, 18, true, false, false, 0, 72);
  // touchUp() takes no action while this is false, and nothing in this class sets it true: the
  // owner must.
  active = false;
}

void RobbyAddRobotMenu::open() {
  if (state != 1) return;
  endClicks();
  start("show_background_add_robot", showBackgroundSeq, nullptr);
  state = 2;
  // The tape waits one page beyond the last, and with targetX equal to it the easing leaves it
  // there until the background has darkened. With a limit of -1920 it starts at -3840 and later
  // sweeps past the other pages to 0.
  tapeX = targetX = startX = minTargetX - nativeWidth();
  touches.clear();
}

void RobbyAddRobotMenu::close() {
  if (state != 0) return;
  endClicks();
  start("hide_background_add_robot", hideBackgroundSeq, nullptr);
  // These may still run after a recent page turn and would scale the arrows against the hiding
  // animations started below.
  player.stop("show_button_left_scale");
  player.stop("show_button_right_scale");
  player.stop("show_tape");
  ofxInteractiveObject* left = object("left_button");
  ofxInteractiveObject* right = object("right_button");
  if (shown(left)) start("hide_button_left_scale", hideButtonsSeq, left);
  if (shown(right)) start("hide_button_right_scale", hideButtonsSeq, right);
  state = 2;
}

void RobbyAddRobotMenu::nextPage() {
  targetX = std::max(targetX - nativeWidth(), static_cast<float>(minTargetX));
  ofxInteractiveObject* left = object("left_button");
  ofxInteractiveObject* right = object("right_button");
  if (targetX == minTargetX && shown(right)) start("hide_button_right_scale", hideButtonsSeq, right);
  if (left && !shown(left)) start("show_button_left_scale", showButtonSeq, left);
}

void RobbyAddRobotMenu::previousPage() {
  targetX = std::min(targetX + nativeWidth(), 0.0f);
  ofxInteractiveObject* left = object("left_button");
  ofxInteractiveObject* right = object("right_button");
  if (targetX == 0 && shown(left)) start("hide_button_left_scale", hideButtonsSeq, left);
  if (right && !shown(right)) start("show_button_right_scale", showButtonSeq, right);
}

void RobbyAddRobotMenu::pressButtons(int x, int y, const ofVec2f& down) {
  if (!layer) return;
  std::vector<ofxInteractiveObject*> objects = layer->getObjects();
  for (ofxInteractiveObject* o : objects) {
    if (o->getType() != RESOURCE_OPACITY_BUTTON || !shown(o) || !o->hitTest(x, y)) continue;
    if (!o->hitTest(down.x, down.y)) continue;
    // Set before the check for a running pulse, so a repeated tap still counts as engaged though
    // it starts no second pulse. The pulse's name is what onAnimationEnd() matches, as in
    // left_button_scale.
    engaged = true;
    const std::string pulse = o->getName() + "_scale";
    if (isRunning(pulse)) continue;
    start(pulse, clickButtonSeq, o);
    playSound("button_click");
  }
}

void RobbyAddRobotMenu::touchDown(int x, int y, int id) {
  if (!holdTouch(x, y, id)) return;
  pressTapeX = tapeX;
  if (state == 0) lastTouch.set(x, y);
}

void RobbyAddRobotMenu::touchMoved(int x, int y, int id) {
  if (!holds(id) || state != 0) return;
  tapeX += x - lastTouch.x;
  lastTouch.set(x, y);
}

void RobbyAddRobotMenu::touchUp(int x, int y, int id, bool gameMenuBusy) {
  ofVec2f down;
  // releaseTouch() comes first so that the touch is given up even when the menu may not act.
  if (!releaseTouch(id, &down) || gameMenuBusy || !active) return;
  // Buttons are tried before the state test, because the opening button must work while the tape
  // is closed.
  pressButtons(x, y, down);
  if (state != 0) return;
  // At width 1920 the limit is 192 pixels: a drag of 193 to the left turns to the next page, one
  // of 192 eases back. A turn returns before the kinds are tested, so a swipe cannot also choose
  // one.
  if (std::fabs(tapeX - targetX) > static_cast<int>(nativeWidth()) / 10) {
    if (tapeX - targetX < 0) {
      nextPage();
    } else {
      previousPage();
    }
    return;
  }
  for (size_t i = 0; i < templates.size(); ++i) {
    ofxInteractiveObject* kind = templates[i];
    // Tapped: under the finger where it lifts, and where it went down (the
    // tape has carried that point along since).
    const bool hit = kindAt(i, tapeX, x, y) && kindAt(i, pressTapeX, static_cast<int>(down.x), static_cast<int>(down.y));
    // Every kind under the tap is added (icons overlap only through their
    // offsets); the first one closes the tape.
    if (hit) {
      std::string name = kind->getName();
      ofNotifyEvent(addRobotEvent, name, this);
      close();
      playSound("add_robby_sound");
    }
  }
}

// Borrows the shared template object for the test: places it where the shifted tape would have it,
// asks hitTest(), then puts position, hit rectangle and target back for its other users.
bool RobbyAddRobotMenu::kindAt(size_t i, float shift, int x, int y) {
  ofxInteractiveObject* kind = templates[i];
  const ofVec3f saved = kind->getPosition();
  const ofVec3f savedTarget = kind->getTargetPosition();
  const ofVec2f size = kind->getSize();
  const ofVec3f centre = iconRects[i].getCenter();
  // The object's position is its top-left corner: put its centre on the icon.
  const ofRectangle savedHitRect = kind->getHitRect();
  const ofVec3f placed(centre.x + shift + iconOffsets[i].x - size.x / 2, centre.y + iconOffsets[i].y - size.y / 2,
                       saved.z);
  kind->setPosition(placed);
  kind->setHitRect(ofRectangle(placed.x, placed.y, size.x, size.y));
  const bool hit = kind->hitTest(x, y);
  kind->setPosition(saved);
  kind->setHitRect(savedHitRect);
  kind->setTargetPosition(savedTarget);
  return hit;
}

void RobbyAddRobotMenu::update() {
  // Covers a tenth of the remaining distance per call, so 100 pixels become 90, then 81. The
  // opening animation and a held finger set tapeX themselves and must not be pulled against.
  if (touches.empty() && !isRunning("show_tape")) tapeX += (targetX - tapeX) * 0.1f;
  player.update();
}

void RobbyAddRobotMenu::onAnimationStep(Animation& record, float v) {
  if (record.name.find("_background_add_robot") != std::string::npos) dim = v;
  if (record.name == "show_tape") tapeX = startX + (targetX - startX) * v;
}

// Opening runs background, tape, right arrow, and then state 0; closing ends with the background
// at state 1. In state 2 the add button's pulse ends without effect. targetX is set before
// show_tape starts because its steps interpolate toward it.
void RobbyAddRobotMenu::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == "show_background_add_robot") {
    targetX = 0;
    start("show_tape", showTapeSeq, nullptr);
    playSound("show_menu_sound");
  } else if (name == "show_tape") {
    start("first_show_button_right_scale", showButtonSeq, "right_button");
  } else if (name == "left_button_scale") {
    if (std::fabs(tapeX - targetX) < 70) previousPage();
  } else if (name == "right_button_scale") {
    if (std::fabs(tapeX - targetX) < 70) nextPage();
  } else if (record.target && record.target->getName() == "add_robot_button") {
    if (state == 0) {
      close();
    } else if (state == 1) {
      open();
    }
  } else if (name == "first_show_button_right_scale") {
    state = 0;
  } else if (name == "hide_background_add_robot") {
    state = 1;
    engaged = false;
  }
}

void RobbyAddRobotMenu::draw() {
  const float w = nativeWidth();
  const float h = scene ? static_cast<float>(scene->getNativeHeight()) : 1080;
  ofEnableAlphaBlending();
  if (dim > 0) {
    ofSetColor(0, 0, 0, static_cast<int>(std::min(dim, 255.0f)));
    ofDrawRectangle(0, 0, w, h);
    ofSetColor(255, 255, 255, static_cast<int>(std::clamp(dim / 200 * 255, 0.0f, 255.0f)));
    ofPushMatrix();
    ofTranslate(tapeX, 0);
    for (size_t i = 0; i < templates.size(); ++i) {
      const ofRectangle& r = iconRects[i];
      // Only the kinds on or next to the page in view are drawn.
      if (r.x + tapeX > w || r.getRight() + tapeX < 0) continue;
      templates[i]->drawAt(static_cast<int>(r.x + iconOffsets[i].x), static_cast<int>(r.y + iconOffsets[i].y),
                           static_cast<int>(r.width), static_cast<int>(r.height));
      if (captionFont.isLoaded() && !captions[i].empty()) {
        ofRectangle box = captionFont.getStringBoundingBox(captions[i], 0, 0);
        captionFont.drawString(captions[i], r.getCenter().x - box.width / 2, r.getBottom() + box.height + 20);
      }
    }
    ofPopMatrix();
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
  // Drawn after the tape and at full colour, so the buttons stay on top of the icons; at dim 0
  // this method shows nothing.
  if (dim > 0) {
    for (const char* name : {"add_robot_button", "left_button", "right_button", "robby_text"}) {
      if (ofxInteractiveObject* o = object(name)) o->draw();
    }
  }
}

// The easing approaches targetX by ever smaller steps, so a gap under 0.05 pixels counts as
// arrived.
bool RobbyAddRobotMenu::isAtRest() const {
  return player.getAnimations().empty() && std::fabs(targetX - tapeX) < 0.05f;
}

}  // namespace robot_game
