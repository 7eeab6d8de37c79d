#pragma once
// The goodies game: four gluttons sit in the corners of a table seen from
// above, a shower of coloured 3D pills falls onto it, and children push the
// pills with their fingers into the mouths. A glutton swallows the pills of
// its colour, spits out the others and goes once it has swallowed the last
// of its colour; when all four have gone the match time shows beside the
// best time since the game started, and the start menu comes back.
//
// A thin screen on the shared game screen over the match (GoodiesMatch):
// the flow, the physics world, the pills, the gluttons and the fingers live
// there; the screen hands it the input, draws and says when it rests.
// "goodies\load.xml" shows while "goodies\game.xml" loads. The picture is
// drawn through the camera "master" of "goodies\cameras.xml" with one
// light, into a frame buffer with depth.
//
// Input arrives mapped into the native frame on both axes (exact floats);
// GoodiesMatch.h says what each finger and mouse button does and which
// messages the game sends.
//
// Output: "soundIsEnable 1", "ofxXmlSettings", "locateGoodies END" and the
// at-rest lines "Goodies: menu at rest" and "Goodies: play at rest" (every
// pill still, no glutton swallowing or spitting), with where the pills lie
// once they have landed ("Goodies: pills at x,y ...").
//
// In play the screen draws only what changed: nothing while the pills lie
// still, the gluttons idle and the timer shows the same text; only the
// timer's box when its text changes (once a second) and the boxes of the
// pills that moved (drawn at whole pixels, a pill sliding slowly shows a
// change only at the next pixel); the whole picture when a glutton moves.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/goodies/GoodiesMatch.h"
#include "games/action/goodies/GoodiesPicture.h"
#include "ofLight.h"
#include "scene/ofxInteractiveCameraManager.h"

namespace action::goodies {

class Goodies : public tesmira::SceneGameScreen {
 public:
  Goodies();
  ~Goodies() override;

  bool handlesExit() override;

  GoodiesMatch& match() { return *match_; }
  ofxInteractiveCameraManager& cameras() { return *cameras_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  uint64_t restWaitMillis() const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  // The objects of the drawn layers that show now (not sounds, not fully
  // transparent, not scaled to nothing), and whether any of them changed
  // since it was drawn.
  int shownObjects(bool* changed) const;

  std::unique_ptr<GoodiesMatch> match_;
  std::unique_ptr<ofxInteractiveCameraManager> cameras_;
  ofLight light_;
  int shownAtDraw_ = -1;
  GoodiesPicture picture_;
};

}  // namespace action::goodies
