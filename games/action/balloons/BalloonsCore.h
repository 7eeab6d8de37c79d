#pragma once
// The balloon race without its screen: the game's state along its table
// (BalloonsGameState.h), the menu (BalloonsMenu) and the race
// (BalloonsRace), stepped once per frame over the loaded game scene. No GL:
// the screen (FunnyBalloonsGame) draws the scene and the pump counts and
// hands over its input, already mapped into the native frame.
//
// A touch going down is a tap; a mouse release is a tap until the first
// touch has been seen (a touch screen makes mouse events too), and never
// again after it, and only on what the mouse went down on as well
// (BalloonTap). A finger let go in the menu snaps the players slider's pip
// it held.
//
// Messages: "show_pause" when a race starts, "hide_pause" when the menu is
// back, "exit" from the menu's exit button. "exit" during a race fades the
// menu back in (exit() answers true, a second "exit" while fading changes
// nothing); in the menu the application closes the game.

#include <string>

#include "games/action/balloons/BalloonsGameState.h"
#include "games/action/balloons/BalloonsMenu.h"
#include "games/action/balloons/BalloonsRace.h"

class ofxInteractive;

namespace action::balloons {

class BalloonsCore {
 public:
  void attach(ofxInteractive& scene);
  // One frame of the ready game.
  void update();
  // "exit" from the application: true when the game takes it (a race fades
  // back to the menu), false in the menu.
  bool exit();

  // A tap made where it went down, any tap, and a held pointer at (x, y)
  // of the native frame (`onPip`: it went down on the slider's pip).
  void tapAt(int x, int y) { tap(BalloonTap::at(x, y)); }
  void tap(const BalloonTap& tap);
  void hoverAt(int x, int y, bool onPip);
  // No pointer held this frame.
  void noHover();
  void touchPressed(int x, int y);
  void touchReleased(int x, int y);
  // The mouse released; `tap` runs from where it went down.
  void mouseReleased(const BalloonTap& tap);

  BalloonsGameState state() const { return state_; }
  BalloonsMenu& menu() { return menu_; }
  BalloonsRace& race() { return race_; }
  const BalloonsRace& race() const { return race_; }
  bool touchSeen() const { return touchSeen_; }
  // Whether the pump counts show now (the race and its places).
  bool countsShown() const;
  // Whether the menu's background fades in over everything now.
  bool fadingToMenu() const { return state_ == BalloonsGameState::BackToMenu; }
  // Something that takes input still moves (the pip dragged, a pump's
  // frames, a burst, any state between the menu and the race).
  bool controlsMoving() const;
  // The state named in the at-rest lines: "menu", "race", or none.
  std::string restingState() const;

 private:
  void apply(BalloonsGameEvent event);
  void updateStates();
  void resetToMenu();

  ofxInteractive* scene_ = nullptr;
  BalloonsGameState state_ = BalloonsGameState::Intro;
  BalloonsMenu menu_;
  BalloonsRace race_;
  bool firstFrameDone_ = false;
  bool touchSeen_ = false;
};

}  // namespace action::balloons
