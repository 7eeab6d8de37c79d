#pragma once
// The amusing shapes game without drawing: a conveyor brings boxes into the
// middle of the screen, covers fly in above and below it, and the child
// drags each cover into the box it belongs to; a win screen follows each
// level, and after the last one the game returns to its start menu. Three
// modes, chosen in the menu with a vertical knob: "shape", "color" and
// "items" (ShapesLevel.h makes their levels).
//
// The flow is driven by the game's animation player: each frame every
// running record's sequence steps, its value acts by the record's name
// (scales, fades, the conveyor's shift, a cover's flight), and the record
// whose sequence stopped is removed before its end action runs (which may
// start further records, updated later in the same walk). The phases the
// ends lead through are the table of ShapesPhase.h.
//
// The game works on the loaded game scene (not owned) in its 1920 x 1080
// frame; points arrive in that frame with a touch id (0 for the mouse).
// Scene lookups log a missing name once and skip the step. The screen
// (AmusingShapes) draws the layers, with the covers layer drawn by
// drawCovers(), the belt's second copy after the layer "background"
// (drawConveyorCopy) and what leaves on the belt last (drawLeavingObjects).
//
// Messages: "show_pause" when play starts, "hide_pause" when the menu is
// back, "exit" from the menu's exit button. handlesExit() answers false in
// the menu (and while loading): the application closes the game; in play it
// starts the way back to the menu and answers true.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/shapes/amusing_shapes/CoverFiles.h"
#include "games/shapes/amusing_shapes/CoverItem.h"
#include "games/shapes/amusing_shapes/ModeKnob.h"
#include "games/shapes/amusing_shapes/ShapesLevel.h"
#include "games/shapes/amusing_shapes/ShapesPhase.h"
#include "ofEvent.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"
#include "scene/StartMenu.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace shapes::amusing_shapes {

// A box or cover riding out on the belt after its level.
struct ConveyorObject {
  ofxInteractiveObject* object = nullptr;
  ofVec3f basePos;
  ofVec3f currentPos;
  ofVec3f startPos;
};

class AmusingShapesCore : public scene::StartMenu {
 public:
  static constexpr const char* kEyesFile = "AmusingShapes\\eyes.xml";
  static constexpr const char* kOffsetsFile = "AmusingShapes\\cover_offsets.xml";
  static constexpr float kParkedX = 2000;

  AmusingShapesCore();
  ~AmusingShapesCore() override;

  // Reads the 21 sequences (a sequence the file lacks stays empty: its runs
  // end at their first update) and the cover offsets.
  void loadContent(const std::string& animationsPath, const std::string& offsetsPath = kOffsetsFile);
  // The game scene has loaded: the start menu comes up.
  void begin(ofxInteractive& scene);
  // One frame (after the scene's own update).
  void update();

  // Input in the native frame. The mouse is touch id 0. A release carries
  // where its touch went down: a menu button clicks only for a tap made on it.
  void touchDown(float x, float y, int id);
  void touchMove(float x, float y, int id);
  void touchUp(float x, float y, int id, const ofVec2f& pressedAt);
  // The touch stops being the game's (its screen gave way): the knob or a
  // cover it holds is let go, with no snap and no drop.
  void letGo(int id);
  bool handlesExit();

  // Drawing, for the screen.
  void drawCovers() const;
  void drawConveyorCopy() const;
  void drawLeavingObjects() const;

  // ---- queries, for the screen and tests ----
  ShapesState state() const { return shapesState(phase_); }
  ShapesPhase phase() const { return phase_; }
  bool menuReady() const { return phase_ == ShapesPhase::Menu; }
  bool soundEnabled() const { return soundEnabled_; }
  const std::string& gameMode() const { return knob_.mode(); }
  // Covers take input (placing or the win screen, also on a way back begun
  // there).
  bool inputEnabled() const { return playPhase() == ShapesPhase::Placing || playPhase() == ShapesPhase::Won; }
  bool winShown() const { return playPhase() == ShapesPhase::Won; }
  bool returningToMenu() const { return phase_ == ShapesPhase::Returning; }
  bool coversAppearing() const { return playPhase() == ShapesPhase::CoversIn; }
  int placedCount() const { return placedCount_; }
  const std::vector<ShapesLevel>& levels() const { return levels_; }
  const std::vector<ofxInteractiveObject*>& boxes() const { return boxes_; }
  const std::vector<CoverItem>& covers() const { return covers_; }
  const std::vector<CoverItem>& placedCovers() const { return placedCovers_; }
  const std::vector<ConveyorObject>& leavingBoxes() const { return leavingBoxes_; }
  const std::vector<ConveyorObject>& leavingCovers() const { return leavingCovers_; }
  const std::map<std::string, ofVec3f>& coverOffsets() const { return coverOffsets_; }
  const std::vector<Animation>& animations() const { return player_.getAnimations(); }
  bool isAnimationRunning(const std::string& name, bool contains) const override;
  // Every sound started, by object name, in order.
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
  // Whether the picture changes on its own now (an animation runs, the win
  // screen's rays turn, a cover moved or blinked in the last update).
  bool moving() const;
  // Whether something that takes input is still in play: moving() without
  // the blinks, or a finger on the knob. A finger holding a cover still is
  // not: the screen names that rest of its own.
  bool busy() const;
  bool coverHeld() const;
  // Whether the covers of the level and those placed in it look as they
  // were last drawn.
  bool coversAtRest() const;

 private:
  // Animations (AmusingShapesCore.cpp).
  void startAnimation(const std::string& name, const std::string& sequence, ofxInteractiveObject* target) override;
  // Steps every running animation; their update and end actions follow.
  void updateAnimations() { player_.update(); }
  void onAnimationUpdate(Animation& running);
  void onAnimationEnd(Animation& ended);
  void apply(ShapesEvent event);
  // The phase of play the covers' input goes by: on the way back, the phase
  // it began in.
  ShapesPhase playPhase() const { return phase_ == ShapesPhase::Returning ? returnedFrom_ : phase_; }
  void playSound(const std::string& name) override;
  ofxInteractive* menuScene() const override { return scene_; }
  std::vector<Animation>& runningAnimations() override { return player_.getAnimations(); }
  ofxInteractiveLayer* layer(const std::string& name) const;
  ofxInteractiveObject* object(const std::string& layerName, const std::string& objectName) const;
  std::string boxLayerName() const { return "box_" + gameMode(); }
  // Menu (AmusingShapesCore_menu.cpp).
  void showMenu();
  void pressMenuButton(const ofVec2f& pressedAt, float x, float y);
  void onMenuButtonEnd(const ofxInteractiveObject& button);
  void hideMenu();
  void startPlay();
  void generateLevels();
  void updateModeKnob(float x, float y, int id, bool released);
  // Level flow (AmusingShapesCore_flow.cpp).
  void buildLevel();
  void placeCoversInRows();
  void placeCoversForItems();
  void startConveyor();
  void shiftObjects(float dx);
  void scheduleCoverAppearance();
  void updateCoverAppearance();
  void updateWin();
  void nextLevel();
  void returnToMenu();
  void resetToMenu();
  // Covers (AmusingShapesCore_covers.cpp).
  void pressCovers(float x, float y, int id);
  void dragCovers(float x, float y, int id);
  void dropCovers(float x, float y, int id);
  bool itemsModeAllows(const std::string& boxName, const std::string& coverName) const;
  void playPickSound(const CoverItem& cover);
  void moveToEnd(std::size_t index);
  bool coversInPlay() const;

  ofxInteractive* scene_ = nullptr;
  ShapesPhase phase_ = ShapesPhase::Loading;
  ShapesPhase returnedFrom_ = ShapesPhase::Loading;
  bool soundEnabled_ = true;
  // Holds the 21 sequences as its templates; every run is a copy of one.
  AnimationPlayer player_;
  ofEventListener updateListener_;
  ofEventListener endListener_;
  ModeKnob knob_;
  std::vector<ofxInteractiveObject*> boxes_;
  std::vector<CoverItem> covers_;
  std::vector<ShapesLevel> levels_;
  int placedCount_ = 0;
  std::vector<CoverItem> placedCovers_;
  std::vector<ConveyorObject> leavingCovers_;
  std::vector<ConveyorObject> leavingBoxes_;
  std::map<std::string, ofVec3f> coverOffsets_;
  EyesFile eyesFile_;
  std::vector<std::string> soundsPlayed_;
  bool changed_ = false;  // a cover moved or blinked in the last update
  bool blinked_ = false;
};

}  // namespace shapes::amusing_shapes
