#pragma once
// The goodies game without any drawing: the flow through its states
// (GoodiesState.h), the physics world, the pills (DaintyManager), the
// gluttons and the match timer (GluttonManager), the menu's and the
// result's steps, the fingers and the clash sounds. The screen (Goodies)
// owns one, tells it when the game scene has loaded, calls update() once per
// frame and hands it every press, drag and release; drawing only reads it.
//
// The world has no gravity and is walled in by the scene's native frame;
// it is stepped 60 times a simulated second, in the set-up of a match and
// in play.
//
// Fingers: each finger is a touch of its blob id and goes down and moves
// only in the menu and in play. The left mouse button is the touch 777 and
// goes down in every state; any mouse button presses a menu button under
// it. Touches go up in every state.
//
// Messages: "show_pause" when a match starts, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" during a match
// (handlesExit true) brings the menu back: the pills parked and their fall
// rewound, the gluttons reset.
//
// Output: "soundIsEnable 1" once made, and where the pills lie once they
// have landed ("Goodies: pills at x,y ...") and which pills a touch took
// ("Goodies: touch 5 holds 2 pills").

#include <cstdint>
#include <memory>

#include "games/action/goodies/DaintyManager.h"
#include "games/action/goodies/GluttonManager.h"
#include "games/action/goodies/GoodiesMenu.h"
#include "games/action/goodies/GoodiesResult.h"
#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "games/action/goodies/GoodiesState.h"
#include "games/action/goodies/GoodiesTouch.h"
#include "ofEvent.h"
#include "ofVec2f.h"
#include "ofxBox2d.h"

class ofxInteractive;

namespace action::goodies {

class GoodiesMatch {
 public:
  static constexpr int kMouseId = 777;

  // Reads "goodies/settings.xml", builds the world for the scene's native
  // frame, the pills and the gluttons, and attaches the menu, the result
  // and the sounds to the scene (the game scene, loaded or not).
  explicit GoodiesMatch(ofxInteractive* scene);
  ~GoodiesMatch();
  GoodiesMatch(const GoodiesMatch&) = delete;
  GoodiesMatch& operator=(const GoodiesMatch&) = delete;

  // The game scene has loaded: the cover starts fading.
  void loaded();
  // One frame (after the scene's own update).
  void update();
  // "exit": true when a match was on and the menu comes back; false when
  // the application closes the game.
  bool handlesExit();

  // Input at points of the native frame, as the screen receives it.
  void fingerPressed(int id, ofVec2f point);
  void fingerDragged(int id, ofVec2f point);
  void mousePressed(int button, ofVec2f point);
  void mouseDragged(ofVec2f point);
  // A finger or the mouse (kMouseId) went up.
  void released(int id);

  // The game's own touch operations, in every state.
  void addTouch(int id, ofVec2f point);
  void moveTouch(int id, ofVec2f point);
  void removeTouch(int id);

  // ---- queries ----
  GoodiesState state() const { return state_; }
  const GoodiesSettings& settings() const { return settings_; }
  const GoodiesTouches& touches() const { return touches_; }
  DaintyManager* pills() { return pills_.get(); }
  GluttonManager* gluttons() { return gluttons_.get(); }
  GoodiesMenu& menu() { return menu_; }
  GoodiesResult& result() { return result_; }
  GoodiesSounds& sounds() { return sounds_; }
  ofxBox2d& world() { return world_; }
  // Whether every pill lies still.
  bool pillsAtRest() const;
  // Whether a glutton is swallowing or spitting.
  bool gluttonsBusy() const;

 private:
  void apply(GoodiesEvent event) { state_ = goodiesStates().next(state_, event); }
  void updateMatchSetup();
  void updatePlay();
  void checkMatchEnd();
  void onContact(ofxBox2dContactArgs& contact);

  float width_ = 0, height_ = 0;
  GoodiesState state_ = GoodiesState::Loading;
  GoodiesSettings settings_;
  GoodiesSounds sounds_;
  GoodiesMenu menu_;
  GoodiesResult result_;
  ofxBox2d world_;
  std::unique_ptr<DaintyManager> pills_;
  std::unique_ptr<GluttonManager> gluttons_;
  GoodiesTouches touches_;
  uint64_t lastClash_ = 0;
  ofEventListener contacts_;
};

}  // namespace action::goodies
