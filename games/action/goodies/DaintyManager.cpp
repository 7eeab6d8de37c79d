/*
 * Runs the pills from creation through the fall and dragging to drawing. The physics body decides
 * a pill's x and y and the model follows it, while during the fall the sequences give height, size
 * and opacity. The lists z_, scale_ and alpha_ run parallel to pills_, so one index means the same
 * pill in all four. A new fall starts from updateFall once the first pill's height sequence is
 * stopped at time 0, which is why landing and parking both rewind the sequences.
 */
#include "games/action/goodies/DaintyManager.h"

#include <cmath>
#include <iostream>

#include "games/action/goodies/GoodiesAnimations.h"
#include "ofGraphics.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

namespace {

// Indexed by Dainty::colour, so the order must stay red, green, blue, yellow.
const char* const kModels[] = {"pill_red.DAE", "pill_green.DAE", "pill_blue.DAE", "pill_yellow.DAE"};
constexpr float kNormalization = 640;

// The sequence's time in the file's own time base.
int fileTime(const AnimationSeq& seq) { return static_cast<int>(seq.getElapsedMillis() * seq.getSpeed()); }

// Updates the sequence; one that ends in this update shows its last value.
void step(AnimationSeq& seq) {
  // The state before the update is needed to tell a run that ends now from one that was already
  // stopped.
  const bool wasPlaying = seq.isPlaying;
  seq.update();
  if (wasPlaying && !seq.isPlaying) seq.jumpToEnd();
}

// Stops a run and rewinds it: not playing, fall time 0.
void stopAndRewind(AnimationSeq& seq) {
  seq.pause();
  seq.restart();
}

void placeModel(Dainty& pill) {
  pill.model.setScale(Dainty::kBaseScale, Dainty::kBaseScale, Dainty::kBaseScale);
  // Keeps the model outside the frame until a fall places it.
  pill.model.setPosition(-100, -100, 0);
}

}  // namespace

DaintyManager::DaintyManager(int sets, ofVec3f centre, ofxBox2d& world, ofxInteractive* scene,
                             GoodiesSounds* sounds, const GoodiesSettings& settings)
    : world_(world), scene_(scene), sounds_(sounds), settings_(settings), centre_(centre) {
  // The first four pills load their models from disk and serve as templates for the further sets.
  for (int colour = 0; colour < 4; ++colour) {
    auto pill = std::make_unique<Dainty>();
    pill->colour = colour;
    pill->model.loadModel(std::string("goodies\\content\\") + kModels[colour], false);
    pill->model.setNormalizationFactor(kNormalization);
    pill->model.calculateDimensions();
    placeModel(*pill);
    pill->makeBody(world_);
    pills_.push_back(std::move(pill));
  }
  // Starts at 1 because the first set exists already; a count of 1 or less still leaves four
  // pills.
  for (int set = 1; set < sets; ++set) {
    for (int colour = 0; colour < 4; ++colour) {
      auto pill = std::make_unique<Dainty>();
      pill->colour = colour;
      // The first four pills stand in colour order, so the colour is also the template's index.
      pill->model = pills_[colour]->model;
      placeModel(*pill);
      pill->makeBody(world_);
      pills_.push_back(std::move(pill));
    }
  }
  zTemplate_ = goodiesSequence("daintyFallZ");
  scaleTemplate_ = goodiesSequence("daintyFallScale");
  alphaTemplate_ = goodiesSequence("daintyFallAlpha");
  // One copy per pill, so that the staggered falls run independently.
  z_.assign(pills_.size(), zTemplate_);
  scale_.assign(pills_.size(), scaleTemplate_);
  alpha_.assign(pills_.size(), alphaTemplate_);
}

void DaintyManager::createBodies() {
  for (auto& pill : pills_) {
    pill->physicsRadius = Dainty::kRadius;
    pill->makeBody(world_);
    pill->model.update();
  }
}

void DaintyManager::locate() {
  for (auto& pill : pills_) {
    const float a = ofRandom(0, 360);  // taken as radians: any angle scatters
    // An even spread of radii, not of area, makes the pills lie denser near the centre.
    const float r = ofRandom(0, kScatterRadius);
    const float dx = r * std::sin(a), dy = r * std::cos(a);
    pill->model.setPosition(centre_.x + dx, centre_.y + dy, centre_.z);
    pill->body.setPosition(centre_.x + dx, centre_.y + dy);
    pill->model.setRotation(0, 90, 1, 0, 0);
    pill->model.setRotation(1, pill->body.getRotation(), 0, 1, 0);
    // The push points outward and grows with distance: an offset of 400 gives a speed of 0.04.
    pill->body.setVelocity(dx * kScatterVelocity, dy * kScatterVelocity);
  }
  world_.update();
  // Synced after the world step, so the models take the places the bodies have after it.
  for (auto& pill : pills_) pill->syncModel();
  std::cout << "locateGoodies END" << std::endl;
}

void DaintyManager::playFall(std::size_t i) {
  z_[i].play();
  scale_[i].play();
  alpha_[i].play();
}

void DaintyManager::rewindFall(std::size_t i) {
  stopAndRewind(z_[i]);
  stopAndRewind(scale_[i]);
  stopAndRewind(alpha_[i]);
}

// One frame in order: start the fall if it is due, start pills whose turn has come, advance all
// pills, then either step the world or finish the landing.
void DaintyManager::updateFall(bool soundOn) {
  if (state_ == DaintySetState::Landed || pills_.empty()) return;
  // Time 0 and not playing marks a fall that has not begun. A fall under way fails this test, so
  // the pills are scattered once.
  if (fileTime(z_[0]) == 0 && !z_[0].isPlaying) {
    locate();
    playFall(0);
    for (auto& pill : pills_) pill->state = DaintyState::Falling;
    state_ = DaintySetState::Falling;
  }
  for (std::size_t i = 0; i + 1 < pills_.size(); ++i) {
    // Pill i starts its neighbour, so with eight pills the last waits for more than 7 x 170 = 1190
    // milliseconds. A finished pill stands at its end time, and the limit of 100 keeps it from
    // starting again.
    if (fileTime(z_[i]) > kStaggerMs && !z_[i + 1].isPlaying && fileTime(z_[i + 1]) < 100) playFall(i + 1);
  }
  bool anyFalling = false;
  for (std::size_t i = 0; i < pills_.size(); ++i) {
    Dainty& pill = *pills_[i];
    step(z_[i]);
    step(scale_[i]);
    step(alpha_[i]);
    const ofVec2f p = pill.body.getPosition();
    pill.model.setPosition(p.x, p.y, z_[i].getValue());
    const float s = scale_[i].getValue() * Dainty::kBaseScale;
    pill.model.setScale(s, s, s);
    // The body grows with the picture: a size factor of 0.5 gives a model scale of 0.1 and a
    // radius of 32.5, and a factor of 1 gives the full 65.
    pill.body.setRadius(Dainty::kBaseRadius * s);
    pill.opacity = alpha_[i].getValue();
    // The flag limits the sound to one per pill and fall. It stays unset while the sound is off.
    if (soundOn && fileTime(z_[i]) > settings_.appearSoundDelay && !pill.landingSoundPlayed) {
      if (sounds_ != nullptr) {
        sounds_->setVolumeFactor("daintyFall_1", 0.6f);
        sounds_->play("daintyFall_1");
      }
      pill.landingSoundPlayed = true;
    }
    anyFalling = anyFalling || z_[i].isPlaying;
  }
  if (anyFalling) {
    world_.update();
    return;
  }
  for (std::size_t i = 0; i < pills_.size(); ++i) {
    pills_[i]->state = DaintyState::OnTable;
    // Back to time 0, so that a later fall can start once the set is no longer Landed.
    z_[i].restart();
    scale_[i].restart();
    alpha_[i].restart();
    pills_[i]->landingSoundPlayed = false;
  }
  state_ = DaintySetState::Landed;
  world_.update();
}

ofVec2f DaintyManager::touchPosition(int touchId, ofVec2f fallback) const {
  if (touches_ == nullptr) return fallback;
  for (const GoodiesTouch& t : *touches_) {
    if (t.id == touchId) return ofVec2f(t.x, t.y);
  }
  return fallback;
}

void DaintyManager::take(int touchId, ofVec2f p) {
  for (auto& pill : pills_) {
    // A pill this touch already holds keeps its last finger position. One held by another touch
    // passes to the new one.
    if (pill->holder == touchId) continue;
    if (pill->modelPoint().distance(p) < Dainty::kRadius) {
      pill->holder = touchId;
      pill->holderPosition = p;
    }
  }
}

void DaintyManager::release(int touchId) {
  for (auto& pill : pills_) {
    if (pill->holder == touchId) pill->holder = -1;
  }
}

void DaintyManager::updateDrag() {
  // An empty set does not count as eaten.
  bool allEaten = !pills_.empty();
  for (auto& pill : pills_) {
    if (pill->holder != -1) {
      // If the finger is missing from the touches, the body's own position stands in for it.
      const ofVec2f q = touchPosition(pill->holder, pill->body.getPosition());
      pill->holderMovement = q - pill->holderPosition;
      // The finger's movement since the last frame becomes speed: 10 pixels give 20. The body is
      // pushed, not placed, so it can still collide with others.
      pill->body.setVelocity(pill->holderMovement * 2.0f);
      pill->holderPosition = q;
    }
    pill->syncModel();
    pill->model.setRotation(1, pill->body.getRotation(), 0, 1, 0);
    allEaten = allEaten && pill->state == DaintyState::Eaten;
  }
  if (allEaten) state_ = DaintySetState::AllEaten;
}

void DaintyManager::hideAll() {
  for (std::size_t i = 0; i < pills_.size(); ++i) {
    Dainty& pill = *pills_[i];
    pill.body.setPosition(-1000, -1000);
    pill.body.setVelocity(0, 0);
    pill.syncModel();
    pill.state = DaintyState::Eaten;
    pill.holder = -1;
    pill.landingSoundPlayed = false;
    // Without the rewind a fall broken off halfway would resume, and updateFall would not scatter
    // the pills anew.
    rewindFall(i);
  }
}

int DaintyManager::fallTime(std::size_t i) const { return i < z_.size() ? fileTime(z_[i]) : 0; }

bool DaintyManager::falling(std::size_t i) const { return i < z_.size() && z_[i].isPlaying; }

const AnimationSeq& DaintyManager::fallSequence(std::size_t i, int which) const {
  // An index out of range throws here, unlike in fallTime and falling. Values of which other than
  // 0 and 1 give alpha.
  return which == 0 ? z_.at(i) : which == 1 ? scale_.at(i) : alpha_.at(i);
}

ofVec3f DaintyManager::shownPlace(const Dainty& pill) {
  const ofVec3f p = pill.model.getPosition();
  return ofVec3f(std::round(p.x), std::round(p.y), p.z);
}

ofVec2f DaintyManager::shadowCorner(const ofVec3f& place) {
  const float x = place.x - 96, y = place.y - 96;
  // The shadow is pushed away from (960, 540) by a fortieth of its corner's distance. A place of
  // (1456, 636) gives the corner (1360, 540), which moves to (1370, 540).
  return ofVec2f(x - (960 - x) / 40, y - (540 - y) / 40);
}

void DaintyManager::drawShadows(bool withOpacity) {
  ofxInteractiveObject* shadow = scene_ != nullptr ? scene_->getObject("shadow", "daintyShadow") : nullptr;
  if (shadow == nullptr) return;
  for (auto& pill : pills_) {
    if (pill->state == DaintyState::Eaten) continue;
    ofPushStyle();
    if (withOpacity) shadow->setTargetColor(ofColor(255, 255, 255, pill->opacity * 255), true);
    // Dividing by the base scale leaves the fall's size factor, so a model at 0.1 has a shadow at
    // half size.
    const ofVec3f s = pill->model.getScale() / Dainty::kBaseScale;
    shadow->setTargetScale(s.x, s.y, s.z, true);
    const ofVec2f corner = shadowCorner(shownPlace(*pill));
    shadow->setTargetPosition(ofVec3f(corner.x, corner.y, 0), true);
    shadow->draw();
    ofPopStyle();
  }
}

void DaintyManager::drawModels(bool withOpacity) {
  for (auto& pill : pills_) {
    if (pill->state == DaintyState::Eaten) continue;
    ofPushStyle();
    if (withOpacity) ofSetColor(255, 255, 255, static_cast<int>(pill->opacity * 255));
    // Placed at the shown place itself, not moved there from the model's
    // own: the same shown place then gives the same pixels.
    const ofVec3f at = pill->model.getPosition(), shown = shownPlace(*pill);
    pill->model.setPosition(shown.x, shown.y, shown.z);
    pill->model.update();
    pill->model.drawFaces();
    // The exact place is put back because take measures its distance from the model, and rounding
    // is meant for the picture alone.
    pill->model.setPosition(at.x, at.y, at.z);
    pill->model.update();
    ofPopStyle();
  }
}

}  // namespace action::goodies
