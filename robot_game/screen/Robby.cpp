#include "robot_game/screen/Robby.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/helpers/randomInt.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "robot_game/carousel/RobbyCarouselManager.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

const ofRectangle Robby::kAddArea(24, 127, 373, 932);
const ofRectangle Robby::kNumberDisplayRect(1671, 637, 75, 59);

namespace {

// The layers their owners draw themselves. The instruction menu draws its
// layer while it is open; drawn by the common pass too, its half-transparent
// pages and background would be blended twice.
bool drawnByOwner(const std::string& layer) {
  return layer == "game_menu" || layer == "map_event_animation" || layer == "info_map_menu" || layer == "main_menu" ||
         layer == "instruction_menu";
}

float distance(const ofVec2f& a, const ofVec2f& b) { return a.distance(b); }

ofVec2f centreOf(const ofRectangle& r) { return ofVec2f(r.x + r.width / 2, r.y + r.height / 2); }

}  // namespace

Robby::Robby() { loadScenes(); }

Robby::~Robby() {
  RobbyCarouselManager::getInstance().release();
  removeAllRobots();
  if (subscribed) {
    ofRemoveListener(addRobotMenu.addRobotEvent, this, &Robby::addRobot);
    ofRemoveListener(gameMenu.menuEvent, this, &Robby::onMenuEvent);
    ofRemoveListener(mainMenu.menuEvent, this, &Robby::onMenuEvent);
    ofRemoveListener(mainMenu.mapChosenEvent, this, &Robby::onMapChosen);
    ofRemoveListener(mainMenu.showCompleteEvent, this, &Robby::onShowComplete);
    ofRemoveListener(infoMapMenu.showCompleteEvent, this, &Robby::onShowComplete);
    ofRemoveListener(infoMapMenu.startEvent, this, &Robby::startMap);
    ofRemoveListener(infoMapMenu.returnEvent, this, &Robby::onMenuClosed);
    ofRemoveListener(instructionMenu.closeEvent, this, &Robby::onMenuClosed);
  }
}

void Robby::loadScenes() {
  previousTouchCount = touchCount = 0;
  state = STATE_TRANSITION;
  loadScene.load("Robby/load.xml");
  loadScene.updateUntilLoaded();
  gameScene.setLoadingScreen(&loadScene);
  gameScene.load("Robby/game.xml");
  // The frame buffer is allocated at the first draw, where a GL context is
  // sure to exist.
  ofSetFrameRate(90);
  queuePanel.setup(&gameScene);
  fromMainMenu = sceneLoaded = allRobotsMode = false;
  clickButtonSeq = RobotSequences::get("clickButton");
  signal1Seq = RobotSequences::get("signal1Anim");
  signal2Seq = RobotSequences::get("signal2Anim");
  signal3Seq = RobotSequences::get("signal3Anim");
  pendingDelete.clear();
  numberFont.loadFont(RobbyBot::kFontFile, 18, true, false, false, 0, 72);
  area = gameScene.getFittedFrame().getFitted();
  selectedRobot = nullptr;
}

void Robby::setupOnce() {
  mapMarkers.setup(&gameScene);
  addRobotMenu.setup(&gameScene);
  gameMenu.setup(&gameScene);
  mainMenu.setup(&gameScene);
  infoMapMenu.setup(&gameScene);
  instructionMenu.setup(&gameScene);
  ofAddListener(addRobotMenu.addRobotEvent, this, &Robby::addRobot);
  ofAddListener(gameMenu.menuEvent, this, &Robby::onMenuEvent);
  ofAddListener(mainMenu.menuEvent, this, &Robby::onMenuEvent);
  ofAddListener(mainMenu.mapChosenEvent, this, &Robby::onMapChosen);
  ofAddListener(mainMenu.showCompleteEvent, this, &Robby::onShowComplete);
  ofAddListener(infoMapMenu.showCompleteEvent, this, &Robby::onShowComplete);
  ofAddListener(infoMapMenu.startEvent, this, &Robby::startMap);
  ofAddListener(infoMapMenu.returnEvent, this, &Robby::onMenuClosed);
  ofAddListener(instructionMenu.closeEvent, this, &Robby::onMenuClosed);
  subscribed = true;
  setControlsVisible(false, false);
  mainMenu.show();
}

// ---- frame ------------------------------------------------------------------

void Robby::update() {
  gameScene.update();
  if (!sceneLoaded) {
    sceneLoaded = gameScene.updateLoadingScreen();
    if (!sceneLoaded) return;
    setupOnce();
  }
  if (state == STATE_GAME) {
    map.update();
    // By index: a robot's update may raise events that the screen answers.
    for (size_t i = 0; i < robots.size(); ++i) robots[i]->update();
    snapRobots();
    releaseNumbers();
    queuePanel.update();
    addRobotMenu.update();
    gameMenu.update();
    deletePendingRobot();
    mapMarkers.update();
  }
  updateButtonAnimations();
  mainMenu.update();
  infoMapMenu.update();
  instructionMenu.update();
  previousTouchCount = touchCount;
  const std::string resting = restingScreen();
  if (resting != reportedRest && !resting.empty()) ofLogNotice("Robby") << resting << " at rest";
  reportedRest = resting;
}

bool Robby::layerSettled(const std::string& name) const {
  ofxInteractiveLayer* layer = gameScene.findLayer(name);
  if (!layer) return true;
  for (const ofxInteractiveObject* o : layer->getObjects()) {
    const ofColor c = o->getColor(), t = o->getTargetColor();
    if (std::abs(c.r - t.r) + std::abs(c.g - t.g) + std::abs(c.b - t.b) + std::abs(c.a - t.a) > 2) return false;
    if (o->getPosition().distance(o->getTargetPosition()) > 0.5f) return false;
    if (o->getScale().distance(o->getTargetScale()) > 0.005f) return false;
  }
  return true;
}

std::string Robby::restingScreen() const {
  // A menu sliding in or out (the carousel sliding away included) keeps
  // every screen from rest: it covers what lies below.
  if (!sceneLoaded || !buttonAnimations.empty() || !mainMenu.isAtRest() || !infoMapMenu.isAtRest() ||
      !instructionMenu.isAtRest()) {
    return "";
  }
  switch (state) {
    case STATE_MAIN_MENU:
      return layerSettled("main_menu") ? "main menu" : "";
    case STATE_INFO:
      return layerSettled("info_map_menu") ? "map information" : "";
    case STATE_INSTRUCTION:
      return layerSettled("instruction_menu") ? "instructions" : "";
    case STATE_GAME:
      if (!gameMenu.isAtRest() || !addRobotMenu.isAtRest()) return "";
      if (!layerSettled("controller") || !layerSettled("add_menu") || !layerSettled("game_menu")) return "";
      return gameMenu.open ? "in-game menu" : "game";
    default:
      return "";
  }
}

// The game itself (robots, sprites, lamps) and the transitions draw every
// frame. In the menus a frame is skipped when no layer drawn in that state
// changed since the last draw and no menu moves anything of its own.
bool Robby::needsDraw() {
  if (!sceneLoaded || !frameBuffer.isAllocated() || state == STATE_GAME || state == STATE_TRANSITION) return true;
  if (!buttonAnimations.empty() || !mainMenu.isAtRest() || !infoMapMenu.isAtRest() || !instructionMenu.isAtRest()) {
    return true;
  }
  for (ofxInteractiveLayer* layer : gameScene.getLayers()) {
    const std::string& name = layer->getName();
    bool drawn = !drawnByOwner(name);
    if (name == "main_menu") drawn = mainMenu.drawsLayer();
    if (name == "info_map_menu") drawn = infoMapMenu.visible;
    if (name == "instruction_menu") drawn = instructionMenu.open;
    if (drawn && layer->changedSinceDrawn()) return true;
  }
  return false;
}

void Robby::draw() {
  const int w = gameScene.getNativeWidth(), h = gameScene.getNativeHeight();
  if (!frameBuffer.isAllocated()) frameBuffer.allocate(w, h, GL_RGBA);
  ofEnableAlphaBlending();
  frameBuffer.begin();
  ofSetColor(0);
  ofDrawRectangle(0, 0, w, h);
  ofSetColor(255);
  if (!sceneLoaded) {
    gameScene.drawLoadingScreen();
  } else {
    for (ofxInteractiveLayer* layer : gameScene.getLayers()) {
      if (!drawnByOwner(layer->getName())) layer->draw();
    }
    if (state == STATE_GAME) {
      map.draw();
      queuePanel.draw();
      drawNumberDisplay();
      for (auto& robot : robots) robot->draw();
      queuePanel.drawPath();
      mapMarkers.draw();
      gameMenu.draw();
      addRobotMenu.draw();
    }
    mainMenu.draw();
    infoMapMenu.draw();
    instructionMenu.draw();
  }
  frameBuffer.end();
  ofSetColor(255);
  frameBuffer.draw(area.x, area.y, area.width, area.height);
}

void Robby::drawNumberDisplay() {
  const std::string text = numberDisplayText();
  if (text.empty()) return;
  ofSetColor(230, 16, 77);
  const ofRectangle box = numberFont.getStringBoundingBox(text, 0, 0);
  const ofVec2f c = centreOf(kNumberDisplayRect);
  numberFont.drawString(text, c.x - box.width * 0.5f, c.y + box.height * 0.5f);
  ofSetColor(255);
}

std::string Robby::numberDisplayText() const {
  if (allRobotsMode) return "BCE";
  if (selectedRobot && selectedRobot->number != -1) return std::to_string(selectedRobot->number + 1);
  return "";
}

// ---- input ------------------------------------------------------------------

void Robby::windowResized(int width, int height) {
  gameScene.resize(width, height);
  area = gameScene.getFittedFrame().getFitted();
}

ofVec2f Robby::toNative(float x, float y) const {
  return gameScene.getFittedFrame().mapToFrame(static_cast<int>(x), static_cast<int>(y));
}

// A blob's centroid is normalised to the screen, so times the screen size (not
// the window's) it is the finger's window position.
void Robby::blobAdded(ofxCvBlob& blob) {
  ofVec2f p = toNative(blob.centroid.x * ofGetScreenWidth(), blob.centroid.y * ofGetScreenHeight());
  touchDown(static_cast<int>(p.x), static_cast<int>(p.y), blob.id);
  touchCount += 1;
  lastBlobAddedFrame = ofGetFrameNum();
}

void Robby::blobMoved(ofxCvBlob& blob) {
  ofVec2f p = toNative(blob.centroid.x * ofGetScreenWidth(), blob.centroid.y * ofGetScreenHeight());
  touchMoved(static_cast<int>(p.x), static_cast<int>(p.y), blob.id);
}

void Robby::blobRemoved(ofxCvBlob& blob) {
  lastBlobRemovedFrame = ofGetFrameNum();
  ofVec2f p = toNative(blob.centroid.x * ofGetScreenWidth(), blob.centroid.y * ofGetScreenHeight());
  touchUp(static_cast<int>(p.x), static_cast<int>(p.y), blob.id);
  touchCount -= 1;
}

void Robby::mousePressed(int x, int y, int button) {
  if (previousTouchCount > 0 || touchCount > 0 || ofGetFrameNum() == lastBlobAddedFrame) return;
  ofVec2f p = toNative(x, y);
  touchDown(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void Robby::mouseDragged(int x, int y, int button) {
  if (previousTouchCount > 0 || touchCount > 0) return;
  ofVec2f p = toNative(x, y);
  touchMoved(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void Robby::mouseReleased(int x, int y, int button) {
  if (previousTouchCount > 0 || touchCount > 0 || ofGetFrameNum() == lastBlobRemovedFrame) return;
  ofVec2f p = toNative(x, y);
  touchUp(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void Robby::touchDown(int x, int y, int id) {
  if (!sceneLoaded) return;
  if (state == STATE_GAME) {
    if (addRobotMenu.state == 1 && !gameMenu.open) {
      pickRobot(id, x, y);
      if (!robots.empty() && robots.back()->number != -1 && robots.back()->hitTest(x, y)) {
        for (auto& robot : robots) robot->selected = false;
        selectedRobot = robots.back().get();
        selectedRobot->selected = true;
        allRobotsMode = false;
      }
      queuePanel.selectIcon(x, y, id);
    }
    if (!addRobotMenu.engaged) gameMenu.touchDown(x, y, id);
    if (!gameMenu.busy) addRobotMenu.touchDown(x, y, id);
  } else if (state == STATE_MAIN_MENU) {
    mainMenu.touchDown(x, y, id);
  } else if (state == STATE_INFO) {
    infoMapMenu.touchDown(x, y, id);
  } else if (state == STATE_INSTRUCTION) {
    instructionMenu.touchDown(x, y, id);
  }
}

void Robby::touchMoved(int x, int y, int id) {
  if (!sceneLoaded) return;
  if (state == STATE_GAME) {
    if (addRobotMenu.state == 1 && !gameMenu.open) {
      for (size_t i = robots.size(); i-- > 0;) {
        if (robots[i]->hasTouch(id)) robots[i]->onTouch(x, y, id, false);
      }
      queuePanel.replaceIcon(x, y, id);
    }
    if (addRobotMenu.state == 1) gameMenu.touchMoved(x, y, id);
    if (!gameMenu.open) addRobotMenu.touchMoved(x, y, id);
  } else if (state == STATE_MAIN_MENU) {
    mainMenu.touchMoved(x, y, id);
  } else if (state == STATE_INFO) {
    infoMapMenu.touchMoved(x, y, id);
  } else if (state == STATE_INSTRUCTION) {
    instructionMenu.touchMoved(x, y, id);
  }
}

void Robby::touchUp(int x, int y, int id) {
  if (!sceneLoaded) return;
  if (state == STATE_GAME && addRobotMenu.state == 1 && !gameMenu.open) {
    pressControllerButton(x, y);
    for (size_t i = robots.size(); i-- > 0;) robots[i]->onTouch(x, y, id, true);
    queuePanel.touchUp(x, y, id);
  }
  gameMenu.gameActive = state == STATE_GAME;
  addRobotMenu.active = state == STATE_GAME;
  gameMenu.touchUp(x, y, id, addRobotMenu.engaged);
  addRobotMenu.touchUp(x, y, id, gameMenu.busy);
  mainMenu.active = state == STATE_MAIN_MENU;
  mainMenu.touchUp(x, y, id);
  infoMapMenu.active = state == STATE_INFO;
  infoMapMenu.touchUp(x, y, id);
  instructionMenu.active = state == STATE_INSTRUCTION;
  instructionMenu.touchUp(x, y, id);
}

// ---- menus ------------------------------------------------------------------

void Robby::onShowComplete(std::string& name) {
  if (name == "infoMenuShowComplete") {
    state = STATE_INFO;
  } else if (name == "mainMenuShowComplete") {
    state = STATE_MAIN_MENU;
    removeAllRobots();
  }
}

void Robby::onMapChosen(std::wstring& path) {
  if (!infoMapMenu.loadMap(path)) return;
  fromMainMenu = true;
  infoMapMenu.show(true);
  mainMenu.hide();
}

void Robby::onMenuEvent(std::string& name) {
  if (name == "show_path_button_1" || name == "show_path_button_0") {
    queuePanel.setShowPath(name == "show_path_button_1");
  } else if (name == "show_history_1" || name == "show_history_0") {
    queuePanel.setShowHistory(name == "show_history_1");
  } else if (name == "close_button_scale") {
    mainMenu.show();
    setControlsVisible(false, true);
  } else if (name == "description_button_scale") {
    fromMainMenu = false;
    infoMapMenu.show(false);
  } else if (name.find("instruction") != std::string::npos) {
    const bool allowed = state == STATE_GAME || (state == STATE_MAIN_MENU && !mainMenu.mapChosen);
    if (allowed && !instructionMenu.open) {
      previousState = state;
      state = STATE_INSTRUCTION;
      instructionMenu.show();
    }
  }
}

void Robby::onMenuClosed() {
  if (state == STATE_INSTRUCTION) {
    state = previousState;
    instructionMenu.hide();
    return;
  }
  infoMapMenu.hide();
  if (fromMainMenu) {
    mainMenu.show();
    state = STATE_TRANSITION;
  } else {
    state = STATE_GAME;
  }
}

void Robby::startMap(std::wstring& path) {
  state = STATE_GAME;
  map.load(path, &gameScene);
  mapMarkers.setMap(&map);
  std::string kind = map.defaultRobot;
  if (kind.empty()) {
    ofxInteractiveLayer* layer = gameScene.getLayer("robots");
    const size_t count = layer ? layer->getObjects().size() : 0;
    if (count > 0) {
      // Half-open: the index never reaches the count.
      size_t index = static_cast<size_t>(ofRandom(0, static_cast<float>(count)));
      kind = layer->getObjects()[std::min(index, count - 1)]->getName();
    }
  }
  addRobot(kind);
  infoMapMenu.hide();
  setControlsVisible(true, true);
}

void Robby::setControlsVisible(bool visible, bool animate) {
  const ofColor c(255, 255, 255, visible ? 255 : 0);
  auto apply = [&](ofxInteractiveObject* o) {
    if (!o) return;
    o->setTargetColor(c, !animate);
    if (!animate) o->setColor(c);
  };
  if (ofxInteractiveLayer* controller = gameScene.getLayer("controller")) {
    for (ofxInteractiveObject* o : controller->getObjects()) {
      if (o->getName().find("signal") == std::string::npos) apply(o);
    }
  }
  apply(gameScene.getObject("game", "background"));
  apply(gameScene.getObject("add_menu", "add_robot_button"));
  apply(gameScene.getObject("add_menu", "robby_text"));
  apply(gameScene.getObject("game_menu", "game_menu_button"));
  apply(gameScene.getObject("game_menu", "menu_text"));
}

// ---- robots -----------------------------------------------------------------

void Robby::addRobot(std::string& kind) {
  ofxInteractiveLayer* layer = gameScene.getLayer("robots");
  if (!layer || layer->getObjects().empty()) {
    ofLogWarning("Robby") << "no robot kinds in layer \"robots\": no robot added";
    return;
  }
  ofxInteractiveObject* templ = gameScene.findObject("robots", kind);
  if (!templ) {
    const std::vector<ofxInteractiveObject*>& kinds = layer->getObjects();
    templ = kinds[static_cast<size_t>(tesmira::randomInt(0, static_cast<int>(kinds.size()) - 1))];
    ofLogWarning("Robby") << "no robot kind \"" << kind << "\": adding a " << templ->getName();
  }
  const ofVec2f size = templ->getSize();
  const int top = static_cast<int>(kAddArea.y), left = static_cast<int>(kAddArea.x);
  const int bottom = std::max(top, static_cast<int>(kAddArea.y + kAddArea.height - size.y));
  const int right = std::max(left, static_cast<int>(kAddArea.x + kAddArea.width - size.x));
  const int y = tesmira::randomInt(top, bottom);
  const int x = tesmira::randomInt(left, right);
  robots.push_back(std::make_unique<RobbyBot>(templ, &gameScene, static_cast<float>(x), static_cast<float>(y), &map));
  RobbyBot& robot = *robots.back();
  if (robot.state == RobbyBot::STATE_FREE) robot.popSeq.play();
  subscribe(robot);
}

void Robby::subscribe(RobbyBot& robot) {
  ofAddListener(robot.deleteRequested, this, &Robby::onRobotDeleteRequest);
  ofAddListener(robot.cellEvent, this, &Robby::onCellEvent);
}

void Robby::unsubscribe(RobbyBot& robot) {
  ofRemoveListener(robot.deleteRequested, this, &Robby::onRobotDeleteRequest);
  ofRemoveListener(robot.cellEvent, this, &Robby::onCellEvent);
}

RobbyBot* Robby::findRobot(const RobbyBot* robot) const {
  for (const auto& r : robots) {
    if (r.get() == robot) return r.get();
  }
  return nullptr;
}

void Robby::onRobotDeleteRequest(RobbyBot& robot) {
  RobbyBot* found = findRobot(&robot);
  if (!found) return;
  // Deleted in the game's next update, after this notification has
  // returned; every robot that asks in one frame is deleted.
  if (std::find(pendingDelete.begin(), pendingDelete.end(), found) == pendingDelete.end()) {
    pendingDelete.push_back(found);
  }
}

void Robby::onCellEvent(ofVec3f& event) { mapMarkers.onCellEvent(event); }

void Robby::clearNumberFromCells(int number) {
  if (number == -1) return;
  for (RobbyCell& cell : map.cells) {
    if (cell.occupant == number) cell.occupant = -1;
  }
}

void Robby::deletePendingRobot() {
  if (pendingDelete.empty()) return;
  std::vector<RobbyBot*> doomed;
  doomed.swap(pendingDelete);
  for (RobbyBot* robot : doomed) {
    auto it = std::find_if(robots.begin(), robots.end(), [robot](const auto& r) { return r.get() == robot; });
    if (it == robots.end()) continue;
    unsubscribe(*robot);
    clearNumberFromCells(robot->number);
    queuePanel.onRobotDeleted(robot);
    queuePanel.clearBot();
    selectedRobot = nullptr;
    robots.erase(it);
  }
}

void Robby::removeAllRobots() {
  queuePanel.clearBot();
  for (auto& robot : robots) {
    unsubscribe(*robot);
    queuePanel.onRobotDeleted(robot.get());
  }
  robots.clear();
  pendingDelete.clear();
  selectedRobot = nullptr;
}

void Robby::playSceneSound(const std::string& name) {
  if (ofxInteractiveObject* sound = gameScene.getObject("sounds", name)) sound->play();
}

void Robby::snapRobots() {
  const float r = (map.cellWidth + map.cellHeight) * 0.25f;
  for (RobbyCell& cell : map.cells) {
    const ofVec2f centre = centreOf(cell.rect);
    for (size_t i = 0; i < robots.size(); ++i) {
      RobbyBot& robot = *robots[i];
      ofRectangle& rect = robot.getRect();
      if (!(distance(centre, centreOf(rect)) < r) || !robot.touches.empty() || robot.isRotating()) continue;
      ofVec2f now = centreOf(rect);
      now += (centre - now) * 0.2f;
      rect.setFromCenter(now.x, now.y, rect.width, rect.height);
      robot.position = now;
      robot.setOnBoard(true);
      if (!(distance(centre, now) < 1) || robot.state != RobbyBot::STATE_FREE) continue;
      assignNumber(robot);
      if (cell.type != 0) {
        if (distance(robot.lastCell, centre) > r) {
          robot.returnToLastCell();
          return;
        }
      } else if (cell.occupant != -1 && cell.occupant != robot.number) {
        robot.returnToLastCell();
        return;
      } else if (cell.occupant == -1) {
        clearNumberFromCells(robot.number);
        cell.occupant = robot.number;
      }
      // Attach: the robot stands on the cell, its motion and turn at rest.
      robot.state = RobbyBot::STATE_IDLE;
      robot.position = robot.moveFrom = robot.moveTo = centre;
      rect.setFromCenter(centre.x, centre.y, rect.width, rect.height);
      robot.rotationFrom = robot.rotationTo = robot.angle;
      robot.lastCell = centre;
      playSceneSound("attach_map_robby_sound");
      if (distance(centre, robot.previousCell) >= map.cellWidth ||
          distance(centre, robot.previousCell) >= map.cellHeight) {
        robot.startPosition = centre;
        robot.startAngle = robot.angle;
        queuePanel.onRobotPlaced(robot);
      }
      robot.previousCell = centre;
    }
  }
}

void Robby::assignNumber(RobbyBot& robot) {
  if (robot.number != -1) return;
  std::set<int> taken;
  for (const auto& other : robots) {
    if ((other->state == RobbyBot::STATE_IDLE || other->state == RobbyBot::STATE_RUNNING) && other->number != -1) {
      taken.insert(other->number);
    }
  }
  int number = 0;
  while (taken.count(number)) ++number;
  robot.number = number;
  if (selectedRobot) selectedRobot->selected = false;
  selectedRobot = &robot;
  robot.selected = true;
  queuePanel.onRobotNumbered();
}

void Robby::releaseNumbers() {
  for (auto& robot : robots) {
    if (!robot->touches.empty() || robot->isRotating() || robot->number == -1 || robot->onBoard) continue;
    clearNumberFromCells(robot->number);
    robot->number = -1;
    queuePanel.onRobotLost();
  }
}

}  // namespace robot_game
