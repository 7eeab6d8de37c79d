#pragma once
// The seasons: a nature game for the touch table. A season menu offers
// summer, autumn, winter and spring; from the chosen season the game runs
// the cycle summer -> autumn -> winter -> spring -> summer until the chosen
// season would come again, then the menu returns.
//  - Summer: things grow out of the picture in small groups; each tap sends
//    the things under the finger to the least loaded of four hedgehogs.
//  - Autumn: leaves cover the picture and flee from the fingers; a tap takes
//    what no leaf covers within 20 px.
//  - Winter: snow covers the picture; rubbing clears it (a blurred mask that
//    closes again) and a tap takes what is clear enough; a snowman pulls
//    the things away on his sledge.
//  - Spring: a game of its own (SeasonGameSpring).
// Over the picture runs a water surface that ripples under fingers and the
// mouse (not in winter: the lake is frozen), and a flock of birds flies
// under the scene's layers.
//
// A thin screen on the shared game screen: "SeasonsGame\load.xml" shows
// while "SeasonsGame\game.xml" loads. The screen drives the seasons' shared
// state (SeasonsCore) through the season in play (a SeasonFlow each:
// SummerFlow, AutumnFlow, WinterFlow, SpringFlow) and has the picture drawn
// (SeasonsPicture); it keeps the menu's input, the exit and what counts as
// at rest.
//
// Input arrives mapped into the native frame on both axes. A press is a tap
// (pressAt, with the finger's reach); every finger and the pressed mouse act
// every frame (pointerAt: menu hover, leaves, snow, the spring trail; the
// autumn leaves flee from each finger's outline). The menu's exit button
// acts on release, of a finger or the mouse, for a tap made on it (pressed
// and lifted there); from then on, while its timer runs, the season buttons
// take no press. A season button acts on its press. Of two buttons tapped
// together only the first to act does. A pointer belongs to the screen it
// pressed: the one that chose a season, and every one still down when the
// menu comes back, is let go of (none of its moves or its release acts on
// the season or the menu); the next press acts as always.
//
// Messages: "show_pause" when a season starts, "hide_pause" when the menu
// comes back, "exit" when the menu's exit button's timer ends. "exit"
// during a season is consumed: the picture fades and the menu comes back.
//
// While nothing but the flock moves (a summer or autumn at rest, a spring
// where only the duck swims), the picture is drawn kFlockPictureRate times a
// second and held between, each time only where the flock (and the duck)
// moved; the flock flies on in time (SeasonsPicture::kFlockStepRate steps a second).
// Anything else (a tap, a ripple, a walker, a leaf in flight) shows in its
// own frame.
//
// At-rest lines: "Seasons: menu at rest" once the menu has grown, "Seasons:
// <season> at rest" in play each time nothing flies and no walker walks,
// "Seasons: spring at rest" while the spring game plays.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "effects/TouchShape.h"
#include "games/action/seasons/SeasonsPicture.h"
#include "games/action/seasons/SeasonsCore.h"
#include "ofVec2f.h"
#include "scene/AnimationSeq.h"

class ofFbo;

namespace effects {
class BoidFlock;
class ofxBlurMask;
class ofxFleeParticles;
class ofxWaterSimulation;
}  // namespace effects

namespace action::seasons {

class SeasonGameSpring;
class SpringFlow;

class SeasonsGame : public tesmira::SceneGameScreen {
 public:
  static constexpr const char* kAnimations = SeasonsCore::kAnimations;

  SeasonsGame();
  ~SeasonsGame() override;

  bool handlesExit() override;

  // A tap at (x, y) native with the finger's radius.
  void pressAt(float x, float y, float radius);
  // A finger or the pressed mouse at (x, y) native, every frame.
  void pointerAt(float x, float y);

  // ---- queries, for tests ----
  SeasonsState state() const { return core_->state; }
  Season season() const { return core_->season; }
  Season firstSeason() const { return core_->firstSeason; }
  const SeasonItems& pickedItems() const { return core_->pickedItems; }
  const SeasonItems& lyingItems() const { return core_->lyingItems; }
  const std::vector<std::unique_ptr<HedgeHog>>& hedgehogs() const { return core_->hedgehogs; }
  Snowman* snowman() const { return core_->snowman.get(); }
  SeasonGameSpring* spring() const;
  effects::ofxFleeParticles& leaves() const { return *core_->leaves; }
  effects::BoidFlock* flock() const { return picture_->flock(); }
  effects::ofxWaterSimulation& water() const { return picture_->water(); }
  // The water has waves left from its last disturbance.
  bool waterRippling() const { return picture_->waterRippling(); }
  effects::ofxBlurMask& snowMask() const { return picture_->snowMask(); }
  ofFbo& snowCopy() const { return picture_->snowCopy(); }
  // The snow as it lies over the picture (W x H): the snow object with what
  // was rubbed away cut out of its alpha.
  ofFbo& snowPicture() const { return picture_->snowPicture(); }
  SeasonsMenu& menu() { return core_->menu; }
  int pictureAlpha() const { return core_->pictureAlpha; }
  int leavesAlpha() const { return core_->leavesAlpha; }
  uint64_t allDoneTime() const { return core_->allDoneTime; }
  bool exiting() const { return exiting_; }
  // Where the snow is read for a winter tap: the alpha of the snow's
  // one-tenth copy at a pixel of it. By default the copy is read back from
  // the graphics card once per tap; tests without one give their own.
  void setSnowReader(std::function<int(int, int)> reader) { picture_->setSnowReader(std::move(reader)); }
  // The snow's alpha over native (x, y): the pixel (x / 10, y / 10) of the
  // copy, clamped into it.
  int snowAlphaAt(float x, float y) { return picture_->snowAlphaAt(x, y); }
  static constexpr float kFlockTurn = SeasonsPicture::kFlockTurn;
  static constexpr int kFlockAlpha = SeasonsPicture::kFlockAlpha;
  // Pictures a second of a flock flying alone.
  static constexpr int kFlockPictureRate = 30;

 private:
  // ---- screen hooks ----
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  bool changedBesideScene(ofRectangle& native) const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  bool holdsPicture() const override;
  uint64_t heldPictureWaitMillis() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  void onHover(const tesmira::ScreenPointer& pointer) override;
  void whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) override;
  // The fingers among the held pointers, as shares of the native frame.
  std::vector<effects::TouchShape> touchShapes(const std::vector<tesmira::ScreenPointer>& held) const;

  void start();
  void chooseSeason(int button);
  void chaseLeaves();
  void stepSeason();
  // The season in play; null in the menu.
  SeasonFlow* flow() const;
  SpringFlow& springFlow() const;
  // Nothing but the flock and the water moves in the picture.
  bool onlyFlockAndWaterMove() const;
  bool waterMoves() const;
  // The scene at rest but for the duck.
  bool springSceneAtRest() const;
  // changedPartsInGame while the spring plays at full opacity: the scene's
  // changed bounds, the flock, the rippling lake and the spring's own parts.
  bool springChangedParts(std::vector<ofRectangle>& native) const;
  // Nothing but the flock (and in spring the duck) moves, and nothing the
  // child did waits to be shown.
  bool flockAloneMoves() const;
  // The step of kFlockPictureRate the loop clock is in.
  static uint64_t flockPictureNow();

  std::unique_ptr<SeasonsCore> core_;
  std::unique_ptr<SeasonsPicture> picture_;
  AnimationSeq exitTimer_;
  bool startDone_ = false;
  bool exiting_ = false;
  bool hasMouse_ = false;
  ofVec2f mouse_;
  // Where the mouse last stirred the water; a mouse that rests stirs no more.
  ofVec2f stirredAt_{-1, -1};
  // The flock picture last drawn (flockPictureNow then).
  uint64_t drawnFlockPicture_ = UINT64_MAX;
  // The last picture drawn was one of the flock flying alone.
  bool drewFlockAlone_ = false;
  // A press or release came since the last drawing.
  bool inputToShow_ = false;
};

}  // namespace action::seasons
