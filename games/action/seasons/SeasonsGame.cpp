#include "games/action/seasons/SeasonsGame.h"

#include <algorithm>
#include <cmath>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/boids/BoidFlock.h"
#include "effects/flee/ofxFleeParticles.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofFbo.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

SeasonsGame::SeasonsGame() : tesmira::SceneGameScreen("Seasons") {
  loadScenes("SeasonsGame\\load.xml", "SeasonsGame\\game.xml");
  width_ = std::max(1, gameScene()->getNativeWidth());
  height_ = std::max(1, gameScene()->getNativeHeight());
  for (auto [seq, name] : {std::pair{&showBackground_, "showBackground"},
                           {&showLeaves_, "showLeaves"},
                           {&hideAnimation_, "hideAnimation"},
                           {&showSnow_, "showSnow"},
                           {&exitTimer_, "exitTimer"},
                           {&itemSequences_.appear, "appearAnimation"},
                           {&itemSequences_.move, "moveAnimation"},
                           {&itemSequences_.rotate, "rotateAnimation"}}) {
    seq->loadFromXml(kAnimations, name);
  }
  loadHedgehogs();
  loadSnowman();
  summerGround_ = loadObject("SeasonsGame\\objects\\summer\\bottom.xml");
  winterGround_ = loadObject("SeasonsGame\\objects\\winter\\bottom.xml");
  winterSnow_ = loadObject("SeasonsGame\\objects\\winter\\snow.xml");
  setupPicture();
  ofSetFrameRate(90);
}

// The spring game and the effects go before the scenes (the base's members).
SeasonsGame::~SeasonsGame() {
  clearObjects();
  lyingItems_.clear();
  spring_.reset();
}

uint64_t SeasonsGame::now() { return ofGetElapsedTimeMillis(); }

void SeasonsGame::apply(SeasonsEvent event) { state_ = nextSeasonsState(state_, event); }

// ---- scene objects -------------------------------------------------------------

ofxInteractiveObject* SeasonsGame::object(const std::string& layer, const std::string& name) const {
  ofxInteractive* scene = gameScene();
  return scene == nullptr ? nullptr : scene->getObject(layer, name);
}

void SeasonsGame::play(const std::string& layer, const std::string& name) const {
  if (ofxInteractiveObject* o = object(layer, name)) o->play();
}

void SeasonsGame::stop(const std::string& layer, const std::string& name) const {
  if (ofxInteractiveObject* o = object(layer, name)) o->stop();
}

bool SeasonsGame::finished(const std::string& layer, const std::string& name) const {
  ofxInteractiveObject* o = object(layer, name);
  return o == nullptr || o->isFinished();
}

std::unique_ptr<ofxInteractiveObject> SeasonsGame::loadObject(const std::string& path) {
  auto o = std::make_unique<ofxInteractiveObject>(path);
  o->loadResource();
  o->createResource();
  return o;
}

// ---- frames --------------------------------------------------------------------

// The flock and the spring game start on the scene that has loaded.
bool SeasonsGame::finishLoading() {
  ofxInteractive& scene = *gameScene();
  flock_ = std::make_unique<effects::BoidFlock>();
  flock_->setup("SeasonsGame\\boids.xml", 460, 380);
  spring_ = std::make_unique<SeasonGameSpring>(scene);
  menu_.attach(scene, kAnimations);
  return true;
}

void SeasonsGame::start() {
  startDone_ = true;
  apply(SeasonsEvent::Loaded);
  if (tracker != nullptr) {
    water_->setTracker(tracker);
    blurMask_->setSecondTracker(tracker);
    spring_->setTrackers(tracker);
  }
  play("menu", "background_sound");
  menu_.startGrowing();
  drawWaterBorder();
}

void SeasonsGame::updateGame() {
  if (!startDone_) start();
  // The water rests in the menu, where it is not drawn, and wherever it has
  // no waves; in winter the lake is frozen and the snow's copy is made
  // instead, each time the snow was drawn again.
  if (season_ == Season::Winter) {
    if (snowDrawn_) copySnow();
    snowDrawn_ = false;
    lookUnderSnow();
  } else if (state_ != SeasonsState::Menu) {
    stepWater();
  }
  if (season_ == Season::Autumn) leaves_->update(tracker);
  stepSeason();
  updateObjects();
  flock_->update(nullptr, std::nullopt);
  if (exiting_) {
    exitTimer_.update();
    if (!exitTimer_.isPlaying) {
      exiting_ = false;
      ofSendMessage("exit");
    }
  }
}

void SeasonsGame::updateInteraction() {
  if (!isReady() || !startDone_) return;
  std::vector<ofVec2f> points;
  for (const tesmira::ScreenPointer& p : heldPointers()) points.push_back(p.position);
  if (state_ == SeasonsState::Menu) {
    if (points.empty()) {
      menu_.release();
    } else {
      menu_.hover(points);
    }
  } else if (points.empty() && season_ == Season::Autumn) {
    leaves_->releaseMouse();
  }
  for (const ofVec2f& p : points) pointerAt(p.x, p.y);
  if (season_ == Season::Winter || state_ == SeasonsState::Menu) return;
  // The mouse stirs the water where it moves or is held; resting, it leaves
  // the water to calm down.
  const bool mouseHeld = std::any_of(heldPointers().begin(), heldPointers().end(),
                                     [](const tesmira::ScreenPointer& p) { return !p.isTouch(); });
  if (hasMouse_ && (mouseHeld || mouse_ != stirredAt_)) {
    water_->addImpulse(static_cast<int>(mouse_.x), static_cast<int>(mouse_.y), 2);
    stirredAt_ = mouse_;
    stirWater();
  }
  if (tracker != nullptr && !tracker->getBlobs().empty()) stirWater();
  water_->updateInteraction();
  if (season_ == Season::Spring) spring_->updateInteraction();
}

bool SeasonsGame::handlesExit() {
  if (state_ == SeasonsState::Menu) return false;
  hideAnimation_.play();
  apply(SeasonsEvent::Exit);
  return true;
}

// ---- input ---------------------------------------------------------------------

// A finger's reach: the largest distance from its centre to its contour, in
// screen pixels; the mouse reaches 5.
float SeasonsGame::touchRadius(int id) const {
  if (tracker == nullptr) return 5;
  const float sw = static_cast<float>(ofGetScreenWidth()), sh = static_cast<float>(ofGetScreenHeight());
  for (const TrackedBlob& b : tracker->getBlobs()) {
    if (b.id != id) continue;
    const ofVec2f c(b.blob.centroid.x * sw, b.blob.centroid.y * sh);
    float r = 0;
    for (const ofPoint& p : b.blob.pts) r = std::max(r, c.distance(ofVec2f(p.x * sw, p.y * sh)));
    return static_cast<float>(static_cast<int>(r));
  }
  return 5;
}

void SeasonsGame::onPress(const tesmira::ScreenPointer& pointer) {
  const float x = static_cast<float>(pointer.x()), y = static_cast<float>(pointer.y());
  if (!pointer.isTouch()) {
    hasMouse_ = true;
    mouse_ = pointer.position;
  }
  pressAt(x, y, pointer.isTouch() ? touchRadius(pointer.id) : 5.0f);
  if (!pointer.isTouch() && season_ == Season::Spring) {
    spring_->mousePressed(pointer.x(), pointer.y(), pointer.id);
  }
}

void SeasonsGame::onDrag(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) return;
  hasMouse_ = true;
  mouse_ = pointer.position;
}

void SeasonsGame::onHover(const tesmira::ScreenPointer& pointer) { onDrag(pointer); }

void SeasonsGame::onRelease(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch() && season_ == Season::Spring) {
    spring_->mouseReleased(pointer.x(), pointer.y(), pointer.id);
  }
  if (state_ == SeasonsState::Menu && !exiting_ && menu_.exitAt(pointer.position.x, pointer.position.y)) {
    menu_.playClick();
    exitTimer_.play();
    exiting_ = true;
  }
}

void SeasonsGame::pressAt(float x, float y, float radius) {
  if (state_ == SeasonsState::Loading || !startDone_) return;
  if (state_ == SeasonsState::Collect) {
    if (season_ == Season::Winter) pickWinter(x, y, radius);
    if (season_ == Season::Summer) pickSummer(x, y, radius);
    if (season_ == Season::Autumn) pickAutumn(x, y, radius);
  }
  if (state_ == SeasonsState::Menu) {
    const int chosen = menu_.seasonAt(x, y);
    if (chosen < 0) return;
    if (chosen == SeasonsMenu::Summer) startSeason(Season::Summer, pickedItems_);
    if (chosen == SeasonsMenu::Autumn) startSeason(Season::Autumn, lyingItems_);
    if (chosen == SeasonsMenu::Winter) {
      startSeason(Season::Winter, lyingItems_);
      play("winter_background", "lake_freeze_sound");
      pictureAlpha_ = 255;
    }
    if (chosen == SeasonsMenu::Spring) {
      season_ = Season::Spring;
      apply(SeasonsEvent::SpringChosen);
    }
    firstSeason_ = season_;
    stop("menu", "background_sound");
    menu_.playClick();
    menu_.shrink();
    ofSendMessage("show_pause");
    return;
  }
  if (season_ != Season::Winter) {
    if (ofxInteractiveObject* lake = object("common", "lake"); lake != nullptr && lake->hitTest(x, y)) {
      play("common", "lake_walk_sound");
    }
  }
  if (season_ == Season::Summer || season_ == Season::Autumn) {
    for (auto& h : hedgehogs_) {
      if (h->hitTest(x, y)) play("common", "hedgehog_pain_sound");
    }
  }
  if (season_ == Season::Winter && snowman_->hitTest(x, y)) play("winter_background", "snowman_pain_sound");
  if (season_ == Season::Spring) spring_->pressAt(x, y);
}

void SeasonsGame::pointerAt(float x, float y) {
  if (state_ != SeasonsState::Menu && season_ == Season::Autumn) leaves_->setMousePoint(x, y);
  if (season_ == Season::Winter && state_ == SeasonsState::Collect) rubSnow(x, y);
  if (season_ == Season::Spring) spring_->mouseMoved(static_cast<int>(x), static_cast<int>(y));
}

// ---- rest ----------------------------------------------------------------------

// The menu stands still once it has grown; a season while anything but the
// flock moves, or while the flock shows (SeasonsRest.cpp).
bool SeasonsGame::gameMoving() const {
  if (state_ == SeasonsState::Menu) return menu_.growing() || exiting_;
  if (state_ == SeasonsState::Loading) return false;
  return !onlyFlockMoves() || flockShows();
}

bool SeasonsGame::controlsMoving() const {
  switch (state_) {
    case SeasonsState::Menu:
      return menu_.growing() || exiting_;
    case SeasonsState::Collect: {
      for (const auto& item : pickedItems_) {
        if (item->flying() || item->appearing()) return true;
      }
      if (season_ == Season::Winter) return snowman_->moving();
      return hedgehogsMoving();
    }
    case SeasonsState::Spring:
      return spring_ == nullptr || spring_->getState() != 2;
    default:
      return true;
  }
}

// The menu draws only its own layer; a season draws the whole scene.
bool SeasonsGame::sceneAtRest() const {
  if (state_ != SeasonsState::Menu) return SceneGameScreen::sceneAtRest();
  ofxInteractive* scene = gameScene();
  ofxInteractiveLayer* menu = scene == nullptr ? nullptr : scene->findLayer("menu");
  return menu == nullptr || !menu->changedSinceDrawn();
}

std::string SeasonsGame::restingState() const {
  if (state_ == SeasonsState::Menu) return "menu";
  if (state_ == SeasonsState::Collect || state_ == SeasonsState::Spring) return seasonName(season_);
  return "";
}

}  // namespace action
