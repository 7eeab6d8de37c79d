#pragma once
// What the board games' menus have in common: the scene layer they show,
// their own animation player, their state and the action word they raise.
//
// A menu finds its buttons by name in its layer, plays named animations on
// them and reacts when a button's click pulse ends, never on the touch
// itself. The word of a choice is stored, the menu hides, and the word is
// raised through actionEvent only once the menu has left the screen
// (raiseWord), so the owning screen always hears it after the hide.
//
// A button acts for a tap made on it: the touch-up walk clicks only the
// buttons under both the point where the pointer lifts and the one where it
// went down (each menu's mouseReleased(x, y, downX, downY); the two-point
// form is a tap made in place), so a stroke begun elsewhere presses nothing
// where it lifts. A tap belongs to the menu that took it: when the menu gives
// way (its Close step, the exit), every click pulse still under way ends at
// its size at rest without acting (endClicks), so of two buttons tapped
// together the one whose pulse ends first acts and the other never does.
//
// Listener rules shared by every menu (applyCommonUpdate): an instance whose
// name contains "_click" scales its target by the value; one containing
// "_show" (else "_hide") scales the object named by the part before that word
// and its "_text" caption. Missing objects are logged once and skipped.
//
// Points given to the menus are in the 1920x1080 design frame.

#include <functional>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/StateTable.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace boardgames {

enum MenuState { MENU_HIDDEN = 0, MENU_SHOWING = 1, MENU_SHOWN = 2, MENU_HIDING = 3 };

// What moves a menu between its states:
//   HIDDEN  --open-->         SHOWING
//   SHOWING --opened-->       SHOWN    (its last show animation has ended)
//   SHOWN   --close-->        HIDING
//   HIDING  --closed-->       HIDDEN   (its last hide animation has ended)
//   any     --linesShown-->   SHOWN    (the parameters menu and the side
//   any     --linesHidden-->  HIDDEN    panels: their last line has come or
//                                       gone, whatever the state)
// A step the table lacks changes nothing.
enum class MenuStep { Open, Opened, Close, Closed, LinesShown, LinesHidden };
const scene::StateTable<MenuState, MenuStep>& menuSteps();

class MenuCore {
 public:
  MenuCore();
  virtual ~MenuCore();
  MenuCore(const MenuCore&) = delete;
  MenuCore& operator=(const MenuCore&) = delete;

  // Advances the menu's animations; call every frame, shown or not.
  void update();
  int getState() const { return state; }
  // Whether the menu's animation instance of that name runs (tests, screens).
  bool isAnimating(const std::string& instance) const { return player.isPlaying(instance); }
  // Whether any of the menu's animations runs: what it draws changes then.
  bool isMoving() const { return !player.getAnimations().empty(); }
  // Ends every click pulse under way at its size at rest, without its action.
  void endClicks();
  // How many instances of that name run.
  size_t runningCount(const std::string& instance);
  // The target of the first running instance of that name (null: none).
  ofxInteractiveObject* targetOf(const std::string& instance);

  ofEvent<std::string> actionEvent;
  std::string actionWord;

 protected:
  // Stores the scene, looks the layer up, loads the animation file; HIDDEN.
  void setupCore(ofxInteractive* scene, const std::string& layerName, const std::string& animationFile);

  virtual void onAnimationUpdate(Animation& animation) = 0;
  virtual void onAnimationEnd(Animation& animation) = 0;

  // The "_click", "_show" and "_hide" rules above.
  void applyCommonUpdate(const Animation& animation);
  // Starts instance `instance` from `templateName`.
  void play(const std::string& instance, const std::string& templateName, ofxInteractiveObject* target = nullptr);
  // Plays the sound object of the layer "sounds".
  void playSound(const std::string& name);
  // The layer's object (logged once when missing) or null.
  ofxInteractiveObject* object(const std::string& name) const;
  // The same without a log line (for objects that may be absent).
  ofxInteractiveObject* optionalObject(const std::string& name) const;
  // Every object of the layer (empty without a layer).
  std::vector<ofxInteractiveObject*> objects() const;

  // The touch-up walk: every opacity button of the layer hit by (x, y) and by
  // (downX, downY), where the pointer went down, that passes `accepts` gets
  // its click pulse N + "_click" (unless that one still runs) and then
  // `onClicked` (the click sound); the walk goes on past the first hit, so
  // overlapping buttons are all clicked.
  void clickButtonsAt(float x, float y, float downX, float downY,
                      const std::function<bool(ofxInteractiveObject&)>& accepts,
                      const std::function<void(ofxInteractiveObject&)>& onClicked);
  // Takes the step where the table has it; false (state unchanged) otherwise.
  // A Close step taken ends the clicks under way (endClicks).
  bool take(MenuStep step);
  // Raises the stored word (emptied first).
  void raiseWord();

  // Sets the target colour white with that alpha (no jump unless asked).
  static void setAlpha(ofxInteractiveObject* object, float alpha, bool jump = false);

  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* layer = nullptr;
  int state = MENU_HIDDEN;
  AnimationPlayer player;

 private:
  void handleUpdate(Animation& animation) { onAnimationUpdate(animation); }
  void handleEnd(Animation& animation) { onAnimationEnd(animation); }

  // After the player: the subscriptions end before it goes.
  ofEventListener updateListener_, endListener_;
};

// (x, y) turned by 180 degrees about the middle of the design frame.
inline void turnPoint(float& x, float& y) {
  x = 1920 - x;
  y = 1080 - y;
}

// Pushes the transform that turns drawing by 180 degrees about (960, 540).
void pushTurned();

}  // namespace boardgames
