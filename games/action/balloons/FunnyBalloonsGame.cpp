#include "games/action/balloons/FunnyBalloonsGame.h"

#include "games/action/shared/ShownObjects.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

void play(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->play();
}

bool isSound(const ofxInteractiveObject* o) {
  return o->getType() == RESOURCE_SOUND || o->getType() == RESOURCE_MUSIC;
}

}  // namespace

FunnyBalloonsGame::FunnyBalloonsGame() : tesmira::SceneGameScreen("Balloons") {
  loadScenes("FunnyBalloonsGame\\load.xml", "FunnyBalloonsGame\\game.xml");
  // Size 35 at 72 dots per inch: 35 pixels to the em.
  countFont_.load("FunnyBalloonsGame\\content\\BeeskneesCTT.ttf", kCountFontSize, true, false, false, 0.3f, 72);
}

FunnyBalloonsGame::~FunnyBalloonsGame() = default;

void FunnyBalloonsGame::apply(BalloonsGameEvent event) { state_ = nextBalloonsState(state_, event); }

bool FunnyBalloonsGame::finishLoading() {
  ofxInteractive& scene = *gameScene();
  menu_.attach(scene);
  race_.attach(scene);
  return true;
}

void FunnyBalloonsGame::updateGame() {
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    menu_.startIntro();
    play(gameScene()->getObject("menu", "background_sound"));
  }
  if (menu_.updateIntro() && state_ == BalloonsGameState::Intro) apply(BalloonsGameEvent::IntroDone);
  menu_.updateWandering();
  updateStates();
  if (state_ == BalloonsGameState::Race && race_.stepRace()) apply(BalloonsGameEvent::AllPlaced);
}

// Each state in turn, so a state reached in one test is acted on by the
// next in the same frame.
void FunnyBalloonsGame::updateStates() {
  using S = BalloonsGameState;
  using E = BalloonsGameEvent;
  if (state_ == S::MenuLeaving && menu_.updateLeaving()) {
    apply(E::MenuHidden);
    race_.comeIn(menu_.players());
  }
  if (state_ == S::PumpsComing && race_.stepPumpsComing()) apply(E::PumpsArrived);
  if (state_ == S::GetReady && race_.stepGetReady()) apply(E::GetReadyShown);
  if (state_ == S::Attention && race_.stepAttention()) apply(E::AttentionShown);
  if (state_ == S::AttentionLeaving && race_.stepAttentionLeaving()) apply(E::AttentionGone);
  if (state_ == S::NumberShown && race_.stepNumber()) {
    apply(E::NumberSpoken);
    ofLogNotice("Balloons") << "race to " << race_.numberToPump() << " for " << race_.pumps().size() << " players";
  }
  if (state_ == S::WellDone && race_.stepWellDone()) {
    apply(race_.players() > 1 ? E::WellDoneSeveral : E::WellDoneOne);
  }
  if (state_ == S::Places && race_.stepPlaces()) apply(E::PlacesAnnounced);
  if (state_ == S::PumpsLeaving && race_.stepPumpsLeaving()) {
    apply(E::PumpsGone);
    resetToMenu();
  }
  if (state_ == S::BackToMenu && race_.stepFadeToMenu()) {
    apply(E::Faded);
    resetToMenu();
  }
}

void FunnyBalloonsGame::resetToMenu() {
  race_.reset();
  menu_.slider().drop();
  menu_.startIntro();
  ofxInteractive& scene = *gameScene();
  const ofColor white(255, 255, 255, 255);
  for (const char* name : {"play"}) {
    if (ofxInteractiveObject* o = scene.getObject("menu", name)) {
      o->setTargetColor(white, true);
      o->jumpScale(0);
    }
  }
  if (ofxInteractiveObject* pad = scene.getObject("start", "task_pad")) {
    pad->jumpScale(0);
    pad->setTargetColor(white, true);
  }
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    for (ofxInteractiveObject* o : layer->getObjects()) {
      if (isSound(o)) continue;
      o->setTargetColor(o->getBaseColor(), true);
      o->setTargetScale(o->getBaseScale(), true);
      o->setTargetPosition(o->getBasePosition(), true);
    }
  }
  ofSendMessage("hide_pause");
}

bool FunnyBalloonsGame::handlesExit() {
  if (state_ == BalloonsGameState::Intro || state_ == BalloonsGameState::Menu) return false;
  race_.startFadeToMenu();
  apply(BalloonsGameEvent::Exit);
  return true;
}

// ---- input -------------------------------------------------------------------

void FunnyBalloonsGame::tapAt(int x, int y) {
  if (state_ == BalloonsGameState::Menu) {
    const BalloonsMenu::Press press = menu_.press(x, y);
    if (press.play) {
      apply(BalloonsGameEvent::PlayPressed);
      ofSendMessage("show_pause");
    }
    if (press.exit) ofSendMessage("exit");
  } else if (state_ == BalloonsGameState::Race) {
    for (int i : race_.tap(x, y)) {
      ofLogNotice("Balloons") << "pump " << (i + 1) << " count " << race_.pumps()[static_cast<std::size_t>(i)].count();
    }
  }
}

void FunnyBalloonsGame::hoverAt(int x, int y) {
  if (state_ == BalloonsGameState::Menu) menu_.hover(x, y);
}

void FunnyBalloonsGame::updateInteraction() {
  if (!isReady()) return;
  const auto& held = heldPointers();
  for (const tesmira::ScreenPointer& p : held) hoverAt(p.x(), p.y());
  if (held.empty() && state_ == BalloonsGameState::Menu) menu_.noHover();
}

void FunnyBalloonsGame::onPress(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) return;
  touchSeen_ = true;
  tapAt(pointer.x(), pointer.y());
}

// A finger let go snaps the players slider's pip it held; otherwise the pip
// would wait, half-way, for the next tap.
void FunnyBalloonsGame::onRelease(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    if (state_ == BalloonsGameState::Menu) menu_.release(pointer.x(), pointer.y());
    return;
  }
  if (touchSeen_) return;
  tapAt(pointer.x(), pointer.y());
}

// ---- rest and drawing --------------------------------------------------------

bool FunnyBalloonsGame::controlsMoving() const {
  switch (state_) {
    case BalloonsGameState::Menu:
      return const_cast<BalloonsMenu&>(menu_).slider().dragging();
    case BalloonsGameState::Race:
      for (const BalloonPump& p : race_.pumps()) {
        if (p.framesRunning() || p.state() == BalloonPumpState::Bursting) return true;
      }
      return false;
    default:
      return true;
  }
}

std::string FunnyBalloonsGame::restingState() const {
  if (state_ == BalloonsGameState::Menu || state_ == BalloonsGameState::Race) return balloonsStateName(state_);
  return "";
}

bool FunnyBalloonsGame::sceneAtRest() const { return gameScene() != nullptr && gameScene()->isLoaded(); }

void FunnyBalloonsGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void FunnyBalloonsGame::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  for (ofxInteractiveLayer* layer : gameScene()->getLayers()) drawShownObjects(layer);
  countsDrawn_ = false;
  if (state_ == BalloonsGameState::Race || state_ == BalloonsGameState::Places) drawCounts();
  backDrawn_ = state_ == BalloonsGameState::BackToMenu;
  if (backDrawn_) {
    if (ofxInteractiveObject* back = gameScene()->getObject("menu", "background")) {
      ofEnableAlphaBlending();
      ofSetColor(255, 255, 255, race_.menuBackgroundAlpha());
      back->drawAt(0, 0);
      ofDisableAlphaBlending();
      ofSetColor(255);
    }
  }
}

// The scene's objects each where they changed, while nothing is drawn beside
// them (the counts and the fading background are drawn whole).
bool FunnyBalloonsGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  using S = BalloonsGameState;
  if (countsDrawn_ || backDrawn_ || state_ == S::Race || state_ == S::Places || state_ == S::BackToMenu) return false;
  native.clear();
  for (ofxInteractiveLayer* layer : gameScene()->getLayers()) {
    if (!changedShownBoxes(layer, native)) return false;
  }
  return true;
}

void FunnyBalloonsGame::drawCounts() {
  if (!countFont_.isLoaded()) return;
  for (const BalloonPump& p : race_.pumps()) {
    if (p.count() <= 0) continue;
    const ofVec3f at = p.pumpPosition();
    countFont_.drawString(std::to_string(p.count()), at.x - 15, at.y + 70);
    countsDrawn_ = true;
  }
}

}  // namespace action
