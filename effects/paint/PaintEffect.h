#pragma once
// The paint-reveal screen: a picture that the child uncovers by rubbing.
//
// Touches of the second tracker (the factory attaches the application's
// tracker there only) and, while no touch is down, the pressed mouse paint
// discs into a blur mask, which reveals the picture's top image over its
// bottom image and lets the uncovered area close again by itself. Two
// buttons step through the pictures (wrapping at both ends); they fly in
// along their entrance animations at the start, and a pressed button's scale
// follows the click animation, during which further presses are ignored. A
// button acts for a tap made on it (pressed on it and lifted on it): a rub
// lifted on a button presses nothing.
// Stepping hides the whole new picture again. With one picture a press only
// animates and sounds; without pictures the buttons show on black.
//
// A screen without scenes on the shared game screen: it draws into the
// native-size frame buffer shown fitted into the window (aspect kept,
// centred) and receives every point already in native pixels, so a touch on
// a bar outside the picture paints nothing. The uncovered area closes by
// itself, by the mask's decay in each drawn frame: the screen draws while a
// finger or the mouse is down, while the buttons move and until the last
// stroke has closed (1 / decay frames); then it draws nothing until the next
// touch. Each time the buttons stand still and no stroke is open (nothing
// held, the last one closed) it says "Paint: picture at rest", so a watcher
// learns from the output both when the buttons take taps and when a rubbed
// picture has closed again.
//
// Settings file (keys at the top level): "native_width", "native_height"
// (each kept within 0..kMaxNativeSide);
// "image" (repeated) with "top" and "bottom"; "mask_path" (blur-mask
// settings); "prev_button", "next_button", "sound_clicked_button" (scene
// object files); "anim_path" (an animation file with the two-dimensional
// entries "showPrevButton", "showNextButton" and the entry "clickButton");
// "change_time" and "reveal_percent" are read and kept for a later automatic
// change of picture, which does not exist.

#include <memory>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/paint/PaintPicture.h"
#include "scene/AnimationSeq.h"
#include "scene/AnimationSeq2D.h"

class ofxInteractiveObject;

namespace effects {

class PaintEffect : public tesmira::SceneGameScreen {
 public:
  static constexpr int kStrokeRadius = 4;  // mask pixels
  // The largest native side a settings file may ask for: the native frame
  // buffer, the mask's sources and its result are all this size, so a side
  // of a million would ask the graphics card for terabytes.
  static constexpr int kMaxNativeSide = 4096;

  PaintEffect();
  ~PaintEffect() override;

  void loadSettings(std::string path) override;
  void updateInteraction() override;

  // Draws the current picture's top image into the mask's source A.
  void drawSourcePicture();

  // For tests and owners that inspect the state.
  ofxBlurMask* getMask() { return mask.get(); }
  std::size_t getPictureCount() const { return pictures.size(); }
  unsigned getCurrent() const { return current; }
  const PaintPicture* getCurrentPicture() const;
  const PaintPicture& getPicture(std::size_t index) const { return *pictures.at(index); }
  bool areButtonsShown() const { return buttonsShown; }
  bool isStarted() const { return started; }
  const ofxInteractiveObject* getPressedButton() const { return pressedButton; }
  ofxInteractiveObject* getPrevButton() { return prevButton.get(); }
  ofxInteractiveObject* getNextButton() { return nextButton.get(); }
  const ofRectangle& getFrameRect() const { return frame().getFitted(); }
  int getChangeTime() const { return changeTime; }
  int getRevealPercent() const { return revealPercent; }

 private:
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override { return !buttonsShown || pressedButton != nullptr; }
  std::string restingState() const override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  void paintDisc(int nativeX, int nativeY);  // inside beginMask/endMask
  void clearMask();
  int framesToClose() const;
  void step(int direction, ofxInteractiveObject* button);
  static std::unique_ptr<ofxInteractiveObject> loadObject(const std::string& path);

  std::unique_ptr<ofxBlurMask> mask;
  int nativeWidth = 0;
  int nativeHeight = 0;
  bool started = false;
  std::vector<std::unique_ptr<PaintPicture>> pictures;
  unsigned current = 0;
  std::unique_ptr<ofxInteractiveObject> prevButton;
  std::unique_ptr<ofxInteractiveObject> nextButton;
  ofxInteractiveObject* pressedButton = nullptr;
  std::unique_ptr<ofxInteractiveObject> clickSound;
  AnimationSeq2D showPrev;
  AnimationSeq2D showNext;
  AnimationSeq clickAnimation;
  bool buttonsShown = false;
  int framesUntilClosed = 0;  // drawn frames until the last stroke has decayed
  int changeTime = 0;
  int revealPercent = 0;
};

}  // namespace effects
