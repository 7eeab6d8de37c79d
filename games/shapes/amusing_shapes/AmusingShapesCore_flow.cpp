// One level of the amusing shapes game on the conveyor: the boxes ride in
// from one screen width to the right, the covers fly in above and below
// them, the win screen follows when enough covers are placed, and then the
// next level rides in while the old boxes and covers ride out, or the game
// goes back to its menu. Coordinates are the 1920 x 1080 frame's.

#include "games/shapes/amusing_shapes/RowLayout.h"
#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include <algorithm>

#include "ofAppRunner.h"
#include "ofLog.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

namespace {

// Covers the range from up to but not including to. Each object must exist, which buildLevel
// ensures by skipping names it cannot find.
std::vector<float> widthsOf(const std::vector<CoverItem>& covers, std::size_t from, std::size_t to) {
  std::vector<float> widths;
  for (std::size_t i = from; i < to; ++i) widths.push_back(covers[i].object->getSize().x);
  return widths;
}

// The cover waits just above the frame and comes to rest with its centre at y 170. With a height
// of 200 it starts at y -220 and its home is at y 70.
void placeTop(CoverItem& cover, float x) {
  const float h = cover.object->getSize().y;
  cover.startPos.set(x, -20 - h, 0);
  cover.homePos.set(x, 170 - h / 2, 0);
  cover.object->setBasePosition(cover.startPos);
}

// The mirror of placeTop: it waits at y 1100, below the 1080 frame, and rests centred on y 910, so
// a height of 200 gives a home at y 810.
void placeBottom(CoverItem& cover, float x) {
  const float h = cover.object->getSize().y;
  cover.startPos.set(x, 1100, 0);
  cover.homePos.set(x, 910 - h / 2, 0);
  cover.object->setBasePosition(cover.startPos);
}

void setScale(ofxInteractiveObject* o, float s) {
  if (o != nullptr) o->setTargetScale(s, s, s, true);
}

}  // namespace

// Builds from the last entry of levels_, which stays there until the next level starts. Names the
// scene lacks are skipped. The old lists are cleared first, so whatever must ride out has to be
// copied before this call.
void AmusingShapesCore::buildLevel() {
  boxes_.clear();
  covers_.clear();
  if (levels_.empty()) return;
  const ShapesLevel& level = levels_.back();
  if (ofxInteractiveLayer* boxLayer = layer(boxLayerName())) {
    for (const std::string& name : level.boxNames) {
      if (ofxInteractiveObject* box = boxLayer->findObject(name)) boxes_.push_back(box);
    }
  }
  // Shuffled before the widths are gathered, because rowLefts answers in the order of the widths
  // it is given.
  ofShuffle(boxes_.begin(), boxes_.end());
  std::vector<float> widths;
  for (ofxInteractiveObject* box : boxes_) widths.push_back(box->getSize().x);
  const std::vector<float> lefts = rowLefts(widths);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const float h = boxes_[i]->getSize().y;
    // Each box is centred on y 540 and waits one frame width to the right of its place; a belt
    // shift of minus one width brings it to lefts[i].
    boxes_[i]->setBasePosition(ofVec3f(kFrameWidth + lefts[i], 540 - h / 2, 0));
  }
  eyesFile_.load(kEyesFile);
  ofxInteractiveLayer* coverLayer = layer("covers");
  ofxInteractiveLayer* eyesLayer = scene_->findLayer("eyes");
  if (coverLayer == nullptr) return;
  for (const std::string& name : level.itemNames) {
    ofxInteractiveObject* cover = coverLayer->findObject(name);
    if (cover == nullptr) continue;
    EyeOffsets offsets;
    const bool hasEyes = eyesFile_.find(name, offsets);
    // Eyes are optional: a cover without an entry in the eyes file gets neither an eye object nor
    // offsets.
    ofxInteractiveObject* eyes = hasEyes && eyesLayer != nullptr ? eyesLayer->findObject(name + "_eye") : nullptr;
    covers_.emplace_back(cover, eyes, hasEyes ? &offsets : nullptr);
    const auto offset = coverOffsets_.find(name);
    // Added to the box's base position when the cover is dropped into it.
    if (offset != coverOffsets_.end()) covers_.back().boxOffset = offset->second;
  }
  if (gameMode() == "items") {
    placeCoversForItems();
  } else {
    placeCoversInRows();
  }
}

void AmusingShapesCore::placeCoversInRows() {
  ofShuffle(covers_.begin(), covers_.end());
  // An odd cover goes to the top row: 5 covers give (5 + 1) / 2 = 3 above and 2 below.
  const std::size_t top = (covers_.size() + 1) / 2;
  const std::vector<float> topLefts = rowLefts(widthsOf(covers_, 0, top));
  const std::vector<float> bottomLefts = rowLefts(widthsOf(covers_, top, covers_.size()));
  for (std::size_t i = 0; i < top; ++i) placeTop(covers_[i], topLefts[i]);
  for (std::size_t i = top; i < covers_.size(); ++i) placeBottom(covers_[i], bottomLefts[i - top]);
}

void AmusingShapesCore::placeCoversForItems() {
  // The first six items of the level go on top and the rest below; each group is shuffled on its
  // own, so no item changes rows. Ten covers give 6 and 4.
  const std::size_t top = std::min<std::size_t>(6, covers_.size());
  ofShuffle(covers_.begin(), covers_.begin() + static_cast<std::ptrdiff_t>(top));
  const std::vector<float> topLefts = itemsTopLefts(widthsOf(covers_, 0, top));
  for (std::size_t i = 0; i < top; ++i) placeTop(covers_[i], topLefts[i]);
  ofShuffle(covers_.begin() + static_cast<std::ptrdiff_t>(top), covers_.end());
  const std::vector<float> bottomLefts =
      itemsBottomLefts(widthsOf(covers_, top, covers_.size()), static_cast<int>(covers_.size()));
  // Stops at the shorter of the two lists, so a layout with fewer places than covers is not read
  // past its end.
  for (std::size_t i = top; i < covers_.size() && i - top < bottomLefts.size(); ++i) {
    placeBottom(covers_[i], bottomLefts[i - top]);
  }
}

// Two records run side by side: the end of conveyor_move schedules the covers, the end of box_move
// fixes the boxes' new base. Nothing is shifted here yet, so the level's lists may still be
// rebuilt after this call.
void AmusingShapesCore::startConveyor() {
  playSound("conveyor");
  startAnimation("conveyor_move", "conveyorMove", object("background", "conveyor"));
  startAnimation("box_move", "boxMove", nullptr);
}

// dx is the whole distance from the base, not a step, so calls from both belt records do not add
// up. A box with its base at x 2120 and dx -1920 stands at 200.
void AmusingShapesCore::shiftObjects(float dx) {
  for (ofxInteractiveObject* box : boxes_) box->setTargetPosition(box->getBasePosition() + ofVec3f(dx, 0, 0), true);
  for (ConveyorObject& leaving : leavingBoxes_) {
    leaving.currentPos = leaving.basePos + ofVec3f(dx, 0, 0);
    // A box used by both levels already follows its new place, set in the first loop. Only its
    // currentPos follows the old one, for drawLeavingObjects.
    const bool comesBack = std::find(boxes_.begin(), boxes_.end(), leaving.object) != boxes_.end();
    if (!comesBack && leaving.object != nullptr) leaving.object->setTargetPosition(leaving.currentPos, true);
  }
  for (CoverItem& placed : placedCovers_) {
    // startPos keeps the place in the old box as the fixed origin; homePos is what moves and is
    // drawn.
    placed.homePos = placed.startPos + ofVec3f(dx, 0, 0);
    if (placed.object != nullptr) placed.object->setTargetPosition(placed.homePos, true);
  }
}

void AmusingShapesCore::scheduleCoverAppearance() {
  // Shuffles only the order of arrival: each cover already carries its own start and home. The
  // order must hold from here on, as the flights are named by index.
  ofShuffle(covers_.begin(), covers_.end());
  apply(ShapesEvent::BeltStopped);
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  for (std::size_t i = 0; i < covers_.size(); ++i) {
    // Covers set off 100 ms apart: scheduled at 5000, the first three are due at 5000, 5100 and
    // 5200.
    covers_[i].appearTime = now + 100 * static_cast<int64_t>(i);
    covers_[i].appearPending = true;
  }
}

void AmusingShapesCore::updateCoverAppearance() {
  if (phase_ != ShapesPhase::CoversIn) return;
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  bool pending = false;
  for (std::size_t i = 0; i < covers_.size(); ++i) {
    CoverItem& cover = covers_[i];
    if (!cover.appearPending) continue;
    // Set even in the update that starts the last cover, so the phase cannot end before that
    // flight has been checked for in a later update.
    pending = true;
    if (now > cover.appearTime) {
      cover.appearPending = false;
      startAnimation("cover_appear_" + std::to_string(i), "coverAppear", cover.object);
    }
  }
  if (!pending && !isAnimationRunning("cover_appear_", true)) {
    apply(ShapesEvent::CoversHome);
  }
}

void AmusingShapesCore::updateWin() {
  // Only covers that are not plain raise placedCount_, so the level is won when as many of them
  // are placed as there are boxes. This runs once in Placing to start the win screen, then each
  // frame in Won.
  if (!inputEnabled() || placedCount_ != static_cast<int>(boxes_.size())) return;
  ofxInteractiveObject* rays = object("win", "win_rays");
  ofxInteractiveObject* win = object("win", "win");
  if (phase_ == ShapesPhase::Placing) {
    apply(ShapesEvent::Won);
    playSound("win");
    startAnimation("win_rays_show_scale", "showWinScreenAnimation", rays);
    startAnimation("win_show_scale", "showWinScreenAnimation", win);
    for (CoverItem& cover : covers_) {
      // Covers left over are taken from the fingers and sent home, so nextLevel can fly them out
      // from homePos.
      cover.releaseAll();
      if (cover.object != nullptr) cover.object->setTargetPosition(cover.homePos);
    }
    ofLogNotice("AmusingShapes") << "level won";
    return;
  }
  if (rays != nullptr) {
    // Scaled by the frame rate to keep the speed even: 0.5 per frame at 60 frames a second, 1 at
    // 30, both 30 a second.
    const float step = 0.5f * 60.0f / ofGetFrameRate();
    rays->setTargetRotation(rays->getTargetRotation() + ofVec3f(0, 0, step), true);
  }
  // The win screen lasts as long as its sound; the end of win_hide_scale then leads to the next
  // level or the menu.
  if (scene::soundFinished(object("sounds", "win"))) {
    startAnimation("win_rays_hide_scale", "hideWinScreenAnimation", rays);
    startAnimation("win_hide_scale", "hideWinScreenAnimation", win);
    apply(ShapesEvent::WinHides);
    placedCount_ = 0;
  }
}

// Called with at least two levels left, so one remains after the pop. The pop and the copies into
// the leaving lists must come before buildLevel, which reads the last level, clears boxes_ and
// covers_ and gives the boxes new bases. placedCovers_ stays filled, as those covers ride out with
// their boxes.
void AmusingShapesCore::nextLevel() {
  startConveyor();
  levels_.pop_back();
  leavingBoxes_.clear();
  for (ofxInteractiveObject* box : boxes_) {
    const ofVec3f at = box->getPosition();
    leavingBoxes_.push_back(ConveyorObject{box, at, at, at});
  }
  leavingCovers_.clear();
  for (const CoverItem& cover : covers_) {
    // The home place serves as the base and the old start as the goal, so the same "coverAppear"
    // sequence flies the cover back out.
    leavingCovers_.push_back(ConveyorObject{cover.object, cover.homePos, cover.homePos, cover.startPos});
  }
  for (std::size_t i = 0; i < leavingCovers_.size(); ++i) {
    startAnimation("cover_hide_" + std::to_string(i), "coverAppear", leavingCovers_[i].object);
  }
  buildLevel();
}

void AmusingShapesCore::returnToMenu() {
  // Running records are dropped first, so none of their end actions can carry play on, and before
  // the fade below is added, which would otherwise be lost too.
  player_.getAnimations().clear();
  apply(ShapesEvent::GoBack);
  if (ofxInteractiveObject* knob = object("menu", "level")) {
    // The knob was faded out along with the menu background, so its alpha is restored here while
    // scale 0 keeps it out of sight.
    knob->setTargetColor(ofColor(255, 255), true);
    knob->setTargetScale(0, 0, 0, true);
  }
  startAnimation("show_menu_background", "showBackground", object("menu", "background"));
}

// Runs when the menu background's fade has ended. The positions are put back before the lists are
// cleared, since the loops read them.
void AmusingShapesCore::resetToMenu() {
  for (CoverItem& cover : covers_) {
    if (cover.object != nullptr) cover.object->setTargetPosition(cover.startPos, true);
  }
  for (CoverItem& placed : placedCovers_) {
    // The base position is still the off-screen start given by placeTop or placeBottom, as
    // dropping a cover does not change it.
    if (placed.object != nullptr) placed.object->setTargetPosition(placed.object->getBasePosition(), true);
  }
  // The whole layer of the mode is parked right of the frame, not just this level's boxes. The
  // layer's name comes from the current mode, so this must happen before the menu lets the mode
  // change.
  if (ofxInteractiveLayer* boxLayer = layer(boxLayerName())) {
    const ofVec3f parked(kParkedX, 0, 0);
    for (ofxInteractiveObject* box : boxLayer->getObjects()) {
      box->setBasePosition(parked);
      box->setTargetPosition(parked, true);
    }
  }
  levels_.clear();
  covers_.clear();
  placedCovers_.clear();
  boxes_.clear();
  leavingCovers_.clear();
  leavingBoxes_.clear();
  placedCount_ = 0;
  if (ofxInteractiveObject* belt = object("background", "conveyor")) {
    // The belt and background go transparent, ready for show_background to fade them in at the
    // next start.
    belt->setTargetColor(ofColor(255, 0), true);
    belt->setTargetPosition(ofVec3f(0, belt->getBasePosition().y, 0), true);
  }
  if (ofxInteractiveObject* background = object("background", "background")) {
    background->setTargetColor(ofColor(255, 0), true);
  }
  setScale(object("win", "win"), 0);
  setScale(object("win", "win_rays"), 0);
  if (ofxInteractiveObject* music = object("sounds", "background")) music->stop();
  showMenu();
  ofSendMessage("hide_pause");
}

}  // namespace shapes::amusing_shapes
