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
// while "SeasonsGame\game.xml" loads. States and their order: SeasonsState.h;
// the season steps are in SeasonsFlow.cpp, the collectable things in
// SeasonsObjects.cpp, the picture passes in SeasonsPicture.cpp, what moves
// in the picture (and so what is drawn again) in SeasonsRest.cpp.
//
// Input arrives mapped into the native frame on both axes (the whole-width
// mapping of the original would land off the finger on screens that are not
// 16:9). A press is a tap (pressAt); every finger and the pressed mouse act
// every frame (pointerAt: menu hover, leaves, snow, the spring trail). The
// menu's exit button acts on release, of a finger or the mouse.
//
// Messages: "show_pause" when a season starts, "hide_pause" when the menu
// comes back, "exit" when the menu's exit button's timer ends. "exit"
// during a season is consumed: the picture fades and the menu comes back.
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
#include "games/action/seasons/HedgeHog.h"
#include "games/action/seasons/SeasonItem.h"
#include "games/action/seasons/SeasonsMenu.h"
#include "games/action/seasons/SeasonsState.h"
#include "games/action/seasons/Snowman.h"
#include "ofVec2f.h"
#include "scene/AnimationSeq.h"

class ofFbo;
class ofxInteractiveObject;

namespace effects {
class BoidFlock;
class ofxBlurMask;
class ofxFleeParticles;
class ofxWaterSimulation;
}  // namespace effects

namespace action {

class SeasonGameSpring;

using SeasonItems = std::vector<std::unique_ptr<SeasonItem>>;

class SeasonsGame : public tesmira::SceneGameScreen {
 public:
  static constexpr const char* kAnimations = "SeasonsGame\\animations.xml";

  SeasonsGame();
  ~SeasonsGame() override;

  bool handlesExit() override;
  void updateInteraction() override;

  // A tap at (x, y) native with the finger's radius.
  void pressAt(float x, float y, float radius);
  // A finger or the pressed mouse at (x, y) native, every frame.
  void pointerAt(float x, float y);

  // ---- queries, for tests ----
  SeasonsState state() const { return state_; }
  Season season() const { return season_; }
  Season firstSeason() const { return firstSeason_; }
  const SeasonItems& pickedItems() const { return pickedItems_; }
  const SeasonItems& lyingItems() const { return lyingItems_; }
  const std::vector<std::unique_ptr<HedgeHog>>& hedgehogs() const { return hedgehogs_; }
  Snowman* snowman() const { return snowman_.get(); }
  SeasonGameSpring* spring() const { return spring_.get(); }
  effects::ofxFleeParticles& leaves() const { return *leaves_; }
  effects::BoidFlock* flock() const { return flock_.get(); }
  effects::ofxWaterSimulation& water() const { return *water_; }
  effects::ofxBlurMask& snowMask() const { return *blurMask_; }
  ofFbo& snowCopy() const { return *snowCopy_; }
  // The snow as it lies over the picture (W x H): the snow object with what
  // was rubbed away cut out of its alpha.
  ofFbo& snowPicture() const { return *snowPicture_; }
  SeasonsMenu& menu() { return menu_; }
  int pictureAlpha() const { return pictureAlpha_; }
  int leavesAlpha() const { return leavesAlpha_; }
  uint64_t allDoneTime() const { return allDoneTime_; }
  bool exiting() const { return exiting_; }
  // Where the snow is read for a winter tap: the alpha of the snow's
  // one-tenth copy at a pixel of it. By default the copy is read back from
  // the graphics card once per tap; tests without one give their own.
  void setSnowReader(std::function<int(int, int)> reader) { snowReader_ = std::move(reader); }
  // The snow's alpha over native (x, y): the pixel (x / 10, y / 10) of the
  // copy, clamped into it.
  int snowAlphaAt(float x, float y);
  // The flock's picture is drawn turned by this many degrees at this
  // opacity, its centre at (935, 560) of the native frame.
  static constexpr float kFlockTurn = 40;
  static constexpr int kFlockAlpha = 200;

 private:
  // ---- screen hooks ----
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  bool changedBesideScene(ofRectangle& native) const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  void onHover(const tesmira::ScreenPointer& pointer) override;

  void apply(SeasonsEvent event);
  void start();
  float touchRadius(int id) const;

  // ---- scene objects (SeasonsGame.cpp) ----
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) const;
  void play(const std::string& layer, const std::string& name) const;
  void stop(const std::string& layer, const std::string& name) const;
  // A sound the content lacks counts as finished.
  bool finished(const std::string& layer, const std::string& name) const;
  std::string layer() const { return seasonLayer(season_); }
  static uint64_t now();

  // ---- the season flow (SeasonsFlow.cpp) ----
  void stepSeason();
  void startSeason(Season season, SeasonItems& items);
  void showMenu();
  void stepSummer();
  void stepAutumn();
  void stepWinter();
  void stepSpring();
  void callHedgehogs();
  void endPictureOut(std::vector<std::unique_ptr<HedgeHog>>& walkers);
  void stepWalkersIn();
  void stepCollect();
  void stepWellDone();
  void stepWalkersOut();
  void resetSeasons();
  bool hedgehogsMoving() const;
  void loopSound(const std::string& layer, const std::string& name) const;

  // ---- the collectable things (SeasonsObjects.cpp) ----
  void loadObjects(const std::string& file, SeasonItems& items);
  void clearObjects();
  void updateObjects();
  void pickSummer(float x, float y, float r);
  void pickAutumn(float x, float y, float r);
  void pickWinter(float x, float y, float r);
  void sendToHedgehog(SeasonItem& item);
  int leastLoadedHedgehog() const;
  void loadHedgehogs();
  void loadSnowman();
  static std::unique_ptr<ofxInteractiveObject> loadObject(const std::string& path);
  // The objects of every `tag` entry of the file, loaded into `store`.
  static std::vector<ofxInteractiveObject*> loadFrames(const std::string& file, const std::string& tag,
                                                       std::vector<std::unique_ptr<ofxInteractiveObject>>& store);

  // ---- the picture (SeasonsPicture.cpp) ----
  void setupPicture();
  void drawSeason();
  void drawFlock();
  void drawSnow();
  void copySnow();
  void clearSnow();
  void rubSnow(float x, float y);
  void drawWaterBorder();
  int readSnowCopy(int x, int y);

  // ---- what moves in the picture (SeasonsRest.cpp) ----
  // A disturbance of the water: it is stepped until its waves have died away.
  void stirWater();
  void stepWater();
  bool waterRippling() const { return waterSteps_ > 0; }
  bool snowClosing() const;
  bool leavesMoving() const;
  // The flock's turned picture's bounds in the native frame.
  ofRectangle flockBox() const;
  // Whether the flock shows through the snow: false only once the snow at
  // rest was found opaque over the whole flock.
  bool flockShows() const;
  void lookUnderSnow();
  // Nothing but the flock moves in the picture.
  bool onlyFlockMoves() const;

  SeasonsState state_ = SeasonsState::Loading;
  Season season_ = Season::None;
  Season firstSeason_ = Season::None;
  SeasonsMenu menu_;
  AnimationSeq exitTimer_, showBackground_, showLeaves_, hideAnimation_, showSnow_;
  SeasonItemSequences itemSequences_;
  SeasonItems pickedItems_, lyingItems_;
  std::vector<std::unique_ptr<ofxInteractiveObject>> objectTemplates_, hedgehogFrames_, snowmanFrames_;
  std::vector<std::unique_ptr<HedgeHog>> hedgehogs_;
  std::unique_ptr<ofxInteractiveObject> sledge_;
  std::unique_ptr<Snowman> snowman_;
  std::unique_ptr<ofxInteractiveObject> summerGround_, winterGround_, winterSnow_;
  bool startDone_ = false;
  bool exiting_ = false;
  int shownCount_ = 0;
  uint64_t lastGroupTime_ = 0;
  uint64_t allDoneTime_ = 0;  // 0: not yet
  int leavesAlpha_ = 0;
  int pictureAlpha_ = 0;
  int width_ = 1920, height_ = 1080;

  std::unique_ptr<effects::BoidFlock> flock_;
  std::unique_ptr<effects::ofxWaterSimulation> water_;
  std::unique_ptr<effects::ofxFleeParticles> leaves_;
  std::unique_ptr<effects::ofxBlurMask> blurMask_;
  std::unique_ptr<SeasonGameSpring> spring_;
  std::unique_ptr<ofFbo> seasonPicture_, snowPicture_, snowCopy_, flockPicture_;
  std::function<int(int, int)> snowReader_;
  bool hasMouse_ = false;
  ofVec2f mouse_;
  // Where the mouse last stirred the water; a mouse that rests stirs no more.
  ofVec2f stirredAt_{-1, -1};
  // Water steps (updates) left until the last disturbance has died away.
  int waterSteps_ = 0;
  // Renders of the snow's mask since the last stroke (the mask is black again
  // after enough of them); starts closed.
  int maskRenders_ = 1 << 20;
  // The snow picture was drawn again since its copy was made.
  bool snowDrawn_ = false;
  // 1: the resting snow hides the flock; 0: it lets it through; -1: not
  // looked at since the snow last changed.
  int flockUnderSnow_ = -1;
};

}  // namespace action
