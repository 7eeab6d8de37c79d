#pragma once
// The balloon race: a counting game for one to four children at one touch
// screen. Each child has a balloon pump; the game shows a number from 1 to
// 10 and every child pumps exactly that many times. One pump too many
// bursts the balloon and the child starts again; a balloon left full for a
// second is finished and gets its place in the order of finishing.
//
// A thin screen over BalloonsCore (the menu, the race, their states and
// input), on the shared game screen: "FunnyBalloonsGame\load.xml" shows
// while "FunnyBalloonsGame\game.xml" loads. The screen draws the game scene
// whole, the pump counts beside it in the race and its places, and the
// menu's background fading in over everything after "exit" in a race.
//
// Input arrives mapped into the native frame on both axes and truncated to
// whole pixels; every pointer held is offered to the menu each frame
// (buttons shrink under it; the slider's pip follows one that went down on
// it). The mouse taps where it is released, on what it went down on too
// (BalloonTap): a stroke begun elsewhere presses nothing. A finger or mouse
// button still down when the menu starts taking input (after its intro,
// when a race ends or "exit" ends it) was pressed on another screen: it is
// let go of, so that none of its moves drags the pip or presses a button in
// and its release taps nothing; the next press acts as always.
//
// The screen draws only what changes, and then only where: the objects that
// changed (the menu's logo and buttons drift a pixel at a time about their
// places, balloons grow and burst) each in a box of its own, and a count
// where its digits changed. Nothing is drawn while nothing moves (a race
// waiting for its children); the fade back to the menu is drawn whole.
//
// At-rest lines: "Balloons: menu at rest" once the menu takes input,
// "Balloons: race at rest" while every pump waits for its child. Each pump
// prints "Balloons: pump <player> count <n>".

#include <string>
#include <utility>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/balloons/BalloonsCore.h"
#include "ofTrueTypeFont.h"

namespace action::balloons {

class FunnyBalloonsGame : public tesmira::SceneGameScreen {
 public:
  // The pump counts' size in pixels.
  static constexpr int kCountFontSize = 35;

  FunnyBalloonsGame();
  ~FunnyBalloonsGame() override;

  bool handlesExit() override { return core_.exit(); }
  void whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) override;

  // A tap at (x, y) of the native frame.
  void tapAt(int x, int y) { core_.tapAt(x, y); }

  BalloonsCore& core() { return core_; }
  BalloonsGameState state() const { return core_.state(); }
  BalloonsMenu& menu() { return core_.menu(); }
  BalloonsRace& race() { return core_.race(); }
  bool touchSeen() const { return core_.touchSeen(); }
  // Whether the last frame drawn showed the pump counts.
  bool countsDrawn() const { return !drawnCounts_.empty(); }
  ofTrueTypeFont& countFont() { return countFont_; }

 private:
  // A pump count as drawn: its digits and where they stand (baseline left).
  struct Count {
    std::string text;
    float x = 0, y = 0;
    bool operator==(const Count& o) const { return text == o.text && x == o.x && y == o.y; }
  };

  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  bool controlsMoving() const override { return core_.controlsMoving(); }
  bool sceneAtRest() const override;
  std::string restingState() const override { return core_.restingState(); }
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  void onLetGo(const tesmira::ScreenPointer& pointer) override { dropPipHolder(pointer); }
  bool holdsPip(const tesmira::ScreenPointer& pointer) const;
  void dropPipHolder(const tesmira::ScreenPointer& pointer);

  // The counts the race shows now.
  std::vector<Count> countsNow() const;
  ofRectangle countBox(const Count& count) const;
  int backAlphaNow() const;

  BalloonsCore core_;
  // The pointers (source, id) that went down on the players slider's pip in
  // the menu: only they drag it.
  std::vector<std::pair<tesmira::ScreenPointer::Source, int>> pipHolders_;
  // Measured as well as drawn (its boxes), also while the screen answers
  // const questions.
  mutable ofTrueTypeFont countFont_;
  std::vector<Count> drawnCounts_;
  // The menu's background as the last frame drew it over everything (0:
  // not drawn).
  int drawnBackAlpha_ = 0;
};

}  // namespace action::balloons
