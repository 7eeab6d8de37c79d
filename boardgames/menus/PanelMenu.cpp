/*
 * Opens, closes, draws and hit-tests a side panel whose lines slide in from beyond the screen
 * edge. open() and close() take a state step and start one animation per line; each update then
 * comes through onPanelUpdate, which sets the background alpha and the button scale and lets
 * slideLine place a line with its caption. The derived menu takes the Opened and Closed steps when
 * the last line ends. Drawing and touch share the mirrored offset of the menu button, so the two
 * have to change together.
 */
#include "boardgames/menus/PanelMenu.h"

#include "ofGraphics.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

// Loads the layer through setupCore, then parks the lines off screen. With a width of 1920, a line
// based at 1300 and its caption at 1500, the caption goes to 1920 and the line to 1300 + 420 =
// 1720, still 200 apart. A line without a caption goes to the width itself.
void PanelMenu::setupPanel(ofxInteractive* menuScene, const std::string& layerName, const std::string& file,
                           const std::string& prefix) {
  setupCore(menuScene, layerName, file);
  templatePrefix = prefix;
  backgroundAlpha = 0;
  nativeWidth = menuScene != nullptr ? menuScene->getNativeWidth() : 1920;
  const float w = static_cast<float>(nativeWidth);
  // Lines and captions wait off screen at the right edge; each line keeps its
  // distance to its caption.
  for (ofxInteractiveObject* o : objects()) {
    const std::string name = o->getName();
    ofVec3f p = o->getBasePosition();
    if (ofIsStringInString(name, "text")) {
      p.x = w;
    } else if (name != "menu") {
      ofxInteractiveObject* caption = optionalObject(name + "_text");
      p.x += w - (caption != nullptr ? caption->getBasePosition().x : p.x);
    }
    // Target and position are both set, so the object does not drift back from the parking place.
    o->setTargetPosition(p, false);
    o->setPosition(p);
  }
}

std::vector<ofxInteractiveObject*> PanelMenu::lines() const {
  std::vector<ofxInteractiveObject*> found;
  for (ofxInteractiveObject* o : objects()) {
    if (!ofIsStringInString(o->getName(), "text") && o->getName() != "menu") found.push_back(o);
  }
  return found;
}

void PanelMenu::showMenuButton() { play("show_menu_button", "showMenuButton", optionalObject("menu")); }

void PanelMenu::hideMenuButton() { play("hide_menu_button", "hideMenuButton", optionalObject("menu")); }

void PanelMenu::open() {
  if (!take(MenuStep::Open)) return;
  play("show_background", "showBackground");
  play("hide_menu_button", "hideMenuButton", optionalObject("menu"));
  std::vector<ofxInteractiveObject*> shuffled = lines();
  ofShuffle(shuffled.begin(), shuffled.end());
  // Templates are numbered from 1 and dealt to the shuffled lines, so the timing belongs to the
  // number and not to the line. The animation file needs a template for every number up to
  // lineCount().
  for (size_t i = 0; i < shuffled.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    play("show_game_menu_line" + n, templatePrefix + n, shuffled[i]);
  }
  playSound("menu_show");
  if (ofxInteractiveObject* back = optionalObject("back")) back->setTargetRotation(0, 0, mirrored() ? 180 : 0, true);
  onOpen();
}

void PanelMenu::close() {
  if (!take(MenuStep::Close)) return;
  // Keeps the instance name "show_background" on purpose: onPanelUpdate feeds backgroundAlpha from
  // that name alone, so the fade out runs through the same branch as the fade in.
  play("show_background", "hideBackground");
  std::vector<ofxInteractiveObject*> shuffled = lines();
  ofShuffle(shuffled.begin(), shuffled.end());
  for (size_t i = 0; i < shuffled.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // The same templates as in open(); the "hide" in the instance name is what makes slideLine run
    // them outwards.
    play("hide_game_menu_line" + n, templatePrefix + n, shuffled[i]);
  }
}

void PanelMenu::beginTurn() const {
  if (rotated) pushTurned();
}

// Pops only what beginTurn pushed, so `rotated` must not change between the two calls.
void PanelMenu::endTurn() const {
  if (rotated) ofPopMatrix();
}

void PanelMenu::drawPanel() {
  // A closed panel's black is fully transparent: blended, it would leave
  // every one of its pixels as it was, at the price of most of a screen.
  const int alpha = static_cast<int>(ofClamp(backgroundAlpha, 0, 255));
  if (alpha > 0) {
    ofEnableAlphaBlending();
    ofSetColor(0, 0, 0, alpha);
    ofDrawRectangle(panelX(), -1, 675, 1081);
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
  if (ofxInteractiveObject* button = optionalObject("menu")) {
    if (mirrored()) {
      ofPushMatrix();
      // Shifts the drawing so that the button appears at x 72 while its stored position stays on
      // the right-hand side.
      ofTranslate(72 - button->getPosition().x, 0);
      button->draw();
      ofPopMatrix();
    } else {
      button->draw();
    }
  }
  if (state == MENU_HIDDEN) return;
  for (ofxInteractiveObject* o : objects()) {
    if (o->getName() == "menu") continue;
    ofEnableAlphaBlending();
    o->draw();
  }
}

void PanelMenu::toPanel(float& x, float& y) const {
  if (rotated) turnPoint(x, y);
}

void PanelMenu::tapPanel(float x, float y, float downX, float downY) {
  if (state == MENU_SHOWN) {
    // The scale test leaves out buttons that are still shrunk or growing.
    clickButtonsAt(
        x, y, downX, downY, [](ofxInteractiveObject& o) { return o.getScale().x > 0.99f; },
        [this](ofxInteractiveObject&) { playSound("click"); });
    return;
  }
  ofxInteractiveObject* button = optionalObject("menu");
  if (button == nullptr || state != MENU_HIDDEN) return;
  // Undoes the shift made in drawPanel. With the button stored at x 1800, dx is -1728, so a touch
  // at 100 is tested at 1828.
  const float dx = mirrored() ? 72 - button->getPosition().x : 0;
  if (button->hitTestInLayer(layer, x - dx, y) && button->hitTestInLayer(layer, downX - dx, downY) &&
      button->getScale().x > 0.99f) {
    play("menu_click", "clickButton", button);
  }
}

void PanelMenu::onPanelUpdate(const Animation& animation) {
  applyCommonUpdate(animation);
  const float v = animation.seq.getValue();
  if (animation.name == "show_background") backgroundAlpha = v;
  // Matches both "show_menu_button" and "hide_menu_button", which the common rules skip because
  // neither contains "_show" or "_hide".
  if (ofIsStringInString(animation.name, "menu_button") && animation.target != nullptr) {
    animation.target->setTargetScale(v, v, v, true);
  }
  if (ofIsStringInString(animation.name, "_game_menu_line")) slideLine(animation);
}

// Places a line and its caption between an off and an on position by the animation's value. On the
// right-hand side, with a width of 1920, a line based at 1300 and its caption at 1500, the line
// runs from 1720 to 1300 and the caption from 1920 to 1500; at value 0.5 they stand at 1510 and
// 1710. These off positions match the ones setupPanel parks them at.
void PanelMenu::slideLine(const Animation& animation) {
  ofxInteractiveObject* line = animation.target;
  if (line == nullptr) return;
  ofxInteractiveObject* caption = optionalObject(line->getName() + "_text");
  const float w = static_cast<float>(nativeWidth);
  const float lineBase = line->getBasePosition().x;
  // Without a caption the line's own base stands in, which makes its right-hand off position the
  // full width.
  const float captionBase = caption != nullptr ? caption->getBasePosition().x : lineBase;
  float lineOff, lineOn, captionOff, captionOn;
  if (mirrored()) {
    lineOff = captionBase - lineBase - line->getSize().x;
    lineOn = 73;
    captionOff = captionBase - w;
    captionOn = 220;
  } else {
    lineOff = lineBase + (w - captionBase);
    lineOn = lineBase;
    captionOff = w;
    captionOn = captionBase;
  }
  // Swapping the ends lets one template serve both directions: the value still runs the same way,
  // but the line leaves.
  if (ofIsStringInString(animation.name, "hide")) {
    std::swap(lineOff, lineOn);
    std::swap(captionOff, captionOn);
  }
  const float v = animation.seq.getValue();
  ofVec3f p = line->getPosition();
  line->setTargetPosition(lineOff + (lineOn - lineOff) * v, p.y, p.z, true);
  if (caption != nullptr) {
    ofVec3f c = caption->getPosition();
    caption->setTargetPosition(captionOff + (captionOn - captionOff) * v, c.y, c.z, true);
  }
}

}  // namespace boardgames
