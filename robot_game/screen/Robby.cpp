#include "robot_game/screen/Robby.h"

#include <algorithm>
#include <cstdlib>

#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "robot_game/carousel/RobbyCarouselManager.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/StateTable.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

using State = Robby::ScreenState;
using Step = Robby::ScreenStep;

// The shown menus' ends move the screen from wherever it is; the
// instructions open over the game or the main menu and close back to it;
// closing the map information leads back to the main menu (through the
// transition while it shows) or into the game.
const scene::StateTable<State, Step>& screenSteps() {
  static const scene::StateTable<State, Step> table{
      {{Robby::STATE_TRANSITION, Step::InfoShown, Robby::STATE_INFO},
       {Robby::STATE_MAIN_MENU, Step::InfoShown, Robby::STATE_INFO},
       {Robby::STATE_INFO, Step::InfoShown, Robby::STATE_INFO},
       {Robby::STATE_INSTRUCTION, Step::InfoShown, Robby::STATE_INFO},
       {Robby::STATE_GAME, Step::InfoShown, Robby::STATE_INFO},
       {Robby::STATE_TRANSITION, Step::MainMenuShown, Robby::STATE_MAIN_MENU},
       {Robby::STATE_MAIN_MENU, Step::MainMenuShown, Robby::STATE_MAIN_MENU},
       {Robby::STATE_INFO, Step::MainMenuShown, Robby::STATE_MAIN_MENU},
       {Robby::STATE_INSTRUCTION, Step::MainMenuShown, Robby::STATE_MAIN_MENU},
       {Robby::STATE_GAME, Step::MainMenuShown, Robby::STATE_MAIN_MENU},
       {Robby::STATE_GAME, Step::InstructionOpened, Robby::STATE_INSTRUCTION},
       {Robby::STATE_MAIN_MENU, Step::InstructionOpened, Robby::STATE_INSTRUCTION},
       {Robby::STATE_INSTRUCTION, Step::InstructionClosedToGame, Robby::STATE_GAME},
       {Robby::STATE_INSTRUCTION, Step::InstructionClosedToMainMenu, Robby::STATE_MAIN_MENU},
       {Robby::STATE_TRANSITION, Step::BackToMainMenu, Robby::STATE_TRANSITION},
       {Robby::STATE_MAIN_MENU, Step::BackToMainMenu, Robby::STATE_TRANSITION},
       {Robby::STATE_INFO, Step::BackToMainMenu, Robby::STATE_TRANSITION},
       {Robby::STATE_GAME, Step::BackToMainMenu, Robby::STATE_TRANSITION},
       {Robby::STATE_TRANSITION, Step::BackToGame, Robby::STATE_GAME},
       {Robby::STATE_MAIN_MENU, Step::BackToGame, Robby::STATE_GAME},
       {Robby::STATE_INFO, Step::BackToGame, Robby::STATE_GAME},
       {Robby::STATE_GAME, Step::BackToGame, Robby::STATE_GAME},
       {Robby::STATE_TRANSITION, Step::MapStarted, Robby::STATE_GAME},
       {Robby::STATE_MAIN_MENU, Step::MapStarted, Robby::STATE_GAME},
       {Robby::STATE_INFO, Step::MapStarted, Robby::STATE_GAME},
       {Robby::STATE_INSTRUCTION, Step::MapStarted, Robby::STATE_GAME},
       {Robby::STATE_GAME, Step::MapStarted, Robby::STATE_GAME}},
      {{Robby::STATE_TRANSITION, ""},
       {Robby::STATE_MAIN_MENU, "main menu"},
       {Robby::STATE_INFO, "map information"},
       {Robby::STATE_INSTRUCTION, "instructions"},
       {Robby::STATE_GAME, "game"}}};
  return table;
}

}  // namespace

void Robby::take(ScreenStep step) { state_ = screenSteps().next(state_, step); }


const ofRectangle Robby::kNumberDisplayRect(1671, 637, 75, 59);

namespace {

// The layers their owners draw themselves. The instruction menu draws its
// layer while it is open; drawn by the common pass too, its half-transparent
// pages and background would be blended twice.
bool drawnByOwner(const std::string& layer) {
  return layer == "game_menu" || layer == "map_event_animation" || layer == "info_map_menu" || layer == "main_menu" ||
         layer == "instruction_menu";
}

// The objects that fade in with the game and out with it, besides the pad's
// buttons (every object of layer "controller" but its signal lamps).
const std::pair<const char*, const char*> kGameControls[] = {{"game", "background"},
                                                             {"add_menu", "add_robot_button"},
                                                             {"add_menu", "robby_text"},
                                                             {"game_menu", "game_menu_button"},
                                                             {"game_menu", "menu_text"}};

}  // namespace

Robby::Robby() : SceneGameScreen("Robby") {
  loadScenes("Robby/load.xml", "Robby/game.xml");
  ofSetFrameRate(90);
  queuePanel_.setup(gameScene());
  pad_.setup(gameScene());
  numberFont_.loadFont(RobbyBot::kFontFile, 18, true, false, false, 0, 72);
}

Robby::~Robby() {
  // The carousel outlives the screen; nothing it or the robots report on the
  // way out reaches the screen any more.
  stopListening();
  RobbyCarouselManager::getInstance().release();
  fleet_.removeAll();
}

bool Robby::finishLoading() {
  ofxInteractive* scene = gameScene();
  mapMarkers_.setup(scene);
  fleet_.setup(scene, [this](ofVec3f& event) { mapMarkers_.onCellEvent(event); });
  addRobotMenu_.setup(scene);
  gameMenu_.setup(scene);
  mainMenu_.setup(scene);
  infoMapMenu_.setup(scene);
  instructionMenu_.setup(scene);
  listen(addRobotMenu_.addRobotEvent, this, &Robby::addRobot);
  listen(gameMenu_.menuEvent, this, &Robby::onMenuEvent);
  listen(mainMenu_.menuEvent, this, &Robby::onMenuEvent);
  listen(mainMenu_.mapChosenEvent, this, &Robby::onMapChosen);
  listen(mainMenu_.showCompleteEvent, this, &Robby::onShowComplete);
  listen(infoMapMenu_.showCompleteEvent, this, &Robby::onShowComplete);
  listen(infoMapMenu_.startEvent, this, &Robby::startMap);
  listen(infoMapMenu_.returnEvent, this, &Robby::onMenuClosed);
  listen(instructionMenu_.closeEvent, this, &Robby::onMenuClosed);
  setControlsVisible(false, false);
  mainMenu_.show();
  inputScreen_ = inputScreen();
  return true;
}

// ---- frame --------------------------------------------------------------------

void Robby::updateGame() {
  const int stateBefore = state_;
  // After each part that can change what takes touches, the change is
  // looked at at once: the clicks it ends never act later in this update.
  if (state_ == STATE_GAME) {
    map_.update();
    fleet_.updateRobots();
    fleet_.snap();
    fleet_.releaseNumbers();
    queuePanel_.update();
    addRobotMenu_.update();
    noteInputScreen();
    gameMenu_.update();
    noteInputScreen();
    fleet_.deletePending();
    mapMarkers_.update();
  }
  pad_.update();
  mainMenu_.update();
  noteInputScreen();
  infoMapMenu_.update();
  noteInputScreen();
  instructionMenu_.update();
  // The update in which the last thing stops moving changes the picture too.
  const bool moving = !sceneAtRest() || controlsMoving() || (state_ == STATE_GAME && !gameAtRest());
  if (state_ != stateBefore || (movedBefore_ && !moving)) requestDraw();
  movedBefore_ = moving;
  noteInputScreen();
}

bool Robby::layerSettled(const std::string& name) const {
  ofxInteractiveLayer* layer = gameScene()->findLayer(name);
  if (!layer) return true;
  for (const ofxInteractiveObject* o : layer->getObjects()) {
    const ofColor c = o->getColor(), t = o->getTargetColor();
    if (std::abs(c.r - t.r) + std::abs(c.g - t.g) + std::abs(c.b - t.b) + std::abs(c.a - t.a) > 2) return false;
    if (o->getPosition().distance(o->getTargetPosition()) > 0.5f) return false;
    if (o->getScale().distance(o->getTargetScale()) > 0.005f) return false;
  }
  return true;
}

// The layers that take taps in the state shown have stopped easing.
bool Robby::sceneAtRest() const {
  switch (state_) {
    case STATE_MAIN_MENU:
      return layerSettled("main_menu");
    case STATE_INFO:
      return layerSettled("info_map_menu");
    case STATE_INSTRUCTION:
      return layerSettled("instruction_menu");
    case STATE_GAME:
      return layerSettled("controller") && layerSettled("add_menu") && layerSettled("game_menu");
    default:
      return true;
  }
}

// A menu sliding in or out (the carousel sliding away included) keeps every
// screen from rest: it covers what lies below.
bool Robby::menusAtRest() const {
  return pad_.isAtRest() && mainMenu_.isAtRest() && infoMapMenu_.isAtRest() && instructionMenu_.isAtRest();
}

bool Robby::controlsMoving() const {
  if (!menusAtRest()) return true;
  return state_ == STATE_GAME && (!gameMenu_.isAtRest() || !addRobotMenu_.isAtRest());
}

std::string Robby::restingState() const {
  if (state_ == STATE_GAME && gameMenu_.open) return "in-game menu";
  return screenSteps().name(state_);
}

std::string Robby::restingScreen() const {
  return isReady() && sceneAtRest() && !controlsMoving() ? restingState() : std::string();
}

// Robots walking, turning, held or running a program, a robot easing onto
// its cell, the panel, the markers and the stars.
bool Robby::gameAtRest() const {
  return fleet_.isStill() && queuePanel_.isAtRest() && mapMarkers_.isAtRest();
}

// Whether a layer the state shows changed since it was last drawn.
bool Robby::drawnLayersChanged() const {
  for (ofxInteractiveLayer* layer : gameScene()->getLayers()) {
    const std::string& name = layer->getName();
    bool drawn = !drawnByOwner(name);
    if (name == "main_menu") drawn = mainMenu_.drawsLayer();
    if (name == "info_map_menu") drawn = infoMapMenu_.visible;
    if (name == "instruction_menu") drawn = instructionMenu_.open;
    if (drawn && layer->changedSinceDrawn()) return true;
  }
  return false;
}

// Tiles still spreading out right of the map strip's view show nothing but
// want their updates: the next one at the loop's rate.
uint64_t Robby::restWaitMillis() const {
  if (RobbyCarouselManager::getInstance().settlingOutOfSight()) return carousel_core::StepPacer::millisPerStep();
  return SceneGameScreen::restWaitMillis();
}

bool Robby::gameMoving() const {
  if (controlsMoving() || drawnLayersChanged()) return true;
  return state_ == STATE_GAME && (!gameAtRest() || numberDisplayText() != drawnNumberText_);
}

void Robby::drawGame() {
  ofEnableAlphaBlending();
  for (ofxInteractiveLayer* layer : gameScene()->getLayers()) {
    if (!drawnByOwner(layer->getName())) layer->draw();
  }
  if (state_ == STATE_GAME) {
    map_.draw();
    queuePanel_.draw();
    drawNumberDisplay();
    for (const auto& robot : fleet_.robots()) robot->draw();
    queuePanel_.drawPath();
    mapMarkers_.draw();
    gameMenu_.draw();
    addRobotMenu_.draw();
  }
  mainMenu_.draw();
  infoMapMenu_.draw();
  instructionMenu_.draw();
}

void Robby::drawNumberDisplay() {
  drawnNumberText_ = numberDisplayText();
  if (drawnNumberText_.empty()) return;
  ofSetColor(230, 16, 77);
  const ofRectangle box = numberFont_.getStringBoundingBox(drawnNumberText_, 0, 0);
  const ofVec3f c = kNumberDisplayRect.getCenter();
  numberFont_.drawString(drawnNumberText_, c.x - box.width * 0.5f, c.y + box.height * 0.5f);
  ofSetColor(255);
}

// ---- input --------------------------------------------------------------------

void Robby::onPress(const tesmira::ScreenPointer& pointer) { touchDown(pointer.x(), pointer.y(), pointer.id); }
void Robby::onDrag(const tesmira::ScreenPointer& pointer) { touchMoved(pointer.x(), pointer.y(), pointer.id); }
void Robby::onRelease(const tesmira::ScreenPointer& pointer) { touchUp(pointer.x(), pointer.y(), pointer.id); }

void Robby::touchDown(int x, int y, int id) { route(Touch::Down, x, y, id); }
void Robby::touchMoved(int x, int y, int id) { route(Touch::Moved, x, y, id); }
void Robby::touchUp(int x, int y, int id) { route(Touch::Up, x, y, id); }

// Each menu takes the presses and moves of its own state; every menu sees
// each release (to let go of a finger it held), told whether it is active.
template <class Menu>
void Robby::routeMenu(Menu& menu, bool owns, Touch phase, int x, int y, int id) {
  switch (phase) {
    case Touch::Down:
      if (owns) menu.touchDown(x, y, id);
      break;
    case Touch::Moved:
      if (owns) menu.touchMoved(x, y, id);
      break;
    case Touch::Up:
      menu.active = owns;
      menu.touchUp(x, y, id);
      break;
  }
}

void Robby::route(Touch phase, int x, int y, int id) {
  if (!isReady()) return;
  requestDraw();
  ofVec2f down(static_cast<float>(x), static_cast<float>(y));
  if (phase == Touch::Down) {
    downAt_[id] = down;
  } else if (auto held = downAt_.find(id); held != downAt_.end()) {
    down = held->second;
    if (phase == Touch::Up) downAt_.erase(held);
  }
  if (state_ == STATE_GAME || phase == Touch::Up) routeGame(phase, x, y, id, down);
  routeMenu(mainMenu_, state_ == STATE_MAIN_MENU, phase, x, y, id);
  routeMenu(infoMapMenu_, state_ == STATE_INFO, phase, x, y, id);
  routeMenu(instructionMenu_, state_ == STATE_INSTRUCTION, phase, x, y, id);
  noteInputScreen();
}

// The state's menu, or in the game the board, the in-game menu or the tape
// (open or on its way).
int Robby::inputScreen() const {
  enum { kBoard, kGameMenu, kTape };
  int part = kBoard;
  if (state_ == STATE_GAME && gameMenu_.open) {
    part = kGameMenu;
  } else if (state_ == STATE_GAME && addRobotMenu_.state != 1) {
    part = kTape;
  }
  return state_ * 3 + part;
}

void Robby::noteInputScreen() {
  const int now = inputScreen();
  if (now == inputScreen_) return;
  inputScreen_ = now;
  letGoOfFingers();
  endClicksAway();
}

void Robby::endClicksAway() {
  const bool game = state_ == STATE_GAME;
  if (state_ != STATE_MAIN_MENU) mainMenu_.endClicks();
  if (state_ != STATE_INFO) infoMapMenu_.endClicks();
  if (state_ != STATE_INSTRUCTION) instructionMenu_.endClicks();
  // In the game: the board (its menu button and the tape's button on it),
  // the open in-game menu or the open tape, as inputScreen() tells them.
  const bool menuOpen = game && gameMenu_.open;
  const bool tapeOut = game && !menuOpen && addRobotMenu_.state != 1;
  const bool board = game && !menuOpen && !tapeOut;
  if (!board) {
    pad_.endClicks();
    fleet_.endClicks();
  }
  if (!board && !menuOpen) gameMenu_.endClicks();
  if (!board && !tapeOut) addRobotMenu_.endClicks();
}

void Robby::letGoOfFingers() {
  downAt_.clear();
  forgetHeldPointers();
  fleet_.letGo();
  queuePanel_.letGo();
  for (RobbyMenuBase* menu : std::initializer_list<RobbyMenuBase*>{&gameMenu_, &addRobotMenu_, &mainMenu_,
                                                                   &infoMapMenu_, &instructionMenu_}) {
    menu->letGo();
  }
}

// The board (robots, panel, pad) takes touches while the tape is closed and
// the in-game menu shut; the menu and the tape keep out of each other's way.
void Robby::routeGame(Touch phase, int x, int y, int id, const ofVec2f& down) {
  const bool inGame = state_ == STATE_GAME;
  const bool board = addRobotMenu_.state == 1 && !gameMenu_.open;
  switch (phase) {
    case Touch::Down:
      if (board) {
        fleet_.press(x, y, id);
        queuePanel_.selectIcon(x, y, id);
      }
      if (!addRobotMenu_.engaged) gameMenu_.touchDown(x, y, id);
      if (!gameMenu_.busy) addRobotMenu_.touchDown(x, y, id);
      break;
    case Touch::Moved:
      if (board) {
        fleet_.drag(x, y, id);
        queuePanel_.replaceIcon(x, y, id);
      }
      if (addRobotMenu_.state == 1) gameMenu_.touchMoved(x, y, id);
      if (!gameMenu_.open) addRobotMenu_.touchMoved(x, y, id);
      break;
    case Touch::Up:
      if (inGame && board) {
        pad_.press(x, y, static_cast<int>(down.x), static_cast<int>(down.y));
        fleet_.release(x, y, id, down);
        queuePanel_.touchUp(x, y, id);
      }
      gameMenu_.gameActive = inGame;
      addRobotMenu_.active = inGame;
      gameMenu_.touchUp(x, y, id, addRobotMenu_.engaged);
      addRobotMenu_.touchUp(x, y, id, gameMenu_.busy);
      break;
  }
}

// ---- menus --------------------------------------------------------------------

void Robby::onShowComplete(std::string& name) {
  if (name == "infoMenuShowComplete") {
    take(ScreenStep::InfoShown);
  } else if (name == "mainMenuShowComplete") {
    take(ScreenStep::MainMenuShown);
    fleet_.removeAll();
  }
}

void Robby::onMapChosen(std::wstring& path) {
  if (!infoMapMenu_.loadMap(path)) return;
  fromMainMenu_ = true;
  infoMapMenu_.show(true);
  mainMenu_.hide();
}

void Robby::onMenuEvent(std::string& name) {
  requestDraw();
  if (name == "show_path_button_1" || name == "show_path_button_0") {
    queuePanel_.setShowPath(name == "show_path_button_1");
  } else if (name == "show_history_1" || name == "show_history_0") {
    queuePanel_.setShowHistory(name == "show_history_1");
  } else if (name == "close_button_scale") {
    mainMenu_.show();
    setControlsVisible(false, true);
  } else if (name == "description_button_scale") {
    fromMainMenu_ = false;
    infoMapMenu_.show(false);
  } else if (name.find("instruction") != std::string::npos) {
    const bool allowed = screenSteps().allows(state_, ScreenStep::InstructionOpened) &&
                         !(state_ == STATE_MAIN_MENU && mainMenu_.mapChosen);
    if (allowed && !instructionMenu_.open) {
      previousState_ = state_;
      take(ScreenStep::InstructionOpened);
      instructionMenu_.show();
    }
  }
}

void Robby::onMenuClosed() {
  if (state_ == STATE_INSTRUCTION) {
    take(previousState_ == STATE_GAME ? ScreenStep::InstructionClosedToGame : ScreenStep::InstructionClosedToMainMenu);
    instructionMenu_.hide();
    return;
  }
  infoMapMenu_.hide();
  if (fromMainMenu_) {
    mainMenu_.show();
    take(ScreenStep::BackToMainMenu);
  } else {
    take(ScreenStep::BackToGame);
  }
}

void Robby::startMap(std::wstring& path) {
  take(ScreenStep::MapStarted);
  map_.load(path, gameScene());
  mapMarkers_.setMap(&map_);
  std::string kind = map_.defaultRobot;
  if (kind.empty()) {
    ofxInteractiveLayer* layer = gameScene()->getLayer("robots");
    const size_t count = layer ? layer->getObjects().size() : 0;
    if (count > 0) {
      // Half-open: the index never reaches the count.
      size_t index = static_cast<size_t>(ofRandom(0, static_cast<float>(count)));
      kind = layer->getObjects()[std::min(index, count - 1)]->getName();
    }
  }
  addRobot(kind);
  infoMapMenu_.hide();
  setControlsVisible(true, true);
}

void Robby::addRobot(std::string& kind) {
  fleet_.add(kind);
  requestDraw();
}

void Robby::setControlsVisible(bool visible, bool animate) {
  const ofColor c(255, 255, 255, visible ? 255 : 0);
  auto apply = [&](ofxInteractiveObject* o) {
    if (!o) return;
    o->setTargetColor(c, !animate);
    if (!animate) o->setColor(c);
  };
  ofxInteractive* scene = gameScene();
  if (ofxInteractiveLayer* controller = scene->getLayer("controller")) {
    for (ofxInteractiveObject* o : controller->getObjects()) {
      if (o->getName().find("signal") == std::string::npos) apply(o);
    }
  }
  for (const auto& [layer, name] : kGameControls) apply(scene->getObject(layer, name));
}

}  // namespace robot_game
