#pragma once
// Guess-the-sound: the child picks a category on the options panel; a
// picture of it lies hidden under flee particles, a sound plays, and the
// child chases the particles away to see what made it. The game names the
// picture and goes on to the next until every picture of the category had
// its turn, then returns to the panel. The screen drives the GL-free core
// GuessSoundCore and draws what it shows.
//
// The screen shows the percentage loading screen ("games_data/loader/
// layers_guess_sound.xml", "GUI/Franklin.ttf", text 450 pixels lower) while
// "games_data/GuessSound/layers.xml" and the panel load, then draws in the
// 1920 x 1080 layout: the scene; in a category (panel gone) the pictures,
// the particles and the layer "playing_sound_layer" once more on top; the
// panel; the black cover "background2"; the closing fade.
//
// Drawing only what changed: while the turn (pictures and particles) and
// the closing fade stand as drawn last, the screen names the part of the
// frame that changed from the scene, the panel and the black cover, and
// only that part is drawn again: the panel's buttons wobbling on the panel
// or beside a waiting turn cost their own pixels, not a whole frame.
//
// A pointer belongs to the screen it pressed: every finger and the mouse
// still down when a category's turns begin (the one that chose it) or when
// the panel is back is let go of; none of its moves or its release acts
// there, and the next press acts as always.
//
// "exit" in a category fades back to the panel; on the panel the game
// closes. At rest: "GuessSound: panel at rest" (a category may be chosen),
// "GuessSound: turn at rest" (the picture's sound has ended, the particles
// wait for the child).

#include <string>
#include <vector>

#include "app/panels/LoadingScreen.h"
#include "app/screens/SceneGameScreen.h"
#include "games/action/guess_sound/GuessSoundCore.h"

namespace action::guess_sound {

class GuessSoundGame : public tesmira::SceneGameScreen {
 public:
  GuessSoundGame();
  ~GuessSoundGame() override;

  bool handlesExit() override { return core_.handlesExit(); }

  GuessSoundCore& core() { return core_; }
  const LoadingScreen& loadingScreen() const { return loadingScreen_; }

 protected:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  // The percentage screen changes where its number turns.
  bool changedPartsWhileLoading(std::vector<ofRectangle>& native) const override;
  void drawGame() override;
  bool gameMoving() const override { return core_.moving(); }
  bool changedBesideScene(ofRectangle& native) const override;
  bool controlsMoving() const override { return core_.controlsMoving(); }
  uint64_t restWaitMillis() const override { return core_.options().millisUntilShownMoves(); }
  std::string restingState() const override { return core_.restingState(); }
  void onPress(const tesmira::ScreenPointer& p) override { core_.press(p.x(), p.y(), p.isTouch(), p.id); }
  void onDrag(const tesmira::ScreenPointer& p) override { core_.drag(p.x(), p.y(), p.isTouch(), p.id); }
  void onRelease(const tesmira::ScreenPointer& p) override { core_.release(p.isTouch(), p.id); }
  void onHover(const tesmira::ScreenPointer& p) override { core_.move(p.x(), p.y()); }

 private:
  GuessSoundCore core_;
  LoadingScreen loadingScreen_;
  // What the last frame drew beside the scene and the panel.
  bool drewTurn_ = false;
  std::vector<float> drawnTurn_;
  int drawnFade_ = 0;
  mutable std::vector<float> turnNow_;  // scratch for changedBesideScene
};

}  // namespace action::guess_sound
