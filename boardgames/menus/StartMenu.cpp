/*
 * Runs two menus whose opening and closing are steps granted by take(), and whose progress is
 * driven by animations. A show or hide call asks for its step first, then starts a set of scale
 * and sound animations; when one chosen animation of the set ends, the step is completed. The end
 * of a choice's click animation stores actionWord and starts the hiding, and raiseWord() follows
 * once the hiding has completed, so the word is not raised while the buttons are still shrinking.
 */
#include "boardgames/menus/StartMenu.h"

#include <iostream>

#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

namespace {
// The bound sits just below 100 because the sound button is dimmed to 100 when sound is off; it
// still passes this test, so it can be tapped to switch sound back on.
bool lit(ofxInteractiveObject& o) { return o.getColor().a > 99; }
}  // namespace

// Null entries are skipped. Blending is enabled again before each object, so no object depends on
// the blend state that the previous one left behind.
void drawLayerObjects(const std::vector<ofxInteractiveObject*>& objects) {
  for (ofxInteractiveObject* o : objects) {
    if (o == nullptr) continue;
    ofEnableAlphaBlending();
    o->draw();
  }
}

void StartMenu::setup(ofxInteractive* menuScene) {
  setupCore(menuScene, "start_menu", "Chess/start_menu_animations.xml");
  backgroundAlpha = 255;
  soundEnabled = true;
}

// The step is asked for before anything is played, so a refused call starts no animation and
// leaves the background as it is.
void StartMenu::show(bool withBackground) {
  if (!take(MenuStep::Open)) return;
  if (withBackground) play("showBackgroundStartMenu", "showBackgroundStartMenu");
  play("learn_show_scale", "showLearnButton");
  play("learn_sound", "showLearnButtonSound");
  play("play_show_scale", "showPlayButton");
  play("play_sound", "showPlayButtonSound");
  play("exit_show_scale", "showExitButton");
  // The end of this animation takes the Opened step in onAnimationEnd(). Without it the menu would
  // not reach MENU_SHOWN, and mouseReleased() would ignore taps.
  play("sound_show_scale", "showSoundButton");
}

void StartMenu::hideButtons() {
  if (!take(MenuStep::Close)) return;
  play("learn_hide_scale", "hideLearnButton");
  play("play_hide_scale", "hidePlayButton");
  // Its end takes the Closed step and raises the stored word, so this animation has to be among
  // those started here.
  play("exit_hide_scale", "hideExitButton");
  play("sound_hide_scale", "hideSoundButton");
}

void StartMenu::hide() { play("hideBackgroundStartMenu", "hideBackgroundStartMenu"); }

void StartMenu::draw() {
  ofEnableAlphaBlending();
  // Clamped before the cast because the value comes from an animation curve: 260 would be drawn as
  // 255 and -4 as 0.
  ofSetColor(0, 0, 0, static_cast<int>(ofClamp(backgroundAlpha, 0, 255)));
  if (scene != nullptr) ofDrawRectangle(0, 0, scene->getNativeWidth(), scene->getNativeHeight());
  drawLayerObjects(objects());
  ofDisableAlphaBlending();
}

void StartMenu::mouseReleased(int x, int y, int downX, int downY) {
  if (state != MENU_SHOWN) return;
  clickButtonsAt(x, y, downX, downY, lit, [this](ofxInteractiveObject& o) {
    const std::string name = o.getName();
    if (name == "sound") {
      soundEnabled = !soundEnabled;
      if (scene != nullptr) scene->setSoundEnabled(soundEnabled);
      // The scene is told first, so a tap that switches sound on is followed by its click, while
      // one that switches it off returns before any sound is asked for.
      if (!soundEnabled) return;
    }
    playSound(name == "learn" || name == "play" ? "click_play" : "click");
  });
}

void StartMenu::onAnimationUpdate(Animation& animation) {
  applyCommonUpdate(animation);
  // A title plate "title", where the content has one, belongs to this menu
  // alone: it grows and shrinks with the learn button, so it is gone while
  // the lessons, the other menus or a game use the screen.
  if (animation.name == "learn_show_scale" || animation.name == "learn_hide_scale") {
    const float v = animation.seq.getValue();
    if (ofxInteractiveObject* title = optionalObject("title")) title->setTargetScale(v, v, v, true);
  }
  // The shared part of the name matches both the show and the hide animation, so one line fades
  // the background either way.
  if (ofIsStringInString(animation.name, "BackgroundStartMenu")) backgroundAlpha = animation.seq.getValue();
}

void StartMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "learn_sound" || name == "play_sound") playSound("show_main_button");
  // The name is compared first, so take() is asked only when this one animation ends and not for
  // every other.
  if (name == "sound_show_scale" && take(MenuStep::Opened)) {
    std::cout << "is complete show!" << std::endl;
  }
  if (name == "exit_hide_scale" && take(MenuStep::Closed)) raiseWord();
  // Reads the flag as it stands when the animation ends, so the button's brightness follows the
  // latest setting even if it changed meanwhile.
  if (name == "sound_click") setAlpha(optionalObject("sound"), soundEnabled ? 255 : 100);
  if (name == "exit_click") {
    // The game closes: no other choice of this menu acts after it.
    endClicks();
    ofSendMessage("exit");
  }
  if (name == "play_click") {
    // Stored before the hiding starts, because raiseWord() is called without an argument when the
    // hiding ends.
    actionWord = "select_play";
    hideButtons();
  }
  if (name == "learn_click") {
    actionWord = "select_learn";
    hideButtons();
  }
}

void PlayerMenu::setup(ofxInteractive* menuScene) {
  setupCore(menuScene, "player_menu", "Chess/player_menu_animations.xml");
}

void PlayerMenu::show() {
  if (!take(MenuStep::Open)) return;
  play("one_show_scale", "showOneButton");
  play("two_show_scale", "showTwoButton");
  play("one_sound", "showOneButtonSound");
  play("two_sound", "showTwoButtonSound");
  // The back button plays the deciding part in this menu: the end of its show animation takes
  // Opened, and the end of its hide animation takes Closed.
  play("back_show_scale", "showBackButton");
}

void PlayerMenu::hide() {
  if (!take(MenuStep::Close)) return;
  play("one_hide_scale", "hideOneButton");
  play("two_hide_scale", "hideTwoButton");
  play("back_hide_scale", "hideBackButton");
}

void PlayerMenu::draw() { drawLayerObjects(objects()); }

void PlayerMenu::mouseReleased(int x, int y, int downX, int downY) {
  if (state != MENU_SHOWN) return;
  clickButtonsAt(x, y, downX, downY, lit, [this](ofxInteractiveObject& o) {
    const std::string name = o.getName();
    playSound(name == "one" || name == "two" ? "click_play" : name == "back" ? "menu_back" : "click");
  });
}

void PlayerMenu::onAnimationUpdate(Animation& animation) { applyCommonUpdate(animation); }

void PlayerMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "one_sound" || name == "two_sound") playSound("show_main_button");
  if (name == "back_show_scale" && take(MenuStep::Opened)) {
    std::cout << "is complete show!" << std::endl;
  }
  if (name == "back_hide_scale" && take(MenuStep::Closed)) raiseWord();
  // Stays null for animations that are not a choice, so their end neither changes actionWord nor
  // hides the menu.
  const char* word = name == "one_click"    ? "select_one_player"
                     : name == "two_click"  ? "select_two_player"
                     : name == "back_click" ? "select_back_start_menu"
                                            : nullptr;
  if (word != nullptr) {
    actionWord = word;
    hide();
  }
}

}  // namespace boardgames
