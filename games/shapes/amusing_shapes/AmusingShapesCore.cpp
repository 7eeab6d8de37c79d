/*
 * Runs the game's frame: steps the animations, routes touches to the knob, menu or covers, and
 * draws what rides on the belt. loadContent fills the player's templates and begin takes the
 * scene; after that update steps the player, whose events call onAnimationUpdate with a record's
 * value and onAnimationEnd once it stops. A record's name picks the action, so the names given to
 * startAnimation and the strings compared here must agree. Play advances through those end actions
 * and through apply, which follows the phase table.
 */
#include "games/shapes/amusing_shapes/AmusingShapesCore.h"

#include <cstdlib>

#include "ofAppRunner.h"
#include "ofLoopClock.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

namespace {

// The sequences of the animation file; every run is a copy of one.
const char* const kSequences[] = {
    "clickButton",   "showBackground",       "showLogo",     "showSound",      "showPlay",
    "showExit",      "showLevel",            "hideMenuBackground", "hideLogo", "hideSound",
    "hidePlay",      "hideExit",             "soundShowSound", "soundShowPlay", "soundShowExit",
    "soundShowLevel", "conveyorMove",        "boxMove",      "coverAppear",    "showWinScreenAnimation",
    "hideWinScreenAnimation",
};


// Fills rest only on a match: "cover_appear_12" with the prefix "cover_appear_" leaves "12".
bool startsWith(const std::string& text, const char* prefix, std::string& rest) {
  const std::string p(prefix);
  if (text.compare(0, p.size(), p) != 0) return false;
  rest = text.substr(p.size());
  return true;
}

// The decimal index after a prefix; -1 when it is not a number.
long indexAfter(const std::string& rest) {
  // strtol stops at the first character that is no digit, so "12" gives 12 while "12a" leaves end
  // on the 'a' and gives -1.
  if (rest.empty()) return -1;
  char* end = nullptr;
  const long i = std::strtol(rest.c_str(), &end, 10);
  return end != nullptr && *end == '\0' ? i : -1;
}

// The alpha is held to 0..255, so a sequence value of 300 acts as 255; a missing object is
// skipped.
void fade(ofxInteractiveObject* o, float alpha) {
  if (o != nullptr) o->setTargetColor(ofColor(255, ofClamp(alpha, 0, 255)), true);
}

// Both flights of a cover use this: cover_appear_ goes from startPos to homePos, cover_hide_ from
// the home place back to startPos. At t = 0.25 a cover flying from y -220 to 70 stands at -147.5.
ofVec3f lerpFlat(const ofVec3f& from, const ofVec3f& to, float t) {
  return ofVec3f(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0);
}

}  // namespace

// The listeners subscribe to events inside player_, so player_ must stay declared before them in
// the class: members are built in that order and destroyed in reverse.
AmusingShapesCore::AmusingShapesCore()
    : updateListener_(player_.updateEvent.newListener(this, &AmusingShapesCore::onAnimationUpdate)),
      endListener_(player_.endEvent.newListener(this, &AmusingShapesCore::onAnimationEnd)) {}

AmusingShapesCore::~AmusingShapesCore() = default;

void AmusingShapesCore::loadContent(const std::string& animationsPath, const std::string& offsetsPath) {
  // Only the names in kSequences are read, so a new sequence needs an entry there as well as in
  // the file.
  for (const char* name : kSequences) player_.getTemplate(name).loadFromXml(animationsPath, name);
  coverOffsets_ = readCoverOffsets(offsetsPath);
}

void AmusingShapesCore::begin(ofxInteractive& scene) {
  // The pointer is kept for later frames, so the scene must outlive its use here. loadContent
  // comes first, as runs started before it would copy empty templates.
  scene_ = &scene;
  showMenu();
}

ofxInteractiveLayer* AmusingShapesCore::layer(const std::string& name) const {
  return scene_ != nullptr ? scene_->getLayer(name) : nullptr;
}

ofxInteractiveObject* AmusingShapesCore::object(const std::string& layerName, const std::string& objectName) const {
  return scene_ != nullptr ? scene_->getObject(layerName, objectName) : nullptr;
}

void AmusingShapesCore::apply(ShapesEvent event) {
  // An event the table does not list for the current phase is logged and leaves the phase as it
  // was.
  const std::optional<ShapesPhase> next = shapesPhases().find(phase_, event);
  if (!next) {
    ofLogWarning("AmusingShapes") << "no move from " << shapesPhases().name(phase_);
    return;
  }
  // Remembers the phase the way back began in, before phase_ is overwritten; playPhase goes by it.
  // A second GoBack while already Returning does not replace it.
  if (*next == ShapesPhase::Returning && phase_ != ShapesPhase::Returning) returnedFrom_ = phase_;
  phase_ = *next;
}

void AmusingShapesCore::playSound(const std::string& name) {
  if (ofxInteractiveObject* sound = object("sounds", name)) {
    sound->play();
    // Recorded only when the object was found, so the list holds sounds really started.
    soundsPlayed_.push_back(name);
  }
}

// ---- frame --------------------------------------------------------------------

void AmusingShapesCore::update() {
  if (scene_ == nullptr) return;
  // Both flags describe this update alone, so they are cleared before anything can set them.
  changed_ = false;
  blinked_ = false;
  updateAnimations();
  // On the way back only the animations go on; cover arrival, the win check, dragging and blinking
  // stop until resetToMenu has run.
  if (phase_ == ShapesPhase::Returning) return;
  updateCoverAppearance();
  updateWin();
  for (CoverItem& cover : covers_) {
    // Dragging is noticed by comparing positions around updateDrag, so a cover held still does not
    // count as a change.
    const ofVec3f before = cover.object != nullptr ? cover.object->getPosition() : ofVec3f();
    cover.updateDrag();
    if (cover.object != nullptr && cover.object->getPosition() != before) changed_ = true;
  }
  for (std::vector<CoverItem>* list : {&placedCovers_, &covers_}) {
    // updateBlink stands first in the expression: the other way round, one blinking cover would
    // keep the rest from being updated.
    for (CoverItem& cover : *list) blinked_ = cover.updateBlink() || blinked_;
  }
  // The menu becomes ready for presses once no record with "menu_" in its name is left running.
  if (phase_ == ShapesPhase::MenuShowing && !isAnimationRunning("menu_", true)) apply(ShapesEvent::MenuStill);
}

bool AmusingShapesCore::moving() const { return busy() || blinked_; }

bool AmusingShapesCore::busy() const { return changed_ || !animations().empty() || winShown() || knob_.held(); }

bool AmusingShapesCore::coverHeld() const {
  for (const CoverItem& cover : covers_) {
    if (cover.held()) return true;
  }
  return false;
}

bool AmusingShapesCore::coversAtRest() const {
  for (const std::vector<CoverItem>* list : {&placedCovers_, &covers_}) {
    for (const CoverItem& cover : *list) {
      if (cover.object != nullptr && cover.object->changedSinceDrawn()) return false;
    }
  }
  return true;
}

// ---- running animations ---------------------------------------------------------

bool AmusingShapesCore::isAnimationRunning(const std::string& name, bool containsName) const {
  return player_.isPlaying(name, containsName);
}

// A sequence the file lacks stays an empty template: its runs end at their
// first update.
void AmusingShapesCore::startAnimation(const std::string& name, const std::string& sequence,
                                       ofxInteractiveObject* target) {
  player_.add(name, player_.getTemplate(sequence), target);
}

void AmusingShapesCore::onAnimationUpdate(Animation& running) {
  const float v = running.seq.getValue();
  const std::string& name = running.name;
  // Not part of the chain below: whatever its full name, a record with "_scale" in it scales its
  // target evenly on the three axes.
  if (ofIsStringInString(name, "_scale") && running.target != nullptr) running.target->setTargetScale(v, v, v, true);
  std::string rest;
  if (name == "menu_background_hide") {
    fade(object("menu", "background"), v);
    fade(object("menu", "level"), v);
  } else if (name == "show_background") {
    fade(object("background", "background"), v);
    fade(object("background", "conveyor"), v);
  } else if (name == "conveyor_move") {
    if (running.target != nullptr) {
      // Only x follows the sequence; the belt keeps the height of its base position.
      ofVec3f p = running.target->getBasePosition();
      p.x = v;
      running.target->setTargetPosition(p, true);
    }
    shiftObjects(v);
  } else if (name == "box_move") {
    shiftObjects(v);
  } else if (startsWith(name, "cover_appear_", rest)) {
    const long i = indexAfter(rest);
    // The index is a place in covers_, fixed when the flight started. The order must not change
    // while covers fly, and it does not: presses, which reorder the list, are refused during
    // CoversIn.
    if (i >= 0 && i < static_cast<long>(covers_.size())) {
      CoverItem& cover = covers_[static_cast<std::size_t>(i)];
      if (cover.object != nullptr) cover.object->setTargetPosition(lerpFlat(cover.startPos, cover.homePos, v), true);
    }
  } else if (startsWith(name, "cover_hide_", rest)) {
    const long i = indexAfter(rest);
    if (i >= 0 && i < static_cast<long>(leavingCovers_.size())) {
      ConveyorObject& leaving = leavingCovers_[static_cast<std::size_t>(i)];
      leaving.currentPos = lerpFlat(leaving.basePos, leaving.startPos, v);
      if (leaving.object != nullptr) leaving.object->setTargetPosition(leaving.currentPos, true);
    }
  } else if (name == "show_menu_background") {
    fade(running.target, v);
  }
}

void AmusingShapesCore::onAnimationEnd(Animation& ended) {
  const std::string& name = ended.name;
  if (name == "menu_sound_scale" && !soundEnabled_) {
    // The mark for switched-off sound waits until the sound button itself has finished scaling.
    if (ofxInteractiveObject* mark = object("menu", "sound_off")) mark->setTargetScale(1, 1, 1);
  } else if (name == "sound_show_button_click") {
    if (ended.target != nullptr) {
      ended.target->play();
      soundsPlayed_.push_back(ended.target->getName());
    }
  } else if (ofIsStringInString(name, "_menu_button_scale")) {
    // A menu button acts when its click animation ends, not at the moment of the release.
    if (ended.target != nullptr) onMenuButtonEnd(*ended.target);
  } else if (name == "menu_logo_hide_scale") {
    startPlay();
    apply(ShapesEvent::MenuGone);
  } else if (name == "show_background") {
    // Content too short for any level: straight back to the menu.
    if (levels_.empty()) {
      returnToMenu();
      return;
    }
    buildLevel();
    startConveyor();
  } else if (name == "conveyor_move") {
    if (ofxInteractiveObject* belt = object("background", "conveyor")) {
      // The belt returns to its base for the next run; its second copy is no longer drawn from
      // here on, since the conveyor_move record is gone.
      belt->setTargetPosition(belt->getBasePosition(), true);
    }
    scheduleCoverAppearance();
    // The covers placed in the previous level have ridden out and are dropped from drawing.
    placedCovers_.clear();
  } else if (name == "box_move") {
    // The place reached becomes the base: dropCovers works out a cover's resting place from the
    // box's base position, which until now lay off the right of the frame.
    for (ofxInteractiveObject* box : boxes_) box->setBasePosition(box->getPosition());
  } else if (name == "win_hide_scale") {
    // The level being played stays in levels_ until nextLevel removes it, so a size of 1 here
    // means the last level was just won.
    if (levels_.size() < 2) {
      returnToMenu();
    } else {
      nextLevel();
    }
  } else if (name == "show_menu_background") {
    resetToMenu();
  }
}

// ---- input ----------------------------------------------------------------------

bool AmusingShapesCore::coversInPlay() const { return inputEnabled() && !winShown(); }

void AmusingShapesCore::touchDown(float x, float y, int id) {
  if (phase_ == ShapesPhase::Loading) return;
  updateModeKnob(x, y, id, false);
  if (coversInPlay()) pressCovers(x, y, id);
}

void AmusingShapesCore::touchMove(float x, float y, int id) {
  if (phase_ == ShapesPhase::Loading) return;
  updateModeKnob(x, y, id, false);
  if (coversInPlay()) dragCovers(x, y, id);
}

void AmusingShapesCore::touchUp(float x, float y, int id, const ofVec2f& pressedAt) {
  if (phase_ == ShapesPhase::Loading) return;
  updateModeKnob(x, y, id, true);
  if (state() == ShapesState::Menu) {
    // While the menu is still coming up, a release does nothing.
    if (menuReady()) pressMenuButton(pressedAt, x, y);
  } else if (coversInPlay()) {
    dropCovers(x, y, id);
  }
}

void AmusingShapesCore::letGo(int id) {
  knob_.letGo(object("menu", "level"), id);
  for (CoverItem& cover : covers_) {
    // The id goes from both records of touches, so nothing of the touch is left for a later drag
    // step.
    cover.touches.erase(id);
    cover.previousTouches.erase(id);
  }
}

bool AmusingShapesCore::handlesExit() {
  if (state() != ShapesState::Play) return false;
  returnToMenu();
  return true;
}

// ---- drawing --------------------------------------------------------------------

void AmusingShapesCore::drawCovers() const {
  // Placed covers lie below those in play, and the last of covers_ is on top, which matches the
  // back-to-front search in pressCovers.
  for (const CoverItem& cover : placedCovers_) cover.draw();
  for (const CoverItem& cover : covers_) cover.draw();
}

void AmusingShapesCore::drawConveyorCopy() const {
  if (!isAnimationRunning("conveyor_move", false)) return;
  ofxInteractiveObject* belt = scene_ != nullptr ? scene_->findObject("background", "conveyor") : nullptr;
  if (belt == nullptr) return;
  const ofVec3f p = belt->getPosition();
  // One frame width to the right: with the belt at x -500 the copy starts at 1420 and follows it
  // through the frame.
  belt->drawAt(static_cast<int>(p.x + 1920), static_cast<int>(p.y));
}

void AmusingShapesCore::drawLeavingObjects() const {
  if (!isAnimationRunning("conveyor_move", false)) return;
  ofEnableAlphaBlending();
  for (const ConveyorObject& box : leavingBoxes_) {
    // Drawn at the stored position, not the object's own, because the next level may use the same
    // box object and have moved it already.
    if (box.object != nullptr) box.object->drawAt(static_cast<int>(box.currentPos.x), static_cast<int>(box.currentPos.y));
  }
  for (const CoverItem& cover : placedCovers_) {
    if (cover.object != nullptr) cover.object->drawAt(static_cast<int>(cover.homePos.x), static_cast<int>(cover.homePos.y));
  }
  for (const ConveyorObject& cover : leavingCovers_) {
    if (cover.object != nullptr) {
      cover.object->drawAt(static_cast<int>(cover.currentPos.x), static_cast<int>(cover.currentPos.y));
    }
  }
}

}  // namespace shapes::amusing_shapes
