/*
 * Runs a yes/no question whose answer word goes out after the closing animation has ended. open()
 * stores the kind and suffix, lays the box out around the caption and starts the animations, whose
 * updates drive the box's alpha and the buttons' scale. The end of a button's click builds the
 * word and calls close(), and the end of the background's animation raises it. The take() calls
 * gate these steps, so a call out of turn does nothing.
 */
#include "boardgames/menus/DialogWindow.h"

#include "ofGraphics.h"
#include "ofMath.h"
#include "ofStringUtils.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

// Only the resign kind uses the suffix: "yes" with suffix "left" gives
// "yes_resign_dialog_window_left".
std::string dialogWord(int kind, const std::string& answer, const std::string& suffix) {
  switch (kind) {
    case DIALOG_DRAW:
      return answer + "_draw_dialog_window";
    case DIALOG_CONTINUE:
      return answer + "_cont_dialog_window";
    case DIALOG_EXIT:
      return answer + "_exit_dialog_window";
    case DIALOG_RESTART:
      return answer + "_restart_dialog_window";
    case DIALOG_RESIGN:
      return answer + "_resign_dialog_window_" + suffix;
    default:
      return "";
  }
}

void DialogWindow::setup(ofxInteractive* menuScene) {
  setupCore(menuScene, "dialog_window", "Chess/dialog_window_animations.xml");
  backgroundAlpha = 0;
}

void DialogWindow::open(int kind, const std::wstring& caption, const std::string& answerSuffix) {
  // This check comes first so that a refused call leaves the kind, suffix and caption of the
  // current question untouched.
  if (!take(MenuStep::Open)) return;
  rotated = false;
  suffix = answerSuffix;
  dialogKind = kind;
  if (ofxInteractiveObject* text = object("caption")) {
    text->setText(caption);
    if (ofxFTGLFont* font = text->getFont(); font != nullptr && font->isLoaded()) {
      const ofRectangle b = font->getStringBoundingBox(caption, 0, 0);
      const int c = (scene != nullptr ? scene->getNativeWidth() : 1920) / 2;
      const float x = b.x + c - b.width * 0.5f;
      // The box follows the measured caption with 43 pixels on each side. For a width of 400, b.x
      // of 0 and a 1920 wide scene, x is 760 and the box spans 717 to 1203.
      backgroundRect.set(x - 43, 396, b.width + 86, 287);
      text->setTargetPosition(x, 396 + b.height + 47, 0, true);
    }
  }
  play("background_start_menu", "showBackground");
  play("yes_show_scale", "showYesButton");
  play("no_show_scale", "showNoButton");
  playSound("dialog_show");
}

void DialogWindow::close() {
  if (!take(MenuStep::Close)) return;
  play("background_start_menu", "hideBackground");
  play("yes_hide_scale", "hideYesButton");
  play("no_hide_scale", "hideNoButton");
}

void DialogWindow::draw() {
  if (rotated) pushTurned();
  // Closed, the box's black is fully transparent and changes no pixel.
  const int alpha = static_cast<int>(ofClamp(backgroundAlpha, 0, 255));
  if (alpha > 0) {
    ofEnableAlphaBlending();
    ofSetColor(0, 0, 0, alpha);
    ofDrawRectangle(backgroundRect);
  }
  ofDisableAlphaBlending();
  // The caption fades with its box, 220 counting as full.
  if (ofxInteractiveObject* text = optionalObject("caption")) {
    text->setTargetColor(scene::whiteWithAlpha(ofMap(backgroundAlpha, 0, 220, 0, 255, true)), true);
  }
  for (ofxInteractiveObject* o : objects()) {
    ofEnableAlphaBlending();
    o->draw();
  }
  if (rotated) ofPopMatrix();
}

void DialogWindow::mouseReleased(int x, int y, int downX, int downY) {
  if (state != MENU_SHOWN) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  float dx = static_cast<float>(downX), dy = static_cast<float>(downY);
  // The picture is turned, so both points are turned too before they are compared with the
  // buttons' unturned places.
  if (rotated) {
    turnPoint(px, py);
    turnPoint(dx, dy);
  }
  clickButtonsAt(
      px, py, dx, dy, [](ofxInteractiveObject&) { return true; },
      [this](ofxInteractiveObject&) { playSound("click"); });
}

void DialogWindow::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  if (ofIsStringInString(name, "_click")) {
    applyCommonUpdate(animation);
  } else if (ofIsStringInString(name, "_show") || ofIsStringInString(name, "_hide")) {
    // Only the button itself: the caption is no button caption.
    const std::string part = name.substr(0, name.find(ofIsStringInString(name, "_show") ? "_show" : "_hide"));
    // The part before "_show" or "_hide" names the object: "yes_show_scale" scales "yes" equally
    // on all three axes.
    const float v = animation.seq.getValue();
    if (ofxInteractiveObject* o = optionalObject(part)) o->setTargetScale(v, v, v, true);
  }
  if (ofIsStringInString(name, "background_start_menu")) backgroundAlpha = animation.seq.getValue();
}

void DialogWindow::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  // The "no" button's show animation stands for the whole opening, and taps are ignored until the
  // state is MENU_SHOWN.
  if (name == "no_show_scale") take(MenuStep::Opened);
  if (ofIsStringInString(name, "click")) {
    const std::string answer = ofIsStringInString(name, "no") ? "no" : "yes";
    // The word is only stored here; it has to be in place before the closing background animation
    // ends, which is when it is raised.
    actionWord = dialogWord(dialogKind, answer, suffix);
    close();
  }
  // The same animation name is played for showing and for hiding, so its end alone does not mean
  // closed; the Closed step must be accepted as well.
  if (name == "background_start_menu" && take(MenuStep::Closed)) raiseWord();
}

}  // namespace boardgames
