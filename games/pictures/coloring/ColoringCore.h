#pragma once
// The colouring game without drawing: its three screens (the menu with the
// options panel, the picture being painted, the strip of free mode), the
// named animations that carry every transition, the picture model (paints,
// brush, painting rules, labels, easy-mode hint, progress, score, results)
// and the decorations (pots entering and drifting, fireflies).
//
// The screen (ColoringGame) owns the game scene "games_data/Coloring/
// layers.xml" and hands it over once it has loaded (begin); from then on it
// calls update() once per frame after the scene's own update, passes input
// already mapped into the 1920 x 1080 layout, and draws what the queries
// below describe. Time is ofGetElapsedTimeMillis(); randomness comes from the
// toolkit's seeded sources. A layer or object the scene lacks is logged once
// by the scene and the step that needs it is skipped.
//
// Cases the game guards (each has a test):
//  - the easy hint's flash never counts as painting: a flashing region stays
//    unpainted for the order of regions, the progress and a tap until a tap
//    really paints it, and the flash's end does not grey it again;
//  - leaving through "exit" after the picture was completed (before its
//    "nice_" sound ended) does not count the picture twice;
//  - the hint flags itself only when it flashed a region; a layer without
//    regions has progress 0; the results divide only by a positive count; a
//    level without open pictures starts nothing;
//  - a touch (no pointer moves before it) takes a pot at its own point;
//  - a screen acts once, for the first control that decides where it goes:
//    once a difficulty, a picture of the strip, the options panel's close
//    button or the results' menu button has been chosen (the curtain
//    closing, the close button's or the picture's click playing, "exit"
//    sent), the screen takes no other press or tap; when the screen has
//    given way, a click begun on it (the close button's, a picture's) ends
//    without acting, and the results' timer is forgotten;
//  - a button whose click plays takes no second press (two fingers, or the
//    mouse twice): the results are counted once;
//  - an animation template the content lacks counts as played (the player
//    ends it at its next update): the change of screen, the start of a
//    picture, leaving and a tap on the strip go ahead without that motion.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/helpers/WanderingPoint.h"
#include "app/panels/GamesOptions.h"
#include "games/pictures/coloring/ColoringMenu.h"
#include "games/pictures/coloring/ColoringPictures.h"
#include "games/pictures/coloring/ColoringState.h"
#include "games/pictures/coloring/Firefly.h"
#include "games/pictures/coloring/IndexMap.h"
#include "games/pictures/coloring/PotEntrance.h"
#include "games/pictures/coloring/TapeImages.h"
#include "games/pictures/coloring/WobbleItem.h"
#include "ofEvent.h"
#include "ofVec2f.h"
#include "scene/AnimationPlayer.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace pictures::coloring {

// The pot of one paint and, in Normal and Hard, its badge and the labels of
// the regions of its colour.
struct PaintGroup {
  ofxInteractiveObject* pot = nullptr;
  ofxInteractiveObject* badge = nullptr;
  std::vector<ofxInteractiveObject*> regions;
  std::vector<std::unique_ptr<ofxInteractiveObject>> labels;  // one per region
};

class ColoringCore {
 public:
  static constexpr const char* kFolder = "games_data/Coloring/";

  ColoringCore();
  ~ColoringCore();
  ColoringCore(const ColoringCore&) = delete;
  ColoringCore& operator=(const ColoringCore&) = delete;

  // Everything that needs no game scene: the options panel, the animation
  // templates, the standalone objects, the picture list, the strip and the
  // painting list.
  void setup();
  // The game scene has loaded: looks up its layers, builds the fireflies and
  // starts the intro (background, menu buttons, options panel, music).
  void begin(ofxInteractive& scene);
  // Once per frame after the game scene's update.
  void update();

  // Input in the layout. `pointer` tells fingers and the mouse apart (the
  // same id for a pointer's press, drags and release).
  void press(int x, int y, bool touch = false, int pointer = 0);
  void release(int x, int y, int pointer = 0);
  // The pointer down now stops being the game's (the screen gave way to
  // another): the strip lets go of its press.
  void letGo() { tape_.letGo(); }
  void move(int x, int y);
  void drag(int x, int y, int pointer = 0);
  // "exit" from the application: false on the menu (the game closes).
  bool handlesExit();

  // ---- what the screen draws and tests read ----
  ColoringState state() const { return state_; }
  ColoringMode mode() const { return mode_; }
  bool introDone() const { return introDone_; }
  bool ready() const { return ready_; }
  bool paintingActive() const { return paintingActive_; }
  bool resultsShown() const { return resultsShown_; }
  bool wrongShowing() const { return wrongShowing_; }
  bool hintShowing() const { return hintShowing_; }
  ofxInteractiveObject* hintRegion() const { return hintRegion_; }
  float progress() const { return progress_; }
  float success() const { return success_; }
  int picturesDone() const { return picturesDone_; }
  int mistakes() const { return mistakes_; }
  int regionCount() const { return regionCount_; }
  int64_t hintTimer() const { return hintTimer_; }
  const std::string& paint() const { return paintName_; }
  const std::string& pendingSound() const { return pendingSound_; }
  const ColoringPicture* currentPicture() const { return current_; }
  ofVec2f successTextCentre() const { return ofVec2f(successTextX_, successTextY_); }
  ofxInteractiveObject* progressBar() const { return progressBar_.get(); }
  const std::vector<PaintGroup>& paintGroups() const { return paintGroups_; }
  const std::vector<Firefly>& fireflies() const { return fireflies_; }
  const std::vector<WobbleItem>& wobbleItems() const { return wobbleItems_; }
  const std::array<bool, 6>& potPlaced() const { return potPlaced_; }
  const IndexMap& indexMap() const { return indexMap_; }
  PictureList& pictures() { return pictures_; }
  const PictureList& picturesConst() const { return pictures_; }
  const std::map<std::wstring, std::string>& paintingList() const { return paintingList_; }
  GamesOptions& options() { return options_; }
  const GamesOptions& options() const { return options_; }
  TapeImages& tape() { return tape_; }
  AnimationPlayer& player() { return player_; }
  ofxInteractiveLayer* pictureLayer() const;
  ofxInteractiveLayer* cursorLayer() const { return cursor_; }
  ofxInteractiveObject* background3() const;
  // Whether a region counts as unpainted (light gray, or flashed by the hint).
  bool isUnpainted(const ofxInteractiveObject* region) const;
  // The region under a layout point of the current picture; null when none.
  ofxInteractiveObject* regionAt(int x, int y) const;
  // Sounds started and application messages sent, in order.
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
  const std::vector<std::string>& messagesSent() const { return messagesSent_; }
  // Whether something moves beside the scene: animations (the options
  // panel's too), the strip, and the pots and fireflies of a picture. The
  // panel's drifting buttons are the screen's to see where it draws them.
  bool moving() const;
  // Whether a named animation runs (the game's or the options panel's).
  bool animating() const;
  // Whether the screen stands still for the child's next tap.
  bool atRest() const;
  // Whether the screen is on its way to another (or out of the game): it
  // takes no press or tap then.
  bool leaving() const;
  // Milliseconds of the loop clock until an update next wakes fireflies or
  // flashes the hint (UINT64_MAX: neither falls due).
  uint64_t millisUntilTimers() const;

  // ---- steps, public for tests ----
  void setPaint(int n);
  void moveBrush(float x, float y);
  void showHint();
  void checkProgress();
  void setFirefliesActive(bool on);

 private:
  // The loop clock's milliseconds.
  static int64_t now();
  // White with alpha a, jumped to or eased towards; nothing for a missing object.
  static void setAlpha(ofxInteractiveObject* o, int a, bool jump);
  // ColoringCore.cpp: states, results, leaving.
  void setState(ColoringState next, const std::string& animation);
  void apply(ColoringEvent event, const std::string& animation);
  void finishPainting();
  void showResults();
  void hideWinLayer();
  void onTapePageChanged(int& page);
  void onOptionsAnimationEnd(Animation& animation);
  // Whether the options panel's close button was pressed on this screen and
  // its click still plays.
  bool closing() const;
  std::size_t closeClicksPlaying() const;
  void send(const std::string& message);
  void playSound(const std::string& name);
  ofxInteractiveObject* object(ofxInteractiveLayer* layer, const std::string& name) const;
  // ColoringCore_animations.cpp: what each animation does per frame and at its end.
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void endButtonClick(ofxInteractiveObject* button);
  // ColoringCore_painting.cpp: the picture model.
  void onTapeImageClicked(std::wstring& fileName);
  void readPaintingList();
  void preparePicture();
  void startPicture();
  void clearPicture();
  void nextPicture(bool repeat);
  void setBrushHidden(bool hide);
  void selectPaint(ofxInteractiveObject* pot);
  bool isNextRegion(const ofxInteractiveObject* region) const;
  void pressPainting(int x, int y);
  void paintRegion(ofxInteractiveObject* region);
  void updateHint(int64_t now);
  void buildPaintGroups();
  void clearPaintGroups();
  void updatePainters();
  void setLabelsScale(float scale, bool unpaintedOnly);
  // ColoringCore_decorations.cpp: pots and fireflies.
  void buildFireflies();
  void resetPainters(bool keep);
  void placePotPair(float value);
  void startDrift();
  void drift();
  void updateFireflies(int64_t now);
  // The fireflies' steps: one for each frame at the loop clock's frame rate
  // since the last update (at least one), so that they keep their pace in
  // time when the loop sleeps between updates; the time the steps taken so
  // far stand for is kept, not the time of the last update.
  void stepFireflies();

  ofxInteractive* scene_ = nullptr;
  ofxInteractiveLayer* background_ = nullptr;
  ofxInteractiveLayer* painters_ = nullptr;
  ofxInteractiveLayer* sounds_ = nullptr;
  ofxInteractiveLayer* buttons_ = nullptr;
  ofxInteractiveLayer* cursor_ = nullptr;
  ofxInteractiveLayer* win_ = nullptr;
  ofxInteractiveLayer* firefly_ = nullptr;
  ofxInteractiveLayer* numbers_ = nullptr;
  ofxInteractiveLayer* swimming_ = nullptr;

  AnimationPlayer player_;
  GamesOptions options_;
  TapeImages tape_;
  ColoringMenu menu_;
  std::unique_ptr<ofxInteractiveObject> progressBar_, loadingColor_, loadCircle_;

  ColoringState state_ = ColoringState::Menu;
  // Counts the screens shown (each setState): a click belongs to the one it
  // began on. The options panel's close button was pressed on screen
  // closePressedOn_; the game sent "exit" from this screen.
  int screenSerial_ = 0;
  int closePressedOn_ = -1;
  bool exitSent_ = false;
  ColoringMode mode_ = ColoringMode::Easy;
  bool loadedOnce_ = false;
  bool introDone_ = false;
  bool paintingActive_ = false;
  bool ready_ = false;
  bool wrongShowing_ = false;
  bool resultsShown_ = false;
  int64_t resultsTime_ = 0;
  std::string pendingSound_;
  float successTextX_ = 960, successTextY_ = 540;
  ofVec2f brushPoint_;

  PictureList pictures_;
  std::map<std::wstring, std::string> paintingList_;
  IndexMap indexMap_;
  ColoringPicture* current_ = nullptr;
  std::string paintName_;
  bool brushHidden_ = false;
  int regionCount_ = 0;
  float progress_ = 0;
  float success_ = 0;
  int picturesDone_ = 0;
  int mistakes_ = 0;
  int64_t hintTimer_ = 0;
  bool hintShowing_ = false;
  ofxInteractiveObject* hintRegion_ = nullptr;  // the region the hint flashes
  std::vector<PaintGroup> paintGroups_;

  std::vector<Firefly> fireflies_;
  std::vector<WobbleItem> wobbleItems_;
  std::vector<WanderingPoint> wobblePoints_;
  std::array<bool, 6> potPlaced_{};
  int64_t fireflyTimer_ = 0;
  bool firefliesStepped_ = false;
  double firefliesReachedMicros_ = 0;

  std::vector<std::string> soundsPlayed_;
  std::vector<std::string> messagesSent_;
  // Last, so that they unsubscribe before anything their callbacks use goes.
  std::vector<ofEventListener> listeners_;
};

}  // namespace pictures::coloring
