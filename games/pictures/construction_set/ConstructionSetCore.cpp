/*
 * Runs the game's frame loop and turns named animation runs into game state. Each update()
 * advances the player, whose events call onAnimationUpdate() and onAnimationEnd(); these match on
 * the run's name, so the names given to startAnimation() decide what a run drives and what follows
 * it. After that come the shapes, the barrel and the ring, and last a comparison with the previous
 * frame that tells moving() whether anything changed. Scene layers and objects are looked up by
 * name at each use and may be null.
 */
#include "games/pictures/construction_set/ConstructionSetCore.h"

#include <algorithm>

#include "ofLog.h"
#include "ofMath.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

namespace {

// The templates of the animation file, in the order they are read. Each run
// copies one under a running name; the three inertia curves play in place.
const char* const kTemplates[] = {
    "clickButton",        "showShapeRingScale",      "showShapeRingRotate",     "hideShapeRingScale",
    "hideShapeRingRotate", "showBarrel",             "soundShowShapeRingDelay", "soundHideShapeRingDelay",
    "showLogo",           "showSound",               "showPlay",                "showExit",
    "showLevel",          "hideMenuBackground",      "hideLogo",                "hideSound",
    "hidePlay",           "hideExit",                "soundShowSound",          "soundShowPlay",
    "soundShowExit",      "soundShowLevel",          "barrelRotateInertia",     "shapeRingRotateInertia",
    "barrelMoveInertia",
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

ConstructionSetCore::ConstructionSetCore() {
  // Both listeners are declared after player_, so they are destroyed first and unsubscribe while
  // its events still exist.
  updateListener_ = player_.updateEvent.newListener(this, &ConstructionSetCore::onAnimationUpdate);
  endListener_ = player_.endEvent.newListener(this, &ConstructionSetCore::onAnimationEnd);
}
ConstructionSetCore::~ConstructionSetCore() = default;

void ConstructionSetCore::loadTemplates(const std::string& animationsPath) {
  for (const char* name : kTemplates) templates_[name].loadFromXml(animationsPath, name);
  // These copies are advanced by updateBarrel() and updateRing() and not by player_, which is why
  // moving() asks about them separately.
  barrelTurnInertia_ = templates_["barrelRotateInertia"];
  ringTurnInertia_ = templates_["shapeRingRotateInertia"];
  barrelMoveInertia_ = templates_["barrelMoveInertia"];
}

void ConstructionSetCore::begin(ofxInteractive& scene) {
  // Must come first: layer() returns null until scene_ is set, and the palette would get no ring.
  scene_ = &scene;
  palette_.init(layer("shape_ring"));
  showMenu();
}

ofxInteractiveLayer* ConstructionSetCore::layer(const std::string& name) const {
  return scene_ ? scene_->getLayer(name) : nullptr;
}

ofxInteractiveObject* ConstructionSetCore::object(const std::string& layerName, const std::string& objectName) const {
  return scene_ ? scene_->getObject(layerName, objectName) : nullptr;
}

ofxInteractiveLayer* ConstructionSetCore::pictureLayer() const { return layer("pictures_" + level()); }

// Only the current level's picture layer counts, so the answer changes with the level slider.
bool ConstructionSetCore::drawnWithBarrel(const std::string& layerName) const {
  return layerName == "barrel" || layerName == "pictures_" + level();
}

void ConstructionSetCore::setPhase(GamePhase next) {
  // A refused change leaves phase_ as it was and is only logged; the caller is not told.
  if (!gamePhases().allows(phase_, next)) {
    ofLogWarning("ConstructionSet") << "refused to go from " << gamePhases().name(phase_) << " to "
                                    << gamePhases().name(next);
    return;
  }
  phase_ = next;
}

void ConstructionSetCore::playSound(const std::string& name) {
  // The name is recorded only when the scene has the sound, so soundsPlayed_ lists no missing
  // ones.
  if (ofxInteractiveObject* sound = object("sounds", name)) {
    sound->play();
    soundsPlayed_.push_back(name);
  }
}

// ---- frame --------------------------------------------------------------------

void ConstructionSetCore::update() {
  if (scene_ == nullptr) return;
  player_.update();
  updateShapes();
  // Checked after the player's update, so the menu can become active in the same frame its last
  // "menu_" run ends.
  if (!menuActive_ && phase_ == GamePhase::Menu && !isAnimationRunning("menu_", true)) menuActive_ = true;
  updateBarrel();
  updateRing();
  // Taken after every step that can move or scale something; an earlier look would report this
  // frame's motion one frame late.
  const Look now = look();
  changed_ = shapeChanged_ || !(now == lastLook_);
  lastLook_ = now;
}

void ConstructionSetCore::updateShapes() {
  shapeChanged_ = false;
  for (std::size_t i = 0; i < shapes_.size();) {
    // update() stands left of the ||, so it runs for each shape even when an earlier one has
    // already changed.
    shapeChanged_ = shapes_[i]->update() || shapeChanged_;
    if (!shapes_[i]->onScreen()) {
      // Erasing destroys the shape and moves the next one into slot i, so i is not advanced.
      shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  // Stable, so shapes that compare equal keep their order and do not swap places on screen from
  // frame to frame.
  std::stable_sort(shapes_.begin(), shapes_.end(),
                   [](const std::unique_ptr<PlacedShape>& a, const std::unique_ptr<PlacedShape>& b) {
                     return largerScaleFirst(*a, *b);
                   });
}

bool ConstructionSetCore::moving() const {
  return changed_ || !player_.getAnimations().empty() || barrelMoveInertia_.isPlaying || barrelTurnInertia_.isPlaying ||
         ringTurnInertia_.isPlaying;
}

bool ConstructionSetCore::busy() const {
  if (moving()) return true;
  // The previous touches count too: when the fingers have just left, they stay filled until the
  // next update, which starts the inertia curve from them.
  if (!barrelTouches_.empty() || !barrelTouchesPrev_.empty() || !ringTouches_.empty() || !ringTouchesPrev_.empty()) {
    return true;
  }
  return std::any_of(shapes_.begin(), shapes_.end(), [](const auto& s) { return s->changing(); });
}

// ---- running animations -----------------------------------------------------------

bool ConstructionSetCore::isAnimationRunning(const std::string& name, bool containsName) const {
  return player_.isPlaying(name, containsName);
}

void ConstructionSetCore::startAnimation(const std::string& name, const std::string& templateName,
                                         ofxInteractiveObject* target) {
  // A template name that was never loaded makes an empty entry in the map here, not an error.
  player_.add(name, templates_[templateName], target);
}

// What each run drives, by its name, on every frame it plays.
void ConstructionSetCore::onAnimationUpdate(Animation& running) {
  const float v = running.seq.getValue();
  const std::string& name = running.name;
  // The tests are not exclusive: a run named "shape_ring_scale" sets ringScale_ and, if it has a
  // target, scales that as well. "shape_ring_select_scale" matches only the first test.
  if (contains(name, "_scale") && running.target != nullptr) running.target->setTargetScale(v, v, v, true);
  if (contains(name, "shape_ring_scale")) ringScale_ = v;
  if (contains(name, "shape_ring_rotate")) {
    if (ofxInteractiveLayer* ring = layer("shape_ring")) {
      const ofVec3f r = ring->getRotation();
      // The curve's value is added to ringAngle_ without being stored in it. With ringAngle_ 30
      // and v 90 the ring stands at 120; updateRing() reads the 90 back as its offset and keeps it
      // while touches turn the ring.
      ring->setRotation(ring->getPivot(), ofVec3f(r.x, r.y, ringAngle_ + v), true);
    }
  }
  if (name == "show_barrel") barrelScale_ = v;
  if (name == "menu_background_hide") {
    for (const char* faded : {"background", "level"}) {
      if (ofxInteractiveObject* o = object("menu", faded)) o->jumpAlpha(v);
    }
  }
}

// A run's end may start more runs (the ring toggle, hideMenu): the player
// updates them in the same frame.
void ConstructionSetCore::onAnimationEnd(Animation& ended) {
  const std::string& name = ended.name;
  if (name == "right_button_scale") changePicture(false);
  if (name == "left_button_scale") changePicture(true);
  if (name == "shape_ring_select_scale") toggleRing();
  if ((name == "shape_ring_sound_show" || name == "shape_ring_sound_hide" || name == "sound_show_button_click") &&
      ended.target != nullptr) {
    // The sound starts when its run ends, so the run's length is the delay. It bypasses
    // playSound(), hence the separate entry in soundsPlayed_.
    ended.target->play();
    soundsPlayed_.push_back(ended.target->getName());
  }
  if (contains(name, "palette_") && ended.target != nullptr) palette_.cycle(*ended.target);
  if (contains(name, "_menu_button_scale") && ended.target != nullptr) onMenuButtonEnd(*ended.target);
  // The end of the logo's hide run is what starts play, so a renamed run would leave the game in
  // the menu.
  if (name == "menu_logo_hide_scale") {
    startGame();
    setPhase(GamePhase::Playing);
  }
}

void ConstructionSetCore::changePicture(bool next) {
  ofxInteractiveLayer* pictures = pictureLayer();
  if (pictures == nullptr) return;
  auto& objects = pictures->getObjects();
  const int count = static_cast<int>(objects.size());
  if (count == 0) return;
  // The index may not fit this layer if another level has fewer pictures; then nothing is hidden,
  // and the modulo below brings the index back into range.
  if (pictureIndex_ >= 0 && pictureIndex_ < count) objects[pictureIndex_]->setTargetColor(ofColor(255, 0), true);
  // Adding count before the modulo avoids a negative result: with 5 pictures, going back from 0
  // gives 4 % 5 = 4.
  pictureIndex_ = next ? (pictureIndex_ + 1) % count : (pictureIndex_ - 1 + count) % count;
  objects[pictureIndex_]->setTargetColor(ofColor(255, 255), true);
}

bool ConstructionSetCore::handlesExit() {
  // While loading there is no menu to return to: the application closes the game.
  if (phase_ != GamePhase::Playing) return false;
  // Reached only from play; every other phase has already returned false and left the exit to the
  // caller.
  backToMenu();
  return true;
}

}  // namespace pictures::construction_set
