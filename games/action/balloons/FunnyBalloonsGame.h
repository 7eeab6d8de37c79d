#pragma once
// The balloon race: a counting game for one to four children at one touch
// screen. Each child has a balloon pump; the game shows a number from 1 to
// 10 and every child pumps exactly that many times. One pump too many
// bursts the balloon and the child starts again; a balloon left full for a
// second is finished and gets its place in the order of finishing.
//
// A thin screen over the menu (BalloonsMenu: clown intro, play, sound, exit,
// players slider) and the race (BalloonsRace, BalloonPump), on the shared
// game screen: "FunnyBalloonsGame\load.xml" shows while
// "FunnyBalloonsGame\game.xml" loads. States and their order:
// BalloonsGameState.h.
//
// Input arrives mapped into the native frame on both axes and truncated to
// whole pixels. A touch going down is a tap; a mouse release is a tap until
// the first touch has been seen (a touch screen makes mouse events too), and
// never again after it. Every pointer held is offered to the menu each frame
// (buttons shrink under it, the slider's pip follows it).
//
// Messages: "show_pause" when a race starts, "hide_pause" when the menu is
// back, "exit" from the menu's exit button. "exit" during a race fades the
// menu back in (handlesExit answers true, a second "exit" while fading
// changes nothing); in the menu the application closes the game.
//
// The logo and buttons drift all the time, so the screen draws every frame.
// At-rest lines: "Balloons: menu at rest" once the menu takes input,
// "Balloons: race at rest" while every pump waits for its child. Each pump
// prints "Balloons: pump <player> count <n>".

#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/balloons/BalloonsGameState.h"
#include "games/action/balloons/BalloonsMenu.h"
#include "games/action/balloons/BalloonsRace.h"
#include "ofTrueTypeFont.h"

namespace action {

class FunnyBalloonsGame : public tesmira::SceneGameScreen {
 public:
  // The pump counts' size in pixels.
  static constexpr int kCountFontSize = 35;

  FunnyBalloonsGame();
  ~FunnyBalloonsGame() override;

  bool handlesExit() override;
  void updateInteraction() override;

  // A tap and a held pointer at (x, y) of the native frame.
  void tapAt(int x, int y);
  void hoverAt(int x, int y);

  BalloonsGameState state() const { return state_; }
  BalloonsMenu& menu() { return menu_; }
  BalloonsRace& race() { return race_; }
  bool touchSeen() const { return touchSeen_; }
  // Whether the last frame drawn showed the pump counts.
  bool countsDrawn() const { return countsDrawn_; }
  ofTrueTypeFont& countFont() { return countFont_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override { return true; }
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  void apply(BalloonsGameEvent event);
  void updateStates();
  void resetToMenu();
  void drawCounts();

  BalloonsGameState state_ = BalloonsGameState::Intro;
  BalloonsMenu menu_;
  BalloonsRace race_;
  ofTrueTypeFont countFont_;
  bool firstFrameDone_ = false;
  bool touchSeen_ = false;
  bool countsDrawn_ = false;
  // The last frame drawn showed the menu's background fading in.
  bool backDrawn_ = false;
};

}  // namespace action
