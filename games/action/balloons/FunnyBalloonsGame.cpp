#include "games/action/balloons/FunnyBalloonsGame.h"

#include <algorithm>

#include "scene/ShownObjects.h"
#include "ofGraphics.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

FunnyBalloonsGame::FunnyBalloonsGame() : tesmira::SceneGameScreen("Balloons") {
  loadScenes("FunnyBalloonsGame\\load.xml", "FunnyBalloonsGame\\game.xml");
  // Size 35 at 72 dots per inch: 35 pixels to the em.
  countFont_.load("FunnyBalloonsGame\\content\\BeeskneesCTT.ttf", kCountFontSize, true, false, false, 0.3f, 72);
}

FunnyBalloonsGame::~FunnyBalloonsGame() = default;

bool FunnyBalloonsGame::finishLoading() {
  core_.attach(*gameScene());
  return true;
}

void FunnyBalloonsGame::updateGame() {
  const bool menuBefore = core_.state() == BalloonsGameState::Menu;
  core_.update();
  if (!menuBefore && core_.state() == BalloonsGameState::Menu) forgetHeldPointers();
}

// ---- input -------------------------------------------------------------------

void FunnyBalloonsGame::whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) {
  for (const tesmira::ScreenPointer& p : held) core_.hoverAt(p.x(), p.y(), holdsPip(p));
  if (held.empty()) core_.noHover();
}

bool FunnyBalloonsGame::holdsPip(const tesmira::ScreenPointer& pointer) const {
  return std::find(pipHolders_.begin(), pipHolders_.end(), std::make_pair(pointer.source, pointer.id)) !=
         pipHolders_.end();
}

void FunnyBalloonsGame::dropPipHolder(const tesmira::ScreenPointer& pointer) {
  pipHolders_.erase(std::remove(pipHolders_.begin(), pipHolders_.end(), std::make_pair(pointer.source, pointer.id)),
                    pipHolders_.end());
}

void FunnyBalloonsGame::onPress(const tesmira::ScreenPointer& pointer) {
  if (core_.state() == BalloonsGameState::Menu && core_.menu().pipAt(pointer.x(), pointer.y())) {
    pipHolders_.emplace_back(pointer.source, pointer.id);
  }
  if (pointer.isTouch()) core_.touchPressed(pointer.x(), pointer.y());
}

void FunnyBalloonsGame::onRelease(const tesmira::ScreenPointer& pointer) {
  dropPipHolder(pointer);
  if (pointer.isTouch()) {
    core_.touchReleased(pointer.x(), pointer.y());
  } else {
    core_.mouseReleased(BalloonTap{pointer.x(), pointer.y(), static_cast<int>(pointer.pressedAt.x),
                                   static_cast<int>(pointer.pressedAt.y)});
  }
}

// ---- drawing -----------------------------------------------------------------

std::vector<FunnyBalloonsGame::Count> FunnyBalloonsGame::countsNow() const {
  std::vector<Count> counts;
  if (!core_.countsShown() || !countFont_.isLoaded()) return counts;
  for (const BalloonPump& p : core_.race().pumps()) {
    if (p.count() <= 0) continue;
    const ofVec3f at = p.pumpPosition();
    counts.push_back(Count{std::to_string(p.count()), at.x - 15, at.y + 70});
  }
  return counts;
}

int FunnyBalloonsGame::backAlphaNow() const { return core_.fadingToMenu() ? core_.race().menuBackgroundAlpha() : 0; }

void FunnyBalloonsGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

// The whole scene (objects that cannot show are only recorded, at no fill
// cost), the counts, and the menu's background fading in after "exit".
void FunnyBalloonsGame::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  gameScene()->draw();
  drawnCounts_ = countsNow();
  for (const Count& c : drawnCounts_) countFont_.drawString(c.text, c.x, c.y);
  drawnBackAlpha_ = 0;
  if (core_.fadingToMenu()) {
    if (ofxInteractiveObject* back = gameScene()->getObject("menu", "background")) {
      drawnBackAlpha_ = backAlphaNow();
      ofEnableAlphaBlending();
      ofSetColor(255, 255, 255, drawnBackAlpha_);
      back->drawAt(0, 0);
      ofDisableAlphaBlending();
    }
  }
  ofSetColor(255);
}

// What moves in the scene asks for frames here, not through sceneAtRest:
// the logo and the buttons drift all the time, and the at-rest lines speak
// of what takes input (BalloonsCore::controlsMoving).
bool FunnyBalloonsGame::gameMoving() const {
  return !gameScene()->isAtRest() || countsNow() != drawnCounts_ || backAlphaNow() != drawnBackAlpha_;
}

bool FunnyBalloonsGame::sceneAtRest() const { return gameScene() != nullptr && gameScene()->isLoaded(); }

ofRectangle FunnyBalloonsGame::countBox(const Count& count) const {
  ofRectangle box = countFont_.getStringBoundingBox(count.text, count.x, count.y);
  return scene::growBox(box, ofxInteractive::kEdgeMargin);
}

// Each object that changed where it was and where it is, each count whose
// digits changed where they were and where they are. The background fading
// in over everything is drawn whole.
bool FunnyBalloonsGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  if (drawnBackAlpha_ != 0 || backAlphaNow() != 0) return false;
  native.clear();
  for (ofxInteractiveLayer* layer : gameScene()->getLayers()) {
    if (!scene::changedShownBoxes(layer, native)) return false;
  }
  const std::vector<Count> now = countsNow();
  for (std::size_t i = 0; i < std::max(now.size(), drawnCounts_.size()); ++i) {
    const bool was = i < drawnCounts_.size(), is = i < now.size();
    if (was && is && now[i] == drawnCounts_[i]) continue;
    if (was) native.push_back(countBox(drawnCounts_[i]));
    if (is) native.push_back(countBox(now[i]));
  }
  return true;
}

}  // namespace action::balloons
