#include "games/action/seasons/SeasonsGame.h"

#include <algorithm>

#include "effects/flee/ofxFleeParticles.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/AutumnFlow.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SpringFlow.h"
#include "games/action/seasons/SummerFlow.h"
#include "games/action/seasons/WinterFlow.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

SeasonsGame::SeasonsGame() : tesmira::SceneGameScreen("Seasons") {
  loadScenes("SeasonsGame\\load.xml", "SeasonsGame\\game.xml");
  core_ = std::make_unique<SeasonsCore>();
  core_->scene = gameScene();
  exitTimer_.loadFromXml(kAnimations, "exitTimer");
  picture_ = std::make_unique<SeasonsPicture>(*core_, std::max(1, gameScene()->getNativeWidth()),
                                              std::max(1, gameScene()->getNativeHeight()));
  core_->flows = {std::make_unique<SummerFlow>(*core_), std::make_unique<AutumnFlow>(*core_),
                  std::make_unique<WinterFlow>(*core_, *picture_), std::make_unique<SpringFlow>(*core_)};
  ofSetFrameRate(90);
}

// The seasons, the effects and the pictures go before the scenes (the base's
// members).
SeasonsGame::~SeasonsGame() = default;

SpringFlow& SeasonsGame::springFlow() const { return static_cast<SpringFlow&>(core_->flow(Season::Spring)); }

SeasonGameSpring* SeasonsGame::spring() const { return springFlow().game(); }

SeasonFlow* SeasonsGame::flow() const { return core_->season == Season::None ? nullptr : &core_->flow(core_->season); }

// ---- frames --------------------------------------------------------------------

// The flock and the spring game start on the scene that has loaded.
bool SeasonsGame::finishLoading() {
  ofxInteractive& scene = *gameScene();
  picture_->startFlock();
  springFlow().create(scene);
  core_->menu.attach(scene, kAnimations);
  return true;
}

void SeasonsGame::start() {
  startDone_ = true;
  core_->apply(SeasonsEvent::Loaded);
  core_->play("menu", "background_sound");
  core_->menu.startGrowing();
  picture_->drawWaterBorder();
}

void SeasonsGame::updateGame() {
  if (!startDone_) start();
  // The water rests in the menu, where it is not drawn, and wherever it has
  // no waves; in winter the lake is frozen and the snow's copy follows the
  // snow instead. Once the water's last waves went, the picture without the
  // water pass is drawn whole once more.
  if (core_->season == Season::Winter) {
    picture_->followSnow(core_->state == SeasonsState::Collect && !controlsMoving());
  } else if (core_->state != SeasonsState::Menu && picture_->stepWater()) {
    requestDraw();
  }
  if (core_->season == Season::Autumn) chaseLeaves();
  const bool inMenu = core_->state == SeasonsState::Menu;
  stepSeason();
  // The menu is back: what is still down was pressed on the season.
  if (!inMenu && core_->state == SeasonsState::Menu) forgetHeldPointers();
  core_->updateObjects();
  picture_->updateFlock();
  if (exiting_) {
    exitTimer_.update();
    if (!exitTimer_.isPlaying) {
      exiting_ = false;
      ofSendMessage("exit");
    }
  }
}

// The menu's step; after an early end the picture fades and the menu comes
// back; otherwise the season in play takes its step.
void SeasonsGame::stepSeason() {
  SeasonsCore& w = *core_;
  if (w.state == SeasonsState::Menu) w.menu.update();
  if (w.state == SeasonsState::Leaving) {
    w.hideAnimation.update();
    w.pictureAlpha = static_cast<int>(w.hideAnimation.getValue());
    if (w.hideAnimation.isPlaying) return;
    w.resetSeasons();
    w.showMenu();
    return;
  }
  if (SeasonFlow* f = flow()) f->step();
}

// The leaves flee from every finger down on the season (as far as its
// outline reaches), and from the pressed mouse (pointerAt).
void SeasonsGame::chaseLeaves() {
  for (const tesmira::ScreenPointer& p : heldPointers()) {
    if (!p.isTouch()) continue;
    float reach = 0;
    for (const ofVec2f& q : p.outline) reach = std::max(reach, p.position.distance(q));
    for (effects::FleeParticle& leaf : core_->leaves->particles) leaf.fleeFrom(p.position.x, p.position.y, reach);
  }
  core_->leaves->update(nullptr);
}

void SeasonsGame::whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) {
  if (!startDone_) return;
  SeasonsCore& w = *core_;
  std::vector<ofVec2f> points;
  for (const tesmira::ScreenPointer& p : held) points.push_back(p.position);
  if (w.state == SeasonsState::Menu) {
    if (points.empty()) {
      w.menu.release();
    } else {
      w.menu.hover(points);
    }
  } else if (points.empty() && w.season == Season::Autumn) {
    w.leaves->releaseMouse();
  }
  for (const ofVec2f& p : points) pointerAt(p.x, p.y);
  if (w.season == Season::Winter || w.state == SeasonsState::Menu) return;
  // The mouse stirs the water where it moves or is held; resting, it leaves
  // the water to calm down. A finger stirs it while it is down.
  const auto isMouse = [](const tesmira::ScreenPointer& p) { return !p.isTouch(); };
  if (hasMouse_ && (std::any_of(held.begin(), held.end(), isMouse) || mouse_ != stirredAt_)) {
    picture_->water().addImpulse(static_cast<int>(mouse_.x), static_cast<int>(mouse_.y), 2);
    stirredAt_ = mouse_;
    picture_->stirWater();
  }
  if (!std::all_of(held.begin(), held.end(), isMouse)) picture_->stirWater();
  // The fingers' outlines stir the water and lead the spring's trail.
  const std::vector<effects::TouchShape> touches = touchShapes(held);
  picture_->water().stroke(touches);
  if (w.season == Season::Spring) spring()->followTouches(touches);
}

std::vector<effects::TouchShape> SeasonsGame::touchShapes(const std::vector<tesmira::ScreenPointer>& held) const {
  const float w = frame().getNativeWidth(), h = frame().getNativeHeight();
  std::vector<effects::TouchShape> touches;
  if (w <= 0 || h <= 0) return touches;
  for (const tesmira::ScreenPointer& p : held) {
    if (!p.isTouch()) continue;
    effects::TouchShape& touch = touches.emplace_back();
    touch.id = p.id;
    touch.centre.set(p.position.x / w, p.position.y / h);
    for (const ofVec2f& q : p.outline) touch.outline.emplace_back(q.x / w, q.y / h);
  }
  return touches;
}

bool SeasonsGame::handlesExit() {
  if (core_->state == SeasonsState::Menu) return false;
  core_->hideAnimation.play();
  core_->apply(SeasonsEvent::Exit);
  return true;
}

// ---- input ---------------------------------------------------------------------

// A finger reaches as far as its outline; the mouse reaches 5.
void SeasonsGame::onPress(const tesmira::ScreenPointer& pointer) {
  inputToShow_ = true;
  const float x = static_cast<float>(pointer.x()), y = static_cast<float>(pointer.y());
  if (!pointer.isTouch()) {
    hasMouse_ = true;
    mouse_ = pointer.position;
  }
  const bool inMenu = core_->state == SeasonsState::Menu;
  pressAt(x, y, pointer.isTouch() ? pointer.radius : 5.0f);
  if (!inMenu && !pointer.isTouch() && core_->season == Season::Spring) {
    spring()->mousePressed(pointer.x(), pointer.y(), pointer.id);
  }
}

void SeasonsGame::onDrag(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) return;
  hasMouse_ = true;
  mouse_ = pointer.position;
}

void SeasonsGame::onHover(const tesmira::ScreenPointer& pointer) { onDrag(pointer); }

void SeasonsGame::onRelease(const tesmira::ScreenPointer& pointer) {
  inputToShow_ = true;
  if (!pointer.isTouch() && core_->season == Season::Spring) {
    spring()->mouseReleased(pointer.x(), pointer.y(), pointer.id);
  }
  // The exit acts for a tap made on it: pressed there and lifted there.
  SeasonsMenu& menu = core_->menu;
  if (core_->state == SeasonsState::Menu && !exiting_ && menu.exitAt(pointer.position.x, pointer.position.y) &&
      menu.exitAt(pointer.pressedAt.x, pointer.pressedAt.y)) {
    menu.playClick();
    exitTimer_.play();
    exiting_ = true;
  }
}

void SeasonsGame::pressAt(float x, float y, float radius) {
  if (core_->state == SeasonsState::Loading || !startDone_) return;
  SeasonFlow* f = flow();
  if (core_->state == SeasonsState::Collect && f != nullptr) f->pick(x, y, radius);
  if (core_->state == SeasonsState::Menu) {
    // Once the exit has acted the menu only waits for its timer: a season
    // chosen now would be ended by the "exit" that follows.
    if (!exiting_) chooseSeason(core_->menu.seasonAt(x, y));
    return;
  }
  if (f != nullptr) f->touch(x, y);
}

void SeasonsGame::chooseSeason(int button) {
  static constexpr Season kSeasons[] = {Season::Summer, Season::Autumn, Season::Winter, Season::Spring};
  if (button < SeasonsMenu::Summer || button > SeasonsMenu::Spring) return;
  SeasonsCore& w = *core_;
  w.begin(kSeasons[button], true);
  w.firstSeason = w.season;
  w.stop("menu", "background_sound");
  w.menu.playClick();
  w.menu.shrink();
  ofSendMessage("show_pause");
  // The finger that chose stays the menu's: it acts on nothing of the season.
  forgetHeldPointers();
}

void SeasonsGame::pointerAt(float x, float y) {
  if (core_->state == SeasonsState::Menu) return;
  if (SeasonFlow* f = flow()) f->pointerAt(x, y);
}

// ---- drawing -------------------------------------------------------------------

void SeasonsGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void SeasonsGame::drawGame() {
  drawnFlockPicture_ = flockPictureNow();
  inputToShow_ = false;
  drewFlockAlone_ = flockAloneMoves();
  picture_->draw(spring());
}

uint64_t SeasonsGame::flockPictureNow() { return ofGetElapsedTimeMillis() / (1000 / kFlockPictureRate); }

bool SeasonsGame::flockAloneMoves() const {
  if (inputToShow_ || core_->season == Season::Winter || waterMoves()) return false;
  if (core_->state == SeasonsState::Spring) {
    return core_->pictureAlpha == 255 && spring() != nullptr && spring()->onlyDuckSwims() && springSceneAtRest();
  }
  return onlyFlockAndWaterMove();
}

// The last frame of anything else's motion is drawn before the flock's
// pictures are paced.
bool SeasonsGame::holdsPicture() const {
  return flockPictureNow() == drawnFlockPicture_ && drewFlockAlone_ && flockAloneMoves();
}

uint64_t SeasonsGame::heldPictureWaitMillis() const {
  const uint64_t step = 1000 / kFlockPictureRate;
  return step - ofGetElapsedTimeMillis() % step;
}

// ---- rest ----------------------------------------------------------------------

// The menu stands still once it has grown; a season while anything but the
// flock and the water moves, while the flock shows or the water ripples.
bool SeasonsGame::gameMoving() const {
  if (core_->state == SeasonsState::Menu) return core_->menu.growing() || exiting_;
  if (core_->state == SeasonsState::Loading) return false;
  return !onlyFlockAndWaterMove() || picture_->flockShows() || waterMoves();
}

// In winter the lake is frozen: waves left from before wait for the thaw.
bool SeasonsGame::waterMoves() const { return core_->season != Season::Winter && picture_->waterRippling(); }

bool SeasonsGame::controlsMoving() const {
  switch (core_->state) {
    case SeasonsState::Menu:
      return core_->menu.growing() || exiting_;
    case SeasonsState::Collect:
      return core_->pickedMoving() || (flow() != nullptr && flow()->walkersMoving());
    case SeasonsState::Spring:
      return spring() == nullptr || spring()->getState() != SpringState::Playing;
    default:
      return true;
  }
}

// The menu draws only its own layer; a season draws the whole scene.
bool SeasonsGame::sceneAtRest() const {
  if (core_->state == SeasonsState::Spring) return springSceneAtRest();
  if (core_->state != SeasonsState::Menu) return SceneGameScreen::sceneAtRest();
  ofxInteractive* scene = gameScene();
  ofxInteractiveLayer* menu = scene == nullptr ? nullptr : scene->findLayer("menu");
  return menu == nullptr || !menu->changedSinceDrawn();
}

// The duck swims all the time, as the flock flies: the spring rests once
// everything else in the scene does.
bool SeasonsGame::springSceneAtRest() const {
  if (SceneGameScreen::sceneAtRest()) return true;
  ofxInteractive* scene = gameScene();
  const ofxInteractiveObject* duck = spring() == nullptr ? nullptr : spring()->duck();
  if (scene == nullptr || duck == nullptr || !duck->changedSinceDrawn()) return false;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (!layer->changedSinceDrawn()) continue;
    const auto& objects = layer->getObjects();
    if (std::find(objects.begin(), objects.end(), duck) == objects.end()) return false;
    for (const ofxInteractiveObject* o : objects) {
      if (o != duck && o->changedSinceDrawn()) return false;
    }
  }
  return true;
}

std::string SeasonsGame::restingState() const {
  const SeasonsState s = core_->state;
  if (s == SeasonsState::Menu) return "menu";
  if (s == SeasonsState::Collect || s == SeasonsState::Spring) return seasonName(core_->season);
  return "";
}

bool SeasonsGame::onlyFlockAndWaterMove() const {
  // The scene changing (the menu's buttons shrinking away) is drawn whole.
  if (core_->state != SeasonsState::Collect || core_->pictureAlpha != 255 || controlsMoving() || !sceneAtRest()) {
    return false;
  }
  if (core_->season == Season::Winter) return !picture_->snowClosing() && picture_->snowLookedUnder();
  return !picture_->leavesMoving();
}

// The spring is drawn in parts where it changed; the other seasons answer
// what changed beside the scene.
bool SeasonsGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  if (core_->state == SeasonsState::Spring) return springChangedParts(native);
  return SceneGameScreen::changedPartsInGame(native);
}

bool SeasonsGame::springChangedParts(std::vector<ofRectangle>& native) const {
  native.clear();
  SeasonGameSpring* game = spring();
  ofxInteractive* scene = gameScene();
  if (game == nullptr || scene == nullptr || core_->pictureAlpha != 255 || core_->leavesAlpha > 0) return false;
  const auto moving = [](const SeasonItems& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const std::unique_ptr<SeasonItem>& i) { return i->appearing() || i->flying(); });
  };
  if (moving(core_->pickedItems) || moving(core_->lyingItems)) return false;
  std::vector<ofRectangle> own;
  ofRectangle inScene;
  if (!game->changedParts(own) || !scene->changedBounds(inScene)) return false;
  native = std::move(own);
  if (!scene::isEmptyBox(inScene)) native.push_back(inScene);
  if (picture_->flockShows()) native.push_back(picture_->flockBox());
  if (waterMoves()) native.push_back(picture_->waterBox());
  return true;
}

// The flock's box where it shows, and the lake's while the water ripples.
bool SeasonsGame::changedBesideScene(ofRectangle& native) const {
  if (!onlyFlockAndWaterMove()) return false;
  native = ofRectangle();
  bool any = false;
  const auto add = [&](const ofRectangle& box) {
    if (box.width <= 0 || box.height <= 0) return;
    if (any) {
      native.growToInclude(box);
    } else {
      native = box;
    }
    any = true;
  };
  if (picture_->flockShows()) add(picture_->flockBox());
  if (waterMoves()) add(picture_->waterBox());
  return true;
}

}  // namespace action::seasons
