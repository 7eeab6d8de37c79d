/*
 * Runs the spring game on a scene of its own: a voice introduces it, the child grows the flowers,
 * and closing sounds lead to the end. Each frame update() steps the scene, then the flowers, the
 * trail, the state and the duck, and nothing past the scene until that has loaded. The state
 * decides what input does: flowers and trail answer only in Playing. The backdrop's alpha is
 * shared state as well, as it marks when a round may be set up and how strongly the flowers are
 * drawn. changedParts() and onlyDuckSwims() tell a caller how little of the picture has changed.
 */
#include "games/action/seasons/SeasonGameSpring.h"

#include "effects/boids/BoidFlock.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "scene/SceneBounds.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {

const char* const kLayer = "layer_spring_background";
const char* const kAnimations = "SeasonsGame/springGame/anim.xml";
const char* const kMouse = "mouse";

}  // namespace

const scene::StateTable<SpringState, SpringEvent>& springStates() {
  using S = SpringState;
  using E = SpringEvent;
  // Rearm leads to Waiting from all three states, so a round can be started over at any point. The
  // table is built on the first call and lives on, which keeps the returned reference valid.
  static const scene::StateTable<S, E> table{
      {
          {S::Finished, E::Started, S::Waiting},
          {S::Waiting, E::VoiceEnded, S::Playing},
          {S::Playing, E::AllGrown, S::Finished},
          {S::Finished, E::Rearm, S::Waiting},
          {S::Waiting, E::Rearm, S::Waiting},
          {S::Playing, E::Rearm, S::Waiting},
      },
      {{S::Finished, "finished"}, {S::Waiting, "waiting"}, {S::Playing, "playing"}}};
  return table;
}

SeasonGameSpring::SeasonGameSpring(ofxInteractive& scene) : scene_(scene) {
  flowers_.resize(kFlowerCount);
  // The flowers are set up before placeFlowers() asks for their heap boxes.
  for (int i = 0; i < kFlowerCount; ++i) flowers_[i].setup(scene, i, kAnimations);
  placeFlowers();
  started_ = false;
  particles_ = std::make_unique<effects::ofxParticlesSystem>();
  particles_->setup("SeasonsGame/springGame/sunflowertrail.xml", scene.getNativeWidth(), scene.getNativeHeight());
  ducks_ = std::make_unique<effects::BoidFlock>();
  ducks_->setup("SeasonsGame/springGame/duckBoids.xml", 200, 200);
  // The duck follows this boid, so it starts at the top left corner of the flock's area.
  if (!ducks_->boids.empty()) ducks_->boids[0].location.set(0, 0);
  ofShowCursor();
  duckSway_.loadFromXml(kAnimations, "rotateFlower");
}

SeasonGameSpring::~SeasonGameSpring() = default;

ofxInteractiveObject* SeasonGameSpring::object(const char* name) const { return scene_.getObject(kLayer, name); }

void SeasonGameSpring::play(const char* name) const {
  if (ofxInteractiveObject* o = object(name)) o->play();
}

// Without a backdrop the answer is 0, and onlyDuckSwims() and changedParts() then both answer
// false.
int SeasonGameSpring::getBackgroundAlpha() const {
  ofxInteractiveObject* back = object("background");
  return back == nullptr ? 0 : back->getColor().a;
}

void SeasonGameSpring::stopBackgroundSound() {
  if (ofxInteractiveObject* o = object("background_sound")) o->stop();
}

// updateState() compares this with kFlowerCount, so a single flower at 0.9 or below holds back the
// end of the round.
int SeasonGameSpring::countGrownFlowers() const {
  int grown = 0;
  for (const SpringFlower& f : flowers_) grown += f.grown() > 0.9f ? 1 : 0;
  return grown;
}

// Each test rules out one other source of change: the fading backdrop, the duck's sway, the trail
// and the flowers.
bool SeasonGameSpring::onlyDuckSwims() const {
  if (springState_ != SpringState::Playing || getBackgroundAlpha() != 255 || duckSway_.isPlaying) return false;
  if (!particles_->drawsNothing()) return false;
  for (const SpringFlower& f : flowers_) {
    if (f.animating()) return false;
  }
  return true;
}

// True with no boxes means that nothing changed. False means that the change cannot be given as
// boxes; the list may then be partly filled and must not be used.
bool SeasonGameSpring::changedParts(std::vector<ofRectangle>& boxes) const {
  boxes.clear();
  ofxInteractiveObject* back = object("background");
  // While the backdrop fades or has itself changed, the whole picture differs, so single boxes
  // would not cover it.
  if (!scene_.isLoaded() || springState_ != SpringState::Playing || getBackgroundAlpha() != 255 ||
      (back != nullptr && back->changedSinceDrawn())) {
    return false;
  }
  const auto add = [&](const ofRectangle& box) {
    if (!scene::isEmptyBox(box)) boxes.push_back(box);
  };
  for (const SpringFlower& f : flowers_) {
    ofRectangle box;
    if (!f.changedBox(1, box)) return false;
    add(box);
  }
  // The duck is drawn over the picture as its object stands in the scene.
  ofxInteractiveObject* duck = object("duck");
  if (duck != nullptr && duck->changedSinceDrawn()) {
    // Both places are needed: the old one to bring back what the duck covered, the new one to show
    // it there.
    ofRectangle then, now;
    if (!duck->drawnBox(then) || !duck->boxNow(now)) return false;
    add(scene::growBox(then, 2));
    add(scene::growBox(now, 2));
  }
  std::vector<ofRectangle> trail;
  if (!particles_->changedAreas(trail)) return false;
  for (const ofRectangle& box : trail) add(box);
  return true;
}

bool SeasonGameSpring::inLake(float x, float y) { return lakeRect().inside(x, y); }

void SeasonGameSpring::placeFlowers() {
  constexpr int kTries = 40;
  // The comparisons are strict, so heaps that only share an edge count as apart, and a box without
  // width overlaps nothing.
  const auto overlap = [](const ofRectangle& a, const ofRectangle& b) {
    return a.width > 0 && b.width > 0 && a.x < b.getRight() && b.x < a.getRight() && a.y < b.getBottom() &&
           b.y < a.getBottom();
  };
  for (int i = 0; i < kFlowerCount; ++i) {
    // Each flower is tested only against those placed before it. If all 40 tries overlap, the last
    // place stays, so the loop ends even when there is no room.
    for (int tries = 0; tries < kTries; ++tries) {
      flowers_[i].place(i);
      const ofRectangle heap = flowers_[i].heapBox();
      bool apart = true;
      for (int j = 0; j < i && apart; ++j) apart = !overlap(heap, flowers_[j].heapBox());
      if (apart) break;
    }
  }
}

void SeasonGameSpring::update() {
  scene_.update();
  if (!scene_.isLoaded()) return;
  // Started waits for the loaded scene because the states act on its objects; the flag keeps it
  // from being applied again on the next frame.
  if (!started_) {
    started_ = true;
    apply(SpringEvent::Started);
  }
  // The flowers step before the state, so one that finishes growing now is counted in this same
  // frame.
  for (SpringFlower& f : flowers_) f.update();
  particles_->update();
  updateState();
  updateDuck();
}

void SeasonGameSpring::showDuck() {
  if (ofxInteractiveObject* duck = object("duck")) {
    // updateState() has set the duck to twice its size and transparent; these targets bring it to
    // its own size and full opacity.
    duck->setTargetScale(1, 1, 1);
    duck->setTargetColor(ofColor(255, 255, 255, 255));
  }
  play("lake_walk");
  play("duck_sound");
}

void SeasonGameSpring::updateState() {
  if (springState_ == SpringState::Waiting) {
    // A fully transparent backdrop marks a round that has not begun. The new target colour raises
    // the alpha, after which this set-up is passed over while the voice goes on.
    if (getBackgroundAlpha() == 0) {
      taskSoundStarted_ = false;
      voice3Started_ = false;
      placeFlowers();
      play("background_sound");
      play("voice1");
      if (ofxInteractiveObject* back = object("background")) back->setTargetColor(ofColor(255, 255, 255, 255));
      if (ofxInteractiveObject* duck = object("duck")) {
        duck->setTargetScale(2, 2, 1, true);
        duck->setTargetColor(ofColor(255, 255, 255, 0), true);
      }
    }
    if (scene::soundFinished(object("voice1"))) {
      apply(SpringEvent::VoiceEnded);
      play("voice2");
      showDuck();
    }
  }
  // The branches are separate tests, not a chain, so a state entered above runs its own branch in
  // the same frame. The two flags make each closing sound start once although this runs every
  // frame.
  if (springState_ == SpringState::Playing && countGrownFlowers() == kFlowerCount) {
    if (!taskSoundStarted_) {
      play("task_complete_sound");
      taskSoundStarted_ = true;
    }
    if (scene::soundFinished(object("task_complete_sound")) && !voice3Started_) {
      play("voice3");
      voice3Started_ = true;
    }
    // The round ends only after voice3 has been started here and has finished, so the order is
    // task sound, voice, end.
    if (scene::soundFinished(object("voice3")) && voice3Started_) apply(SpringEvent::AllGrown);
  }
  if (springState_ == SpringState::Finished) {
    // Besides hiding the picture, this fade brings the alpha to 0, which the next Waiting needs to
    // set up its round.
    if (ofxInteractiveObject* back = object("background")) back->setTargetColor(ofColor(255, 255, 255, 0));
    if (ofxInteractiveObject* duck = object("duck")) duck->setTargetScale(0, 0, 0);
    // mouseReleased() does nothing outside Playing, so an emitter still held when the round ends
    // has to be removed here.
    particles_->stopEmitter(kMouse);
    particles_->removeEmitter(kMouse);
  }
}

// The duck swims where the first boid of its flock is (the flock's 200 x 200
// area centred in the frame), heading its way and swaying while touched.
void SeasonGameSpring::updateDuck() {
  // The flock rests while duck_sound2 plays, so a touched duck sways on the spot.
  if (springState_ == SpringState::Playing && scene::soundFinished(object("duck_sound2")))
    ducks_->update(nullptr, std::nullopt);
  duckSway_.update();
  ofxInteractiveObject* duck = object("duck");
  if (duck == nullptr || ducks_->boids.empty()) return;
  const ofVec2f size = duck->getSize();
  const effects::Boid& first = ducks_->boids[0];
  const float w = static_cast<float>(scene_.getNativeWidth() / 2), h = static_cast<float>(scene_.getNativeHeight() / 2);
  // In a 1024 x 768 frame a boid at (100, 100) and a duck of 80 x 60 give (472, 354), which puts
  // the duck's centre at (512, 384), the middle of the frame.
  const ofVec3f at(first.location.x + w - 100 - size.x / 2, first.location.y + h - 100 - size.y / 2, 0);
  duck->setTargetRotation(0, 0, first.getHeading() + duckSway_.getValue() + 90, true);
  duck->setTargetPosition(at);
  // Setting the position along with the target puts the duck there in this frame.
  duck->setPosition(at);
}

void SeasonGameSpring::draw() {
  ofSetColor(255);
  if (!scene_.isLoaded()) return;
  if (ofxInteractiveObject* back = object("background")) back->draw();
  particles_->draw();
  // The flowers are no part of the backdrop, so its alpha is passed on as 0 to 1 to make them fade
  // with it.
  const float a = static_cast<float>(getBackgroundAlpha()) / 255.0f;
  for (SpringFlower& f : flowers_) f.draw(a);
  drawDuck();
}

void SeasonGameSpring::drawDuck() {
  ofxInteractiveObject* duck = object("duck");
  if (duck == nullptr || ducks_->boids.empty()) return;
  duck->draw();
  ofSetColor(255);
}

ofVec2f SeasonGameSpring::duckCentre() const {
  ofxInteractiveObject* duck = object("duck");
  // A point this far off keeps pressAt() from finding a missing duck within its 90 pixels.
  if (duck == nullptr) return ofVec2f(-1e6f, -1e6f);
  return ofVec2f(duck->getPosition().x, duck->getPosition().y) + duck->getSize() / 2;
}

void SeasonGameSpring::pressAt(float x, float y) {
  // The duck answers in every state, the flowers only while playing; one press can reach both.
  if (duckCentre().distance(ofVec2f(x, y)) < 90) {
    play("duck_sound2");
    duckSway_.play();
  }
  if (springState_ == SpringState::Playing) {
    for (SpringFlower& f : flowers_) f.touch(x, y);
  }
}

void SeasonGameSpring::keyPressed(int key) {
  // 32 is the space bar.
  if (key == 32) rearm();
}

void SeasonGameSpring::mousePressed(int x, int y, int button) {
  (void)button;
  pressAt(static_cast<float>(x), static_cast<float>(y));
  // The trail starts only ashore, but the press itself has already been handled, since the duck
  // may be touched on the lake.
  if (!inLake(static_cast<float>(x), static_cast<float>(y)) && springState_ == SpringState::Playing)
    particles_->addEmitter(x, y, 0, kMouse);
}

void SeasonGameSpring::mouseMoved(int x, int y) {
  // Over the lake the emitter keeps its last place ashore.
  if (!inLake(static_cast<float>(x), static_cast<float>(y)) && springState_ == SpringState::Playing)
    particles_->moveEmitter(x, y, kMouse);
}

void SeasonGameSpring::mouseReleased(int x, int y, int button) {
  (void)button;
  if (!inLake(static_cast<float>(x), static_cast<float>(y)) && springState_ == SpringState::Playing) {
    particles_->stopEmitter(kMouse);
    particles_->removeEmitter(kMouse);
  }
}

void SeasonGameSpring::followTouches(const std::vector<effects::TouchShape>& touches) {
  particles_->followTouches(touches);
}

}  // namespace action::seasons
