#pragma once
// The microbes: a tapping game against the clock. Evil microbes float over
// the screen on a Box2D world; the child bursts them by tapping them or
// swiping fast over them, and a tap on empty space breeds a new one. When
// the last microbe has gone the win panel shows the time it took and the
// best time of this game instance (kept in memory only), then the game's own
// menu comes back.
//
// A thin screen over the menu (MicrobesMenu), the win panel
// (MicrobesWinPanel), the swarm (MicrobeSwarm) and the background balls, on
// the shared game screen: "microbesGame\load.xml" shows while
// "microbesGame\game.xml" loads. States and their order: MicrobesGameState.h.
// Tuning: "microbesGame\settings.xml" (MicrobeSettings).
//
// Input arrives mapped into the native frame on both axes (taps truncated to
// whole pixels, swipes exact). Every touch reaches the game twice, as a
// touch and as the application's second press for this game (mouse button
// 7): on empty space the first breeds a microbe and the second finds it too
// young to burst. A touch that moves by more than `speedMoveBlobThreshold` of
// the screen in one move bursts the microbe under it.
//
// Messages: "show_pause" when play is pressed, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" during a game
// brings the menu back (handlesExit answers true); in the menu the
// application closes the game.
//
// The menu and the balls drift all the time, so the screen draws every
// frame. At-rest lines: "Microbes: menu at rest" once the menu takes input,
// "Microbes: game at rest" once the swarm has filled up and the clock runs.
// A tap in a game that breeds a microbe prints "Microbes: bred at x y", one
// that bursts one "Microbes: burst at x y".

#include <cstdint>
#include <map>
#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/action/microbes/BackgroundBalls.h"
#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/MicrobeSwarm.h"
#include "games/action/microbes/MicrobesGameState.h"
#include "games/action/microbes/MicrobesMenu.h"
#include "games/action/microbes/MicrobesWinPanel.h"
#include "ofxBox2d.h"

namespace action {

class MicrobesGame : public tesmira::SceneGameScreen {
 public:
  // Box2D's scale: 30 pixels a metre, 60 steps a second.
  static constexpr float kWorldStepsPerSecond = 60.0f;

  MicrobesGame();
  ~MicrobesGame() override;

  bool handlesExit() override;

  // A press at (x, y) of the native frame, as a tap delivers it.
  void handlePress(int x, int y, bool breed, bool buttons);
  // A swipe step of a touch at (x, y) of the native frame that moved `speed`
  // (fractions of the screen) since its last move.
  void handleSwipe(float x, float y, float speed);

  MicrobesGameState state() const { return state_; }
  MicrobeSwarm& swarm() { return swarm_; }
  MicrobesMenu& menu() { return menu_; }
  MicrobesWinPanel& winPanel() { return winPanel_; }
  const MicrobeSettings& settings() const { return settings_; }
  const BackgroundBalls& balls() const { return balls_; }
  ofxBox2d& world() { return world_; }
  int64_t bestTime() const { return bestTime_; }
  const std::string& bestTimeText() const { return bestTimeText_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override { return true; }
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  bool takesTouchPresses() const override { return true; }
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  void apply(MicrobesGameEvent event);
  void updateMenu();
  void checkWin();
  void drawResults();

  MicrobesGameState state_ = MicrobesGameState::MenuIn;
  MicrobeSettings settings_;
  ofxBox2d world_;
  MicrobeSwarm swarm_;
  BackgroundBalls balls_;
  MicrobesMenu menu_;
  MicrobesWinPanel winPanel_;
  bool firstFrameDone_ = false;
  int64_t bestTime_ = 0;  // ms; 0: none yet
  std::string bestTimeText_;
  // Where each touch was at its last report, for its swipe speed.
  std::map<int, ofVec2f> touches_;
};

}  // namespace action
