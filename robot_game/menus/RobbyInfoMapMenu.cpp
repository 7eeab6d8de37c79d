/*
 * Shows one map's icon, name and description, read from its archive, and lets the player start
 * that map or go back. setup() has to run first, because it loads the fonts that loadMap()
 * measures the description with. loadMap() then fills the texts, the icon and the scroll state,
 * and show() starts the opening animations. Their values reach the picture through
 * onAnimationStep(), which copies them into iconScale and textAlpha for draw(). A tap starts a
 * click animation, and the event goes out from onAnimationEnd() when that animation has ended.
 */
#include "robot_game/menus/RobbyInfoMapMenu.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "ofxXmlSettings.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_game/map/MapArchive.h"
#include "scene/ScissorClip.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

const char* const RobbyInfoMapMenu::kNameFontFile = "Robby/font/HelveticaNeueCyr-Bold.otf";
const char* const RobbyInfoMapMenu::kDescriptionFontFile = "Robby/font/HelveticaNeueCyr-Medium.otf";

void RobbyInfoMapMenu::setup(ofxInteractive* gameScene) {
  bind(gameScene, "info_map_menu");
  iconScale = 0;
  visible = false;
  iconPosition.set(88, 370);
  namePosition.set(630, 70);
  timerReturnSeq = RobotSequences::get("timerSoundButtonReturn");
  timerStartSeq = RobotSequences::get("timerSoundButtonStart");
  timerIconSeq = RobotSequences::get("timerSoundIcon");
  clickButtonSeq = RobotSequences::get("clickButton");
  showBackgroundSeq = RobotSequences::get("showBackgroundMainMenu2");
  showEditorButtonSeq = RobotSequences::get("showEditorButton");
  showSoundButtonSeq = RobotSequences::get("showSoundButton");
  showIconSeq = RobotSequences::get("showIconMap");
  hideBackgroundSeq = RobotSequences::get("hideBackgroundMapInfoMenu");
  hideButtonsSeq = RobotSequences::get("hideButtonsMapInfoMenu");
  nameFont.loadFont(kNameFontFile, 20, true, false, false, 0, 72);
  descriptionFont.loadFont(kDescriptionFontFile, 16, true, false, false, 0, 72);
  // The area is set before the line length, which is taken from its width. The wrapping decides
  // how tall the text gets, and with it whether loadMap() leaves something to scroll.
  descriptionArea.set(630, 170, 1140, 800);
  descriptionFont.setLineLength(descriptionArea.width);
  descriptionFont.setAlignment(FTGL_ALIGN_LEFT);
  active = false;
}

// Show the menu only after a true result: mapPath is replaced before the archive is opened, and
// the texts before the icon is decoded.
bool RobbyInfoMapMenu::loadMap(const std::wstring& path) {
  mapPath = path;
  MapArchive archive;
  if (!archive.open(wideToUtf8(path))) return false;  // logged by the reader
  ofxXmlSettings xml;
  if (!archive.readMapXml(xml)) return false;
  mapName = mapDescription = std::wstring();
  // A document without a "map" tag is not a failure: both texts stay empty and the icon is still
  // read.
  if (xml.pushTag("map")) {
    mapName = utf8ToWide(xml.getValue("name", std::string()));
    mapDescription = utf8ToWide(xml.getValue("description", std::string()));
    xml.popTag();
  }
  if (!archive.readPicture(MapArchive::kIconEntry, icon)) {
    ofLogWarning("RobbyInfoMapMenu") << "the map's icon does not decode: " << archive.getPath();
    return false;
  }
  iconHalfSize.set(icon.getWidth() * 0.5f, icon.getHeight() * 0.5f);
  // Measured with the line length from setup(), so the height is that of the wrapped text.
  // touchMoved() compares it with the area's height.
  descriptionBox = descriptionFont.getStringBoundingBox(mapDescription, 0, 0);
  // Both values go back together; resetting the target alone would make a new map's text glide up
  // from where the last one was left.
  scrollOffset = scrollTarget = 0;
  return true;
}

// Without withStart the start button gets no opening animation, and hide() later finds out from
// its scale whether it has to be put away.
void RobbyInfoMapMenu::show(bool withStart) {
  if (visible) return;
  start("show_main_menu_background_opacity", showBackgroundSeq, "background");
  start("show_button_return_scale", showEditorButtonSeq, "button_return");
  start("show_label_return_scale", showEditorButtonSeq, "label_return");
  start("timerSoundButtonReturn", timerReturnSeq, nullptr);
  if (withStart) {
    start("show_button_start_scale", showSoundButtonSeq, "button_start");
    start("show_label_start_scale", showSoundButtonSeq, "label_start");
    start("timerSoundButtonStart", timerStartSeq, nullptr);
  }
  start("show_icon", showIconSeq, nullptr);
  start("timerSoundIcon", timerIconSeq, nullptr);
  touches.clear();
  visible = true;
}

// The menu stays visible, and keeps being drawn, until "hide_icon" ends; onAnimationEnd() clears
// the flag then.
void RobbyInfoMapMenu::hide() {
  if (!visible) return;
  // Start and return: the one that made it go acted; the other does not.
  endClicks();
  start("hide_main_menu_background_opacity", hideBackgroundSeq, "background");
  start("hide_button_return_scale", hideButtonsSeq, "button_return");
  start("hide_label_return_scale", hideButtonsSeq, "label_return");
  ofxInteractiveObject* startButton = object("button_start");
  if (startButton && startButton->getScale().x > 0) {
    start("hide_button_start_scale", hideButtonsSeq, startButton);
    start("hide_label_start_scale", hideButtonsSeq, "label_start");
  }
  start("hide_icon", hideButtonsSeq, nullptr);
}

void RobbyInfoMapMenu::update() {
  player.update();
  // Covers a fifth of the remaining way per call: with a target of -100 the offset goes 0, -20,
  // -36, -48.8.
  scrollOffset += (scrollTarget - scrollOffset) * 0.2f;
}

void RobbyInfoMapMenu::onAnimationStep(Animation& record, float v) {
  // Matches "show_icon" and "hide_icon" but not "timerSoundIcon", which has no underscore before
  // its capital I, so the timer's values never reach the scale.
  if (record.name.find("_icon") != std::string::npos) iconScale = v;
  if (record.name.find("_main_menu_background_opacity") != std::string::npos) textAlpha = v;
}

// Names are compared whole where a button acts: "button_start_scale" is the click, while
// "show_button_start_scale" is the button popping in and must not start the map.
void RobbyInfoMapMenu::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == "button_start_scale") {
    // Listeners receive a reference to this copy, so one that writes to its argument leaves
    // mapPath unchanged.
    std::wstring path = mapPath;
    ofNotifyEvent(startEvent, path, this);
  } else if (name == "button_return_scale") {
    ofNotifyEvent(returnEvent, this);
  } else if (name == "hide_icon") {
    visible = false;
  } else if (name == "show_icon") {
    std::string word = "infoMenuShowComplete";
    ofNotifyEvent(showCompleteEvent, word, this);
  } else if (name.find("timerSound") != std::string::npos) {
    playSound("button_click");
  }
}

void RobbyInfoMapMenu::touchDown(int x, int y, int id) {
  if (holdTouch(x, y, id) && visible) lastTouch.set(x, y);
}

void RobbyInfoMapMenu::touchMoved(int x, int y, int id) {
  if (!holds(id) || !visible) return;
  dragDelta = ofVec2f(x, y) - lastTouch;
  lastTouch.set(x, y);
  if (descriptionBox.height > descriptionArea.height) {
    // lastTouch moves along with every step, so dragDelta is the way since the previous move and
    // can be added up. The limits keep the text's ends at the area's edges: a text 1000 high in
    // the 800 area scrolls between -200 and 0, and a text that fits does not scroll at all.
    scrollTarget += dragDelta.y;
    scrollTarget = std::clamp(scrollTarget, -(descriptionBox.height - descriptionArea.height), 0.0f);
  }
}

void RobbyInfoMapMenu::touchUp(int x, int y, int id) {
  ofVec2f down;
  // The touch is released before `active` is looked at, so an inactive menu does not go on holding
  // a finger that has been lifted.
  if (!releaseTouch(id, &down) || !active) return;
  clickButtonAt(x, y, down);
}

void RobbyInfoMapMenu::clickButtonAt(int x, int y, const ofVec2f& down) {
  auto started =
      RobbyMenuBase::clickButtonAt(x, y, down, [](ofxInteractiveObject* o) { return o->getScale().x > 0.5f; });
  for (size_t i = 0; i < started.size(); ++i) playSound("button_click");
}

void RobbyInfoMapMenu::draw() {
  if (!visible) return;
  if (layer) layer->draw();
  ofEnableAlphaBlending();
  if (icon.isAllocated()) {
    ofPushMatrix();
    // Moves the origin to the icon's centre, scales there and moves back by half the size, so the
    // icon grows from its middle instead of its top left corner.
    ofTranslate(iconPosition.x + iconHalfSize.x, iconPosition.y + iconHalfSize.y);
    ofScale(iconScale, iconScale, iconScale);
    ofTranslate(-iconHalfSize.x, -iconHalfSize.y);
    ofSetColor(255);
    icon.draw(0, 0);
    ofPopMatrix();
  }
  ofSetColor(255, 255, 255, static_cast<int>(std::clamp(textAlpha, 0.0f, 255.0f)));
  ofPushMatrix();
  ofTranslate(namePosition.x, namePosition.y);
  // Text is drawn from its baseline, so the name is lowered by its own height to keep it below
  // namePosition.
  nameFont.drawString(mapName, 0, nameFont.getStringBoundingBox(mapName, 0, 0).height);
  ofPopMatrix();
  // The description scrolls inside its area and is clipped to it.
  scene::ScissorClip::begin(descriptionArea);
  ofPushMatrix();
  // The shift is applied after the clip was set from the unshifted area: the text moves while its
  // window stays in place.
  ofTranslate(0, scrollOffset);
  descriptionFont.drawString(mapDescription, descriptionArea.x, descriptionArea.y + descriptionFont.getAscender());
  ofPopMatrix();
  scene::ScissorClip::end();
  ofSetColor(255);
  ofDisableAlphaBlending();
}

bool RobbyInfoMapMenu::isAtRest() const {
  // The easing only approaches its target, so a gap below 0.05 counts as arrived.
  return player.getAnimations().empty() && std::fabs(scrollTarget - scrollOffset) < 0.05f;
}

}  // namespace robot_game
