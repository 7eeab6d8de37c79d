// What the colouring game's named animations do: each frame with the running
// sequence's value, and at their ends (the transitions between screens, the
// picture's entrance, the wrong-answer and results sequences).
#include <algorithm>
#include <set>

#include "games/pictures/coloring/ColoringCore.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

namespace {

// The curtain "background_3" follows these.
const std::set<std::string> kCurtains = {"showMoveFromOptions",
                                         "hideMoveFromOptions",
                                         "hideMoveChooseToGame",
                                         "showChoosePaintingsFromMenu",
                                         "showMoveChooseToGame",
                                         "showMoveChooseToMain",
                                         "showChoosePaintingsFromGame",
                                         "showMoveFromGame",
                                         "hideChoosePaintingsFromMenu",
                                         "hideMoveChooseToMain",
                                         "hideChoosePaintingsFromGame",
                                         "hideMoveFromGame",
                                         "exitToGamesMenu"};
// The target's scale follows these.
const std::set<std::string> kScales = {"show_button", "hide_button", "buttonClick",
                                       "showWrong",   "hideWrong",   "showEndGameComponent"};
// The target's opacity follows these.
const std::set<std::string> kAlphas = {"showWrongBackground", "hideWrongBackground", "showCompletePaintingBackground"};

// A null object is passed over, so callers can hand in an animation's target or a lookup result
// unchecked. The last argument makes the new size take effect at once; without it the object would
// ease toward a value that changes again in the next frame.
void scale(ofxInteractiveObject* o, float v) {
  if (o != nullptr) o->setTargetScale(v, v, v, true);
}

}  // namespace

// Runs for a playing animation in each frame. The tests are independent, not an else chain, and a
// name that matches none of them leaves the scene alone here.
void ColoringCore::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  const float v = animation.seq.getValue();
  // Opacity needs a whole number from 0 to 255, so a sequence that overshoots to 260 gives 255 and
  // one at 127.9 gives 127. Scales, the pot entrance and the text position use the unclamped v.
  const int a = static_cast<int>(std::clamp(v, 0.0f, 255.0f));
  if (name == "showBackground") setAlpha(object(background_, "background1"), a, true);
  if (name == "backgroundFlickering") setAlpha(object(background_, "background2"), a, true);
  if (kCurtains.count(name) != 0) setAlpha(background3(), a, true);
  if (kScales.count(name) != 0) scale(animation.target, v);
  if (kAlphas.count(name) != 0) setAlpha(animation.target, a, true);
  if (name == "startedAnimation") placePotPair(v);
  if (name == "moveProgressDown") successTextY_ = v;
}

// A change of screen takes two sequences: when a "show" curtain ends, the state and layers are
// swapped behind it, and apply gets the name of the "hide" sequence that follows. Work that must
// stay out of sight therefore belongs in the "show" branches.
void ColoringCore::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  ofxInteractiveObject* target = animation.target;
  const bool labelled = mode_ == ColoringMode::Normal || mode_ == ColoringMode::Hard;
  if (name == "showBackground") {
    introDone_ = true;
    player_.play("backgroundFlickering", "backgroundFlickering", object(background_, "background2"));
  } else if (name == "buttonClick") {
    // The button's effect waits for the end of its click animation; pressPainting merely starts
    // the click.
    endButtonClick(target);
  } else if (name == "showMoveFromOptions") {
    apply(ColoringEvent::ToPainting, "hideMoveFromOptions");
    menu_.setVisible(false);
    // The picture is chosen before the groups are built, because buildPaintGroups matches the pots
    // with the regions of the current picture's layer. The pick can be null, hence the test before
    // startPicture.
    current_ = pictures_.pickPicture(static_cast<int>(mode_));
    if (labelled) {
      clearPaintGroups();
      buildPaintGroups();
    }
    if (current_ != nullptr) startPicture();
    options_.hide();
  } else if (name == "hideMoveFromOptions" || name == "hideMoveChooseToGame") {
    // Taps stay without effect during the pots' entrance, since ready_ is set when
    // "startedAnimation" ends.
    player_.play("startedAnimation", "startedAnimation");
    playSound("start_game");
  } else if (name == "startedAnimation") {
    // Pairs go one per frame: on a slow machine the entrance can end before
    // every pair had its frame; the rest are sent to their places now.
    while (nextPotPair(static_cast<float>(kPotEntrance.size()), potPlaced_) >= 0) {
      // The table's size as the value lies past its last pair. Each pass marks one pair in
      // potPlaced_, which is what brings the loop to its end.
      placePotPair(static_cast<float>(kPotEntrance.size()));
    }
    // Has to follow the loop above: startDrift takes the pots' target positions as the centres of
    // their wandering, and a pair not yet sent out would drift about its waiting place.
    startDrift();
    updatePainters();
    if (mode_ == ColoringMode::Easy) playSound("painting_easy");
    if (mode_ == ColoringMode::Normal) playSound("painting_normal");
    if (mode_ == ColoringMode::Hard) playSound("painting_hard");
    ready_ = true;
  } else if (name == "showChoosePaintingsFromMenu") {
    apply(ColoringEvent::ToChoosing, "hideChoosePaintingsFromMenu");
    menu_.setVisible(false);
    setFirefliesActive(false);
    tape_.targetScroll = 0;
    if (ofxInteractiveObject* right = object(buttons_, "btn_slide_right")) {
      right->setTargetColor(ofColor(255, 255, 255, 255), true);
    }
  } else if (name == "showMoveChooseToGame") {
    // The picture and its paint groups were already set by onTapeImageClicked before the curtain
    // started, so nothing is picked here.
    apply(ColoringEvent::ToPainting, "hideMoveChooseToGame");
    startPicture();
    options_.hide();
    paintingActive_ = true;
    for (const char* arrow : {"btn_slide_left", "btn_slide_right"}) setAlpha(object(buttons_, arrow), 0, true);
  } else if (name == "showMoveChooseToMain") {
    apply(ColoringEvent::ToMenu, "hideMoveChooseToMain");
    menu_.setVisible(true);
    options_.show();
    setFirefliesActive(false);
    playSound("background");
    for (const char* arrow : {"btn_slide_left", "btn_slide_right"}) setAlpha(object(buttons_, arrow), 0, true);
  } else if (name == "showChoosePaintingsFromGame") {
    apply(ColoringEvent::ToChoosing, "hideChoosePaintingsFromGame");
    options_.show();
    // Besides hiding the picture, this sets current_ to null and ready_ to false, so neither taps
    // nor hints reach the old regions once the strip is back.
    clearPicture();
    hideWinLayer();
    clearPaintGroups();
    indexMap_.reset();
    setFirefliesActive(false);
    int page = tape_.page;
    onTapePageChanged(page);
  } else if (name == "showMoveFromGame") {
    apply(ColoringEvent::ToMenu, "hideMoveFromGame");
    if (numbers_ != nullptr) {
      // updatePainters dims the badges of unused pots to 150. They belong to a lasting layer and
      // not to the groups, so their opacity is restored by hand.
      for (ofxInteractiveObject* o : numbers_->getObjects()) setAlpha(o, 255, true);
    }
    menu_.setVisible(true);
    options_.show();
    setFirefliesActive(false);
    clearPicture();
    hideWinLayer();
    clearPaintGroups();
    playSound("background");
    indexMap_.reset();
  } else if (name == "exitToGamesMenu") {
    send("exit");
  } else if (name == "showPaintingElement") {
    // The flash goes back to gray unless a tap has painted the region since.
    if (target != nullptr && target == hintRegion_) {
      // hintRegion_ stays set while the flash fades, and hidePaintingElement clears it at the end.
      player_.play("hidePaintingElement", "hidePaintingElement", target);
      target->setTargetColor(kUnpainted);
    }
  } else if (name == "hidePaintingElement") {
    // A tap that paints the region lowers hintShowing_ itself and sets its own timer value, which
    // must not be overwritten here. Otherwise the next wait of 3000 ms counts from the end of the
    // flash.
    if (hintShowing_) {
      hintTimer_ = now();
      hintShowing_ = false;
      ofLogNotice() << "hidePaintingElement: " << hintTimer_;
    }
    if (target == hintRegion_) hintRegion_ = nullptr;
  } else if (name == "showWrong") {
    player_.play("hideWrong", "hideWrong", object(win_, "wrong"));
    player_.play("hideWrongBackground", "hideWrongBackground", object(win_, "win_background"));
    // Counted when the sign has fully appeared. A right tap reads the count for its share of the
    // score and then sets it back to 0.
    mistakes_ += 1;
  } else if (name == "hideWrong") {
    wrongShowing_ = false;
    // Caps the count at 2: a third mistake in a row makes it 3 in showWrong, and here it becomes 2
    // again.
    mistakes_ = std::min(mistakes_, 2);
    // paintRegion shrank all labels to 0 for the sign. Those of painted regions stay at 0.
    if (labelled) setLabelsScale(0.6f, true);
  } else if (name == "showCompletePaintingBackground") {
    // From here on moveBrush leaves the brush where it is, and pressPainting looks at the buttons
    // of the win layer instead of the picture.
    paintingActive_ = false;
  } else if (name == "showEndGameComponent") {
    // The two buttons grow after the object with "place" in its name. Their own names lack that
    // word, so the same animation ending on them starts nothing more.
    if (target != nullptr && ofIsStringInString(target->getName(), "place")) {
      player_.play("showEndGameComponent", "showEndGameComponent", object(win_, "btn_repeat"));
      player_.play("showEndGameComponent", "showEndGameComponent", object(win_, "btn_mainpage"));
    }
  }
}

// "btn_mainpage" has no case here, because its press also starts "showMoveFromGame", which does
// the work.
void ColoringCore::endButtonClick(ofxInteractiveObject* button) {
  if (button == nullptr) return;
  const std::string name = button->getName();
  if (name == "btn_next" && progress_ > 0) nextPicture(false);
  if (name == "btn_repeat") nextPicture(true);
  if (name == "btn_progress") {
    // pressPainting ignores this button once its target scale is 0, even while it is still
    // shrinking.
    button->setTargetScale(0, 0, 0);
    showResults();
  }
}

}  // namespace pictures::coloring
