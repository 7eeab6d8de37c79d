#pragma once
// The pond: a flock of animated fish swims over a background picture, both
// seen through a simulated water surface. Touches make waves where the
// fingers are and steer the fish; mouse presses and drags drop small
// impulses; when nobody touches the pond for a while a ripple rises by itself
// at the middle of the shoal, with a water sound.
//
// The first frame shows the load picture; the flock (the slow part) loads in
// the second update, which also hands the tracker to the water and sends
// "show_pause". Idle ripples: the first 3 to 7 s after loadSettings, 5 to 10 s
// after the pond becomes idle, then 7 to 12 s apart. Once an update has seen
// a touch, mouse presses make neither sound nor impulse until a mouse release
// or the lift of the last finger; drags always make impulses.
//
// A screen without scenes on the shared game screen: it draws into the
// native-size frame buffer shown fitted into the window, and receives every
// touch and mouse point once, already in native pixels. The flock lives in a
// three-quarter-size area one eighth in from the left and top edges and
// steers by the native points held down. The effect animates continually, so
// it draws every frame; once the flock has loaded it says "Fish: pond at
// rest" (nothing that takes input moves), and each ripple of a press or of
// idleness says "Fish: ripple at <x>, <y>".
//
// The pond is drawn kPondFrameRate times a second of the loop clock, and
// kWavePondFrameRate times while waves run (their pictures cover much of
// the pond, the dearest thing it draws); the picture is held in between,
// and the loop may sleep. The fish and the water step kStepRate times a
// second however often the loop updates: each update runs the steps that
// fell due since the last one, so the fish swim and the waves spread at the
// same speed at any update rate.
//
// Waves die away: once the water is calm (no height left that moves the
// picture; asked in the update before each picture) it settles and is not
// stepped until a touch or a ripple stirs it again, and a calm pond's
// picture changes only where the fish were and are (getFishBoxes, and the
// boxes they cover now): only those parts are drawn again. While waves
// run, the parts drawn again are where the water's slopes changed since the
// picture before (ofxWaterSimulation::movedSinceRendered: the blocks of the
// water drawn otherwise than before, those too flat to move the picture by
// kWaterStillOffset shown as the colour map is) and the fish boxes grown by
// as far as the water may carry their picture.
//
// The background under the water is drawn whole once, into a buffer of its
// own that is copied into the colour map; after that only the boxes the fish
// covered in the previous frame are copied again from that buffer (the
// colour map keeps the rest). The water's render replaces the frame without
// blending (the colour map is opaque everywhere), so the frame is not
// cleared before it; over calm water, and over water whose waves the render
// leaves out everywhere, the render shows the colour map as it is: the
// colour map's pixels are copied instead.
//
// Settings (top-level keys): "native_width", "native_height", "background",
// "load", "fish_path" (flock settings), "water_path" (water settings).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "effects/boids/BoidFlock.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofImage.h"
#include "ofSoundPlayer.h"

namespace effects {

class FishEffect : public tesmira::SceneGameScreen {
 public:
  FishEffect();
  ~FishEffect() override;

  void loadSettings(std::string path) override;
  void playWaterSound();
  // Which water sound a random number in [0, 1) picks: 0 below 0.55, else 1.
  static int waterSoundFor(float random) { return random < 0.55f ? 0 : 1; }
  // Pictures a second, and flock and water steps a second (the loop rate the
  // pond's settings were made for: one flock update and one water update a
  // step).
  static constexpr int kPondFrameRate = 18;
  static constexpr int kWavePondFrameRate = 12;
  static constexpr int kStepRate = 90;
  // How far (native pixels) waves may move the picture where the water's
  // render leaves them out and shows the background and fish as they are
  // (ofxWaterSimulation::setStillOffset): a shift nobody sees on moving
  // water, and the water settles once no wave moves it further.
  static constexpr float kWaterStillOffset = 0.25f;
  // The most steps one update runs: after a longer stall the pond goes on
  // from where it was rather than racing through the time it missed.
  static constexpr int kMostStepsPerUpdate = kStepRate / 3;
  // How many steps of kStepRate a second have fallen due by `nanos` of the
  // loop clock (counted from the nearest step, so a clock stepped in whole
  // frames of 1/kStepRate s, nanoseconds cut off, gives one step a frame).
  static uint64_t stepsDueAt(uint64_t nanos);

  // For tests.
  int getFramesSeen() const { return framesSeen; }
  bool isIdle() const { return idle; }
  bool hasSeenTouch() const { return touchSeen; }
  int getIdleInterval() const { return idleInterval; }
  uint64_t getLastImpulseTime() const { return lastImpulseTime; }
  BoidFlock* getFlock() { return flock.get(); }
  ofxWaterSimulation* getWater() { return water.get(); }
  const ofRectangle& getFrameRect() const { return frame().getFitted(); }
  int getWaterSoundsStarted(int i) const { return waterSoundStarts[static_cast<std::size_t>(i)]; }
  int getImpulseCount() const { return impulseCount; }
  // Flock and water steps run since loading.
  uint64_t getStepsRun() const { return stepsRun; }
  const ofVec2f& getLastImpulse() const { return lastImpulse; }
  // Native-pixel boxes the fish covered in the colour map in the last frame.
  const std::vector<ofRectangle>& getFishBoxes() const { return fishBoxes; }
  // Calm water's picture is the colour map copied (true, as set up) or the
  // water's render of it (false): the two give the same pixels.
  void setCalmCopied(bool copied) { calmCopied = copied; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override { return true; }
  bool controlsMoving() const override { return false; }
  std::string restingState() const override { return "pond"; }
  bool holdsPicture() const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  bool partsUseDepth() const override { return false; }
  bool gameCoversFrame() const override;
  uint64_t heldPictureWaitMillis() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  // told: say "Fish: ripple at x, y" (presses and idle ripples; drags make
  // too many to tell).
  void impulse(int x, int y, bool told);
  // The background into the colour map: whole the first time, then only
  // where the fish were (an opaque background never changes elsewhere).
  void drawBackground();
  // The colour map's background, fish and boxes for this frame.
  void drawColorMap();
  // Native-pixel boxes the fish cover now.
  std::vector<ofRectangle> coveredBoxes() const;
  // Pictures a second now: kWavePondFrameRate while waves run.
  int pictureRate() const;
  // Which of the pond's pictures (`rate` a second) is due now.
  static uint64_t pondFrameNow(int rate);

  // Where the colour map needs the background again; meaningful only while
  // `colorMapHoldsBackground`.
  std::vector<ofRectangle> fishBoxes;
  bool colorMapHoldsBackground = false;
  // The background as drawn whole into a buffer of the colour map's kind.
  ofFbo backgroundPicture;

  bool backgroundSoundPending = true;
  std::unique_ptr<BoidFlock> flock;
  std::unique_ptr<ofxWaterSimulation> water;
  ofImage background;
  ofImage loadPicture;
  int nativeWidth = 0;
  int nativeHeight = 0;
  int framesSeen = 0;
  bool idle = true;
  std::string fishPath;
  int idleInterval = 0;
  uint64_t lastImpulseTime = 0;
  ofSoundPlayer backgroundSound;
  std::vector<ofSoundPlayer> waterSounds;
  bool touchSeen = false;
  int waterSoundStarts[2] = {0, 0};
  int impulseCount = 0;
  // Steps of the loop clock accounted for (run or skipped), and run.
  uint64_t stepsDone = 0;
  uint64_t stepsRun = 0;
  // The pond picture last drawn (pondFrameNow at the time) and its rate.
  uint64_t drawnPondFrame = UINT64_MAX;
  int drawnPictureRate = kPondFrameRate;
  // The picture last drawn showed calm water; the frame (ofGetFrameNum) whose
  // colour map is drawn, so a frame drawn in parts draws it once.
  bool drawnCalm = false;
  uint64_t colorMapFrame = UINT64_MAX;
  bool calmCopied = true;
  ofVec2f lastImpulse;
};

}  // namespace effects
