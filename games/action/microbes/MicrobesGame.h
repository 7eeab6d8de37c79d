#pragma once
// The microbes: a tapping game against the clock. Evil microbes float over
// the screen on a Box2D world; the child bursts them by tapping them or
// swiping fast over them, and a tap on empty space breeds a new one. When
// the last microbe has gone the win panel shows the time it took and the
// best time of this game instance (kept in memory only), then the game's own
// menu comes back.
//
// A thin screen over the game (MicrobesSession: the states, the swarm, the
// balls, the menu and the win panel), drawn by MicrobesPicture, on the
// shared game screen: "microbesGame\load.xml" shows while
// "microbesGame\game.xml" loads. Tuning: "microbesGame\settings.xml"
// (MicrobeSettings).
//
// Input arrives mapped into the native frame on both axes (taps truncated to
// whole pixels, swipes exact). Every touch reaches the game twice, as a
// touch and as the application's second press for this game (mouse button
// 7): on empty space the first breeds a microbe and the second finds it too
// young to burst. A touch that moves by more than `speedMoveBlobThreshold` of
// the screen in one move bursts every microbe that move crossed. The mouse
// does not swipe: its drags burst nothing (only taps do). A finger still
// down when a game begins (the one that pressed "play", or one pressed while
// the menu left) belongs to the menu: it is let go of, and its swipes burst
// nothing; the next touch plays.
//
// "exit" during a game brings the menu back (handlesExit answers true); in
// the menu the application closes the game.
//
// The screen draws only where the picture changed: the boxes of the
// microbes, the balls and the menu's buttons that moved, the clock when its
// text changes; the backdrop's pixel steps redraw the whole frame. At-rest
// lines: "Microbes: menu at rest" once the menu takes input, "Microbes: game
// at rest" once the swarm has filled up and the clock runs.

#include <memory>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/microbes/MicrobesPicture.h"
#include "games/action/microbes/MicrobesSession.h"

namespace action::microbes {

class MicrobesGame : public tesmira::SceneGameScreen {
 public:
  MicrobesGame();
  ~MicrobesGame() override;

  bool handlesExit() override;

  MicrobesSession& session() { return *session_; }
  MicrobesGameState state() const { return session_->state(); }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  bool controlsMoving() const override { return session_->controlsMoving(); }
  std::string restingState() const override { return session_->restingState(); }
  bool sceneAtRest() const override;
  bool takesTouchPresses() const override { return true; }
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;

  std::unique_ptr<MicrobesSession> session_;
  MicrobesPicture picture_;
};

}  // namespace action::microbes
