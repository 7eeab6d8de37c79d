#pragma once
// The microbes game without any drawing: the states (MicrobesGameState.h),
// the Box2D world and the swarm in it, the background balls, the menu and
// the win panel, the best time, and the drift steps at which whatever
// drifts is shown in its new place. The screen (MicrobesGame) owns one,
// hands it the loaded game scene and calls update() once per frame; drawing
// only reads it.
//
// Frame order of update(): on the first frame the backdrop's sound and
// fade-in; the swarm (one world step), the balls, the menu (coming in,
// leaving, the exit button's pulse), the drifting points, the win rule and
// the win panel, the clock.
//
// Drift steps: twice a second the menu's buttons move a pixel toward their
// drifting points and the balls to theirs, in whole pixels; every four
// seconds the backdrop, which covers the whole frame, moves a pixel toward
// its point. The buttons and each group of balls step in turns, a turn
// every kDriftTurnMillis, so that each frame redraws a few boxes apart
// rather than many that run together. So the menu at rest changes six
// times a second in small boxes, and the whole frame once in four seconds:
// on a computer without a graphics card the menu then keeps about a tenth
// of a core busy, where drawing every drift of a tenth of a pixel took all
// of it.
//
// Messages: "show_pause" when play is pressed, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. Console: "Microbes: bred
// at x y", "Microbes: burst at x y", "Microbes: touched at x y" for presses
// in a game, "Microbes: burst at x y by a swipe" (the microbe's centre) for
// each microbe a swipe bursts, "Microbes: won in <time>, best <time>".

#include <cstdint>
#include <string>

#include "games/action/microbes/BackgroundBalls.h"
#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/MicrobeSwarm.h"
#include "games/action/microbes/MicrobesGameState.h"
#include "games/action/microbes/MicrobesMenu.h"
#include "games/action/microbes/MicrobesWinPanel.h"
#include "ofxBox2d.h"

class ofxInteractive;

namespace action::microbes {

class MicrobesSession {
 public:
  // Box2D's scale: 30 pixels a metre, 60 steps a second.
  static constexpr float kWorldStepsPerSecond = 60.0f;
  static constexpr uint64_t kDriftStepMillis = 500;
  // The menu's turn, then each group of balls.
  static constexpr int kDriftTurns = 1 + BackgroundBalls::kGroups;
  static constexpr uint64_t kDriftTurnMillis = kDriftStepMillis / kDriftTurns;
  // The backdrop steps at every kBackdropSteps-th turn of the menu.
  static constexpr int kBackdropSteps = 8;

  // Reads the settings and makes the world and the balls for a native frame
  // of (width, height).
  MicrobesSession(float width, float height);
  ~MicrobesSession();
  MicrobesSession(const MicrobesSession&) = delete;
  MicrobesSession& operator=(const MicrobesSession&) = delete;

  // The loaded game scene: the swarm, the menu and the win panel find their
  // objects and sequences in it.
  void attach(ofxInteractive& scene);
  void update();

  // A press at (x, y) of the native frame, as a tap delivers it.
  void handlePress(int x, int y, bool breed, bool buttons);
  // A swipe step from `from` to `to` (native frame) that moved `speed`
  // (fractions of the screen): faster than speedMoveBlobThreshold while
  // playing, it bursts every microbe whose hit circle the step crossed, not
  // only the one under its end (a fast finger's steps are longer than a
  // microbe).
  void handleSwipe(const ofVec2f& from, const ofVec2f& to, float speed);
  // "exit": false in the menu (the application closes the game); otherwise
  // the game goes back to its menu at once and the answer is true.
  bool leave();

  // Something that takes input is on its way (holds the at-rest line).
  bool controlsMoving() const;
  // "menu" or "game" while the game rests there; empty otherwise.
  std::string restingState() const;
  // The clock shows (a game whose swarm runs).
  bool clockShown() const;
  // The times of this win show (the win panel has grown).
  bool resultsShown() const;

  MicrobesGameState state() const { return state_; }
  MicrobeSwarm& swarm() { return swarm_; }
  const MicrobeSwarm& swarm() const { return swarm_; }
  MicrobesMenu& menu() { return menu_; }
  const MicrobesWinPanel& winPanel() const { return winPanel_; }
  const MicrobeSettings& settings() const { return settings_; }
  const BackgroundBalls& balls() const { return balls_; }
  ofxBox2d& world() { return world_; }
  int64_t bestTime() const { return bestTime_; }
  const std::string& bestTimeText() const { return bestTimeText_; }

 private:
  void apply(MicrobesGameEvent event);
  void firstFrame();
  void updateMenu();
  void checkWin();
  // Which drift turn this frame takes (0 the menu's, then each group of
  // balls), -1 for none; counts the turns.
  int driftTurn();

  ofxInteractive* scene_ = nullptr;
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
  uint64_t nextDriftTurn_ = 0;
  int driftTurns_ = 0;
};

}  // namespace action::microbes
