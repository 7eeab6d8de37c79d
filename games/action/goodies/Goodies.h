#pragma once
// The goodies game: four gluttons sit in the corners of a table seen from
// above, a shower of coloured 3D pills falls onto it, and children push the
// pills with their fingers into the mouths. A glutton swallows the pills of
// its colour, spits out the others and goes once it has swallowed the last
// of its colour; when all four have gone the match time shows beside the
// best time since the game started, and the start menu comes back.
//
// A thin screen on the shared game screen over the menu (GoodiesMenu), the
// result (GoodiesResult), the pills (DaintyManager) and the gluttons
// (GluttonManager). "goodies\load.xml" shows while "goodies\game.xml"
// loads. States and their order: GoodiesState.h. The pills are bodies of a
// physics world without gravity, walled in by the frame, stepped 60 times a
// simulated second; the picture is drawn through the camera "master" of
// "goodies\cameras.xml" with one light, into a frame buffer with depth.
//
// Input arrives mapped into the native frame on both axes (exact floats).
// Each finger is a touch of its blob id; the left mouse button is the touch
// 777. Fingers go down and move only in the menu and in play; they go up in
// every state. The mouse's left button goes down in every state; any mouse
// button presses a menu button under it.
//
// Messages: "show_pause" when a match starts, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" during a match
// (handlesExit true) brings the menu back: the pills parked and their fall
// rewound, the gluttons reset.
//
// Output: "soundIsEnable 1", "ofxXmlSettings", "locateGoodies END" and the
// at-rest lines "Goodies: menu at rest" and "Goodies: play at rest" (every
// pill still, no glutton swallowing or spitting), with where the pills lie
// once they have landed ("Goodies: pills at x,y ...").

#include <cstdint>
#include <memory>
#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/action/goodies/DaintyManager.h"
#include "games/action/goodies/GluttonManager.h"
#include "games/action/goodies/GoodiesMenu.h"
#include "games/action/goodies/GoodiesResult.h"
#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "games/action/goodies/GoodiesState.h"
#include "games/action/goodies/GoodiesTouch.h"
#include "ofLight.h"
#include "ofxBox2d.h"
#include "scene/ofxInteractiveCameraManager.h"

namespace action {

class Goodies : public tesmira::SceneGameScreen {
 public:
  static constexpr int kMouseId = 777;

  Goodies();
  ~Goodies() override;

  bool handlesExit() override;

  // The game's own touch operations, at points of the native frame.
  void addTouch(int id, ofVec2f point);
  void moveTouch(int id, ofVec2f point);
  void removeTouch(int id);

  // Queries, for tests.
  GoodiesState state() const { return state_; }
  const GoodiesSettings& settings() const { return settings_; }
  const GoodiesTouches& touches() const { return touches_; }
  DaintyManager* pills() { return pills_.get(); }
  GluttonManager* gluttons() { return gluttons_.get(); }
  GoodiesMenu& menu() { return menu_; }
  GoodiesResult& result() { return result_; }
  GoodiesSounds& sounds() { return sounds_; }
  ofxBox2d& world() { return world_; }
  ofxInteractiveCameraManager& cameras() { return *cameras_; }
  // Whether every pill lies still.
  bool pillsAtRest() const;

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  void apply(GoodiesEvent event);
  void updateMatchSetup();
  void updatePlay();
  void checkMatchEnd();
  void onContact(ofxBox2dContactArgs& contact);
  bool gluttonsBusy() const;
  // The objects of the drawn layers that show now (not sounds, not fully
  // transparent, not scaled to nothing), and whether any of them changed
  // since it was drawn.
  int shownObjects(bool* changed) const;

  GoodiesState state_ = GoodiesState::Loading;
  GoodiesSettings settings_;
  GoodiesSounds sounds_;
  GoodiesMenu menu_;
  GoodiesResult result_;
  ofxBox2d world_;
  std::unique_ptr<ofxInteractiveCameraManager> cameras_;
  ofLight light_;
  ofVec3f centre_;
  std::unique_ptr<DaintyManager> pills_;
  std::unique_ptr<GluttonManager> gluttons_;
  GoodiesTouches touches_;
  uint64_t lastClash_ = 0;
  int shownAtDraw_ = -1;
};

}  // namespace action
