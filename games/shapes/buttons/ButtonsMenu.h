#pragma once
// The start menu of the buttons game, in layer "menu" of the game scene: a
// background that fades in, the logo, sound, play and exit buttons that pop
// up with a click each, and two vertical sliders whose knobs snap to stops:
// "level" (easy, simple, medium, hard) and "game_type" (color, size, shape,
// free; "free" greys and freezes the level knob).
//
//   hidden   --show-->            showing
//   showing  --last "menu_" animation ends--> standing (shownEvent)
//   standing --play click ends--> hiding (playEvent, then hide)
//   hiding   --last "menu_" animation ends--> hidden (knobs made ready)
//
// Only the standing menu takes touches; every finger counts as the same one
// on a slider. Hiding lets go of a knob still held (letGo). Buttons act on
// the release of a touch that went down on them too (a stroke begun
// elsewhere presses nothing where it lifts), once their click animation is
// over; the exit button sends the application message "exit" itself. The
// menu gives way at the end of the play or the exit click: every other
// click under way ends then without its action, its button at its resting
// size, so that of two buttons tapped together only the one whose click
// ends first acts.

#include <map>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofVec2f.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace shapes::buttons {

class ButtonsMenu {
 public:
  // The game's animation file: the menu's sequences and the table's.
  static constexpr const char* kAnimationsFile = "Buttons\\animations.xml";

  ButtonsMenu();
  ~ButtonsMenu();
  ButtonsMenu(const ButtonsMenu&) = delete;
  ButtonsMenu& operator=(const ButtonsMenu&) = delete;

  // The stops of the sliders: the knobs' top-left corners in the native frame.
  static const std::vector<ofVec2f>& levelStops();
  static const std::vector<ofVec2f>& gameTypeStops();

  void setup(ofxInteractive* scene);
  bool isSetUp() const { return layer_ != nullptr; }
  void show();
  void hide();
  void update();
  void draw();
  // A press or a move (the sliders follow), and a release (they snap; the
  // buttons under the point and under `pressedAt`, where the touch went
  // down, click).
  void touchDown(int x, int y, int touchId);
  void touchUp(int x, int y, int touchId, const ofVec2f& pressedAt);
  // The menu gives way (it hides, or the pointers on it stop being the
  // game's): a knob held now goes back to the stop of its value, as if its
  // drag had not been.
  void letGo();

  bool isVisible() const { return visible_; }
  bool isHiding() const { return hiding_; }
  // Whether the menu stands or is coming in (from show until it stands).
  bool inFront() const { return visible_ || showing_; }
  bool moving() const;
  // Whether a finger holds a slider knob of the standing menu (the knob
  // follows it, so the menu is not at rest even while the finger is still).
  bool knobHeld() const { return visible_ && (!levelTouches_.empty() || !gameTypeTouches_.empty()); }
  const std::string& level() const { return level_; }
  const std::string& gameType() const { return gameType_; }
  bool levelEnabled() const { return levelEnabled_; }
  bool soundOn() const { return soundOn_; }
  int clicks() const { return clicks_; }

  ofEvent<void> playEvent;
  ofEvent<void> shownEvent;

 private:
  enum class Phase { Press, Release };
  struct Slider {
    const char* knob;
    const std::vector<ofVec2f>* stops;
    std::map<int, ofVec2f>* touches;
  };

  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void clickAt(const ofVec2f& pressedAt, int x, int y);
  // Ends every click under way without its action (see the top).
  void endClicks();
  void showSoundMark();
  void dragLevel(int x, int y, Phase phase);
  void dragGameType(int x, int y, Phase phase);
  int dragSlider(const Slider& slider, int x, int y, Phase phase);
  ofxInteractiveObject* object(const std::string& name) const;
  void playClick();
  // The end of hiding: the knobs opaque again and back to their base scale.
  void readyKnobs();
  void start(const std::string& instance, const std::string& sequence, const std::string& target);

  std::string level_;
  std::string gameType_;
  ofxInteractive* scene_ = nullptr;
  ofxInteractiveLayer* layer_ = nullptr;
  mutable AnimationPlayer player_;  // its running list is read by moving()
  std::map<int, ofVec2f> levelTouches_;
  std::map<int, ofVec2f> gameTypeTouches_;
  bool levelEnabled_ = true;
  bool soundOn_ = true;
  bool visible_ = false;
  bool showing_ = false;
  bool hiding_ = false;
  int clicks_ = 0;
  ofEventListener updateListener_;
  ofEventListener endListener_;
};

}  // namespace shapes::buttons
