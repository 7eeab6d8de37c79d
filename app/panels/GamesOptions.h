#pragma once
// The options panel a game shows before a round: buttons that wobble gently
// in place (by whole pixels), a close button and, by panel, a run button with player-count and
// time-limit toggles ("WarmUp") or category buttons ("GuessSound").
//
// The panel reports the child's choice through `event`: "runGame" when the
// run button's click has ended (the panel hides itself first), or
// "runGameCatergory" followed by the category when a category button's click
// has ended. The owning game decides when to show and hide the panel, and may
// also watch `player`'s end event (for the close button's click, say).
//
// Positions are in the panel scene's 1920 x 1080 frame. The panel takes
// presses and hovering only while active (its close button has appeared)
// and not locked (a category was chosen; show() unlocks).
//
// The run button, a category and the close button each take the child off
// the panel: of two pressed together only the first acts (a press on one of
// them while another's click is under way does nothing), and hiding ends
// their clicks under way without their ends, so that nothing chosen on the
// panel acts once the next screen has begun.

#include "app/helpers/WanderingPoint.h"
#include "ofEvent.h"
#include "scene/AnimationPlayer.h"
#include "scene/ofxInteractive.h"

#include <cstdint>
#include <string>
#include <vector>

class ofxInteractiveLayer;
class ofxInteractiveObject;
class SoundButtons;

class GamesOptions {
 public:
  GamesOptions();
  ~GamesOptions();
  GamesOptions(const GamesOptions&) = delete;
  GamesOptions& operator=(const GamesOptions&) = delete;

  // Starts loading the panel "GUI/gameOptions/<panelName>/"; the scene
  // finishes loading over the next updates.
  void setup(const std::string& panelName);
  // Once per frame; false while the scene is still loading.
  bool update();
  // Milliseconds of the loop clock until an update could next move a
  // wobbling button that can be seen by a pixel (WanderingPoint); UINT64_MAX
  // when none can.
  uint64_t millisUntilShownMoves() const;
  void draw();
  // The first appearance after the game has loaded, with the panel's
  // default choices (two players, no time limit).
  void showInitial();
  // Appears again with the current choices.
  void show();
  // Ends the clicks under way of the buttons that leave the panel, without
  // their end events.
  void hide();
  void mousePressed(int x, int y);
  void mousePressed(int x, int y, int button) {
    (void)button;
    mousePressed(x, y);
  }
  void mouseMoved(int x, int y);

  bool isActive() const { return active; }
  ofxInteractiveLayer* getButtonsLayer() const { return buttonsLayer; }

  ofxInteractive scene;
  ofxInteractiveLayer* buttonsLayer = nullptr;
  std::vector<WanderingPoint> wander;  // one per button, in the order of `buttons`
  std::vector<ofxInteractiveObject*> buttons;
  ofEvent<std::string> event;
  int playerCount = 2;
  int timeLimit = 0;  // seconds; 0 none
  SoundButtons* sounds = nullptr;
  AnimationPlayer player;
  // Whether the panel's own sound objects are audible; applied once the
  // scene has loaded.
  bool soundEnabled = true;
  bool started = false;
  bool locked = false;
  std::string name;
  bool active = false;
  float backgroundFraction = 1;

 private:
  bool takesInput() const { return started && active && !locked; }
  ofxInteractiveObject* button(const std::string& buttonName) const;
  ofxInteractiveObject* optionalButton(const std::string& buttonName) const;
  void hideAtOnce(const char* buttonName);
  void showCategories();
  void pressToggle(ofxInteractiveObject& pressed);
  void turnToggle(ofxInteractiveObject& image, bool on);
  bool shownAtFull(const char* buttonName) const;
  // Whether the click of a button that leaves the panel is under way.
  bool leavingClickUnderWay() const;
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);

  // Last, so that they unsubscribe before anything their callbacks use goes.
  ofEventListener updateListener, endListener;
};
