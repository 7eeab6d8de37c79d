#pragma once
// The construction set's game, without drawing: the start menu with its
// level slider, the running animations (an AnimationPlayer), the barrel with
// its sample picture and buttons, the ring of shapes and the shapes placed on
// the screen.
//
// One visit: loading, the start menu (logo, sound switch, play, exit, the
// easy/hard slider), then the game. A barrel in the middle carries a sample
// picture of the chosen level; its buttons change the picture and open or
// close the ring of shapes around it; the child drags shapes out of the ring
// and moves, turns and resizes them anywhere. Dragging the barrel's hub moves
// the barrel, its rim turns it, the ring zone turns the ring; each goes on
// with an inertia curve after the fingers leave. There is no score and no
// end: "exit" during the game returns to the start menu.
//
// The game works on the loaded game scene (not owned) in its native frame
// (1920 x 1080); points arrive already in that frame with a touch id (0 for
// the mouse). The screen (ConstructionSet) draws the scene's layers with
// barrelScale()/ringScale() about centre() and then the placed shapes. A
// layer or object the content lacks is logged once by the scene and the step
// that needs it is skipped.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/pictures/construction_set/GamePhase.h"
#include "games/pictures/construction_set/LevelSlider.h"
#include "games/pictures/construction_set/PlacedShape.h"
#include "games/pictures/construction_set/RingPalette.h"
#include "games/pictures/construction_set/touchAngles.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"
#include "scene/StartMenu.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace pictures::construction_set {

class ConstructionSetCore : public scene::StartMenu {
 public:
  enum class Gesture { None, Move, RotateBarrel, RotateRing, RotateByDrag };

  static constexpr float kMoveRadius = 200;
  static constexpr float kBarrelRadius = 275;
  static constexpr float kRingRadius = 400;
  static constexpr float kWidth = 1920;
  static constexpr float kHeight = 1080;

  ConstructionSetCore();
  ~ConstructionSetCore() override;

  // Reads the animation templates (a data-folder path); a template the file
  // lacks stays empty and its runs end at their first update.
  void loadTemplates(const std::string& animationsPath);
  // The game scene has loaded: takes the ring shapes (random colours) and
  // shows the start menu.
  void begin(ofxInteractive& scene);
  void update();

  // Input in the native frame. A release carries where its touch went
  // down: a button clicks only for a tap made on it.
  void onPress(float x, float y, int id);
  void onDrag(float x, float y, int id);
  void onRelease(float x, float y, int id, const ofVec2f& pressedAt);
  // The touch stops being the game's (its screen gave way): the level knob,
  // the barrel or ring gesture, a ring shape or a placed shape it holds is
  // let go, with no click, snap or inertia.
  void letGo(int id);
  // "exit" from the application: false in the start menu (the game closes);
  // in the game back to the start menu, true.
  bool handlesExit();

  // ---- queries, for the screen and tests ----
  GamePhase phase() const { return phase_; }
  bool menuActive() const { return menuActive_; }
  bool soundOn() const { return soundOn_; }
  const std::string& level() const { return slider_.level(); }
  int pictureIndex() const { return pictureIndex_; }
  const ofVec3f& centre() const { return centre_; }
  float barrelScale() const { return barrelScale_; }
  float ringScale() const { return ringScale_; }
  float barrelAngle() const { return barrelAngle_; }
  float ringAngle() const { return ringAngle_; }
  bool ringShown() const { return ringShown_; }
  Gesture gesture() const { return gesture_; }
  int gestureOwner() const { return gestureOwner_; }
  const std::vector<std::unique_ptr<PlacedShape>>& shapes() const { return shapes_; }
  const RingPalette& palette() const { return palette_; }
  const std::vector<Animation>& animations() const { return player_.getAnimations(); }
  bool isAnimationRunning(const std::string& name, bool contains) const override;
  // Every sound started, by object name, in order (a played sound is not
  // observable otherwise).
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
  // Whether the picture changes on its own now: something changed in the
  // last update, an animation runs, the barrel or the ring glides on.
  bool moving() const;
  // Whether something that takes input is still in play: moving(), fingers
  // on the barrel or the ring, shapes with touches to apply or whose
  // selection is running out.
  bool busy() const;
  // The layer a name belongs to, as the screen scales it when drawing.
  bool drawnWithBarrel(const std::string& layerName) const;

  // Frames of the turn a layer is drawn with (public for tests).
  static ofVec2f toLayerFrame(const ofxInteractiveLayer& layer, float x, float y);
  // The point in the object's own frame (its turn and scale about its centre
  // undone); false for an object of zero scale.
  static bool toObjectFrame(const ofxInteractiveObject& object, const ofVec2f& point, ofVec2f& out);

 private:
  // Menu (ConstructionSetCore_menu.cpp).
  void showMenu();
  void hideMenu();
  void startGame();
  void backToMenu();
  void endRunningAnimations();
  void pressMenuButtons(const ofVec2f& pressedAt, float x, float y);
  void handleLevelSlider(float x, float y, int id, bool released);
  // Animations (ConstructionSetCore.cpp).
  void startAnimation(const std::string& name, const std::string& templateName, ofxInteractiveObject* target) override;
  void onAnimationUpdate(Animation& running);
  void onAnimationEnd(Animation& ended);
  void onMenuButtonEnd(const ofxInteractiveObject& button);
  void playSound(const std::string& name) override;
  ofxInteractive* menuScene() const override { return scene_; }
  std::vector<Animation>& runningAnimations() override { return player_.getAnimations(); }
  void setPhase(GamePhase next);
  void changePicture(bool next);
  ofxInteractiveLayer* pictureLayer() const;
  ofxInteractiveLayer* layer(const std::string& name) const;
  ofxInteractiveObject* object(const std::string& layerName, const std::string& objectName) const;
  // Barrel and ring (ConstructionSetCore_gestures.cpp, ConstructionSetCore_touches.cpp).
  void updateShapes();
  void updateBarrel();
  void updateRing();
  void moveLayers(const ofVec3f& offset);
  void moveLayer(ofxInteractiveLayer* layer, const ofVec3f& offset);
  void turnBarrelLayers();
  Gesture barrelGesture(float distance) const;
  float distanceToCentre(float x, float y) const;
  bool hitRingItem(const RingItem& item, float x, float y) const;
  void dragOut(RingItem& item, const ofVec2f& grabbed, float x, float y, int id);
  void pressBarrelButton(const std::string& objectName, const ofVec2f& pressed, const ofVec2f& p,
                         const std::string& name);
  void pressRingToggle(const std::string& objectName, const ofVec2f& pressed, const ofVec2f& p);
  void toggleRing();
  void pressPaletteButton(const ofVec2f& pressedAt, float x, float y);
  ofxInteractiveObject* findPaletteButton(float x, float y) const;

  // What the screen draws beside the scene, as after an update: a change
  // since the previous update needs the frame drawn.
  struct Look {
    ofVec3f centre;
    float barrelScale = 0, ringScale = 0, barrelAngle = 0, ringAngle = 0;
    std::size_t shapes = 0;
    bool operator==(const Look& o) const {
      return centre == o.centre && barrelScale == o.barrelScale && ringScale == o.ringScale &&
             barrelAngle == o.barrelAngle && ringAngle == o.ringAngle && shapes == o.shapes;
    }
  };
  Look look() const { return Look{centre_, barrelScale_, ringScale_, barrelAngle_, ringAngle_, shapes_.size()}; }

  ofxInteractive* scene_ = nullptr;
  Look lastLook_;
  bool changed_ = false;    // in the last update
  bool shapeChanged_ = false;
  std::map<std::string, AnimationSeq> templates_;
  AnimationSeq barrelTurnInertia_, ringTurnInertia_, barrelMoveInertia_;
  AnimationPlayer player_;
  ofEventListener updateListener_, endListener_;
  std::vector<std::string> soundsPlayed_;

  GamePhase phase_ = GamePhase::Loading;
  bool soundOn_ = true;
  bool menuActive_ = false;
  int pictureIndex_ = 0;
  LevelSlider slider_;
  RingPalette palette_;
  std::vector<std::unique_ptr<PlacedShape>> shapes_;

  ofVec3f centre_{960, 540, 0};
  float barrelScale_ = 0, ringScale_ = 0;
  float barrelAngle_ = 0, ringAngle_ = 0;
  bool ringShown_ = false;
  TouchPoints barrelTouches_, barrelTouchesPrev_, ringTouches_, ringTouchesPrev_;
  float barrelSpin_ = 0, ringSpin_ = 0;
  ofVec3f barrelMoveStep_, inertiaFrom_, inertiaTo_;
  int gestureOwner_ = 0;
  Gesture gesture_ = Gesture::None;
};

}  // namespace pictures::construction_set
