#include "robot_game/bot/RobbyBot.h"

#include <algorithm>
#include <cmath>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofxFTGLFont.h"
#include "ofxXmlSettings.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_game/common/RunningAnimations.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

const char* const RobbyBot::kFontFile = "Robby/font/Digital Regular.ttf";

namespace {

const char* const kRotate = "rotate_animation";

uint64_t now() { return ofGetElapsedTimeMillis(); }

// A time stamp that is never the "no timer" value 0.
uint64_t stamp() { return std::max<uint64_t>(now(), 1); }

// Milliseconds from `since` to now; 0 when the clock stands before it.
uint64_t since(uint64_t then) {
  uint64_t t = now();
  return t > then ? t - then : 0;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Starts a sequence from its beginning, whether it ran before or not.
void start(AnimationSeq& seq) {
  seq.isPlaying = false;
  seq.play();
}

bool isSprite(const ofxInteractiveObject* object) { return object && object->getType() == RESOURCE_ANIMATION_SPRITE; }

}  // namespace

RobbyBot::RobbyBot(ofxInteractiveObject* templateObject, ofxInteractive* gameScene, float x, float y,
                   RobbyMap* robotMap) {
  setup(templateObject, gameScene, x, y, robotMap);
}

RobbyBot::~RobbyBot() {
  ofLogVerbose("RobbyBot") << "destruction";
  stopOwnSound();
}

void RobbyBot::setup(ofxInteractiveObject* templateObject, ofxInteractive* gameScene, float x, float y,
                     RobbyMap* robotMap) {
  map = robotMap;
  scene = gameScene;
  object = templateObject;
  scale = targetScale = ofVec3f(1, 1, 1);
  moveFrom = position = moveTo = ofVec2f(x, y);
  rotationFrom = angle = rotationTo = 0;
  programFinished = false;
  ofVec2f size = object ? object->getSize() : ofVec2f(0, 0);
  rect.set(x, y, size.x, size.y);
  boardScale = 1;
  rotateButton = scene ? scene->getObject("robots_controls", "rotate_robot") : nullptr;
  deleteButton = scene ? scene->getObject("robots_controls", "del_robot") : nullptr;

  rotateSeq = RobotSequences::get("rotateRobot");
  moveSeq = RobotSequences::get("moveRobot");
  collisionSeq = RobotSequences::get("collisionMove");
  clickButtonSeq = RobotSequences::get("clickButton");
  popSeq = RobotSequences::get("showRotateButton");
  pauseSeq = RobotSequences::get("pauseRobot");
  showRotateButtonSeq = RobotSequences::get("showRotateButton");
  hideRotateButtonSeq = RobotSequences::get("hideRotateButton");
  showDeleteButtonSeq = RobotSequences::get("showDeleteButton");
  hideDeleteButtonSeq = RobotSequences::get("hideDeleteButton");
  hideButtonTimerSeq = RobotSequences::get("hideButtonTimer");

  motion = MOTION_MOVE;
  onBoard = selected = collided = false;
  current = -1;
  number = -1;
  frameStep = 1;
  frame = 0;
  lastFrameTime = 0;

  if (object && map && size.x > 0 && size.y > 0) {
    boardScale = size.y >= size.x ? map->cellHeight / size.y : map->cellWidth / size.x;
    boardScale = std::min(boardScale, 1.0f);
  }
  buttonsShownAt = 0;
  buttonsShown = false;
  state = STATE_FREE;

  numberFont.load(kFontFile, 12);
  selectedNumberFont.load(kFontFile, 16);

  numberRect.set(0, 0, 0, 0);
  std::string kind = getKind();
  ofxXmlSettings robots;
  if (!kind.empty() && robots.loadFile("Robby/robots.xml") && robots.pushTag("robots") && robots.tagExists(kind)) {
    numberRect.set(
        static_cast<float>(robots.getAttribute(kind, "x", 0)), static_cast<float>(robots.getAttribute(kind, "y", 0)),
        static_cast<float>(robots.getAttribute(kind, "w", 0)), static_cast<float>(robots.getAttribute(kind, "h", 0)));
  }
  sound = nullptr;
  if (scene && !kind.empty()) sound = scene->findObject("sounds", kind + "_sound");
}

std::string RobbyBot::getKind() const { return object ? object->getName() : std::string(); }

AnimationSeq& RobbyBot::motionSeq() {
  switch (motion) {
    case MOTION_COLLISION:
      return collisionSeq;
    case MOTION_PAUSE:
      return pauseSeq;
    default:
      return moveSeq;
  }
}

const AnimationSeq& RobbyBot::motionSeq() const { return const_cast<RobbyBot*>(this)->motionSeq(); }

void RobbyBot::playSceneSound(const std::string& name) {
  if (!scene) return;
  if (ofxInteractiveObject* s = scene->getObject("sounds", name)) s->play();
}

void RobbyBot::stopOwnSound() {
  if (sound) sound->stop();
}

void RobbyBot::centreRectOn(const ofVec2f& centre) { rect.setFromCenter(centre.x, centre.y, rect.width, rect.height); }

// ---------------------------------------------------------------------------
// Program

void RobbyBot::addCommand(RobbyBotCommand command) {
  if (number == -1) return;
  queueCommands.push_back(command);
  ofNotifyEvent(commandAdded, command);
}

void RobbyBot::play(bool startFromStart) {
  if (state != STATE_IDLE) return;
  ofLogVerbose("RobbyBot") << "queueCommands.size()  = " << queueCommands.size();
  if (map) {
    for (const RobbyCell& cell : map->cells) {
      if (cell.rect.inside(startPosition) && cell.occupant != -1 && cell.occupant != number) return;
    }
  }
  showButtons(false);
  buttonsShownAt = 0;
  fromStart = startFromStart;
  if (current == -1) current = 0;
  if (queueCommands.empty() || isAnimationPlaying(kRotate, false) || motionSeq().isPlaying) return;

  lastEventPosition.set(-1, -1);
  state = STATE_RUNNING;
  current = 0;
  if (fromStart) {
    moveFrom = position = moveTo = startPosition;
    centreRectOn(startPosition);
    rotationFrom = angle = rotationTo = startAngle;
  }
  if (sound && sound->isFinished()) sound->play();
  if (map) {
    for (RobbyCell& cell : map->cells) {
      if (cell.occupant == number && !cell.rect.inside(moveTo)) cell.occupant = -1;
      if (cell.rect.inside(moveTo) && cell.occupant == -1) cell.occupant = number;
    }
  }
  execute(queueCommands[0]);
}

void RobbyBot::clearProgram() {
  queueCommands.clear();
  current = -1;
  if (state == STATE_RUNNING) state = STATE_IDLE;
}

void RobbyBot::execute(int command) {
  switch (command) {
    case TURN_LEFT:
      turnLeft();
      break;
    case TURN_RIGHT:
      turnRight();
      break;
    case STEP_FORWARD:
      step(true);
      break;
    case STEP_BACKWARD:
      step(false);
      break;
    case PAUSE:
      motion = MOTION_PAUSE;
      moveFrom = moveTo = position;
      start(pauseSeq);
      break;
    default:
      break;
  }
  int index = current;
  ofNotifyEvent(commandStarted, index);
}

void RobbyBot::turnLeft() {
  if (isAnimationPlaying(kRotate, false)) return;
  rotationTo -= 90;
  runningAnimations.emplace_back(kRotate, rotateSeq, nullptr);
}

void RobbyBot::turnRight() {
  if (isAnimationPlaying(kRotate, false)) return;
  rotationTo += 90;
  runningAnimations.emplace_back(kRotate, rotateSeq, nullptr);
}

void RobbyBot::step(bool forward) {
  moveFrom = position;
  moveTo = position;
  motion = MOTION_MOVE;
  int a = ((rotationTo % 360) + 360) % 360;
  float d = forward ? 1.0f : -1.0f;
  float cw = map ? map->cellWidth : 0;
  float ch = map ? map->cellHeight : 0;
  if (a == 90) {
    moveTo.x = moveFrom.x + cw * d;
  } else if (a == 180) {
    moveTo.y = moveFrom.y + ch * d;
  } else if (a == 270) {
    moveTo.x = moveFrom.x - cw * d;
  } else if (a == 0) {
    moveTo.y = moveFrom.y - ch * d;
  }
  if (!map || !map->getBoardRect().inside(moveTo)) {
    // A bump at the board's edge: the program goes on.
    motion = MOTION_COLLISION;
    start(collisionSeq);
    return;
  }
  checkTargetCell();
  start(motionSeq());
}

void RobbyBot::checkTargetCell() {
  if (!map) return;
  for (RobbyCell& cell : map->cells) {
    if (!cell.rect.inside(moveTo)) continue;
    targetCell.set(static_cast<float>(cell.column), static_cast<float>(cell.row));
    if (cell.type != CELL_OBSTACLE && (cell.occupant == number || cell.occupant == -1)) {
      cell.occupant = number;
      continue;
    }
    motion = MOTION_COLLISION;
    collided = true;
    if (cell.type == CELL_OBSTACLE) {
      ofVec3f event(moveTo.x, moveTo.y, 1);
      ofNotifyEvent(cellEvent, event);
    } else {
      playSceneSound("forbidden_cell_sound");
    }
    stopOwnSound();
  }
  if (!collided) {
    for (RobbyCell& cell : map->cells) {
      if (cell.occupant == number && !cell.rect.inside(moveTo)) cell.occupant = -1;
    }
  }
}

void RobbyBot::advance() {
  if (collided) {
    if (!isAnimationPlaying(kRotate, false) && !motionSeq().isPlaying) {
      int end = -1;
      ofNotifyEvent(commandStarted, end);
      current = 0;
      collided = false;
      state = STATE_IDLE;
    }
    return;
  }
  if (state != STATE_RUNNING || isRotating()) return;
  current += 1;
  if (current >= 0 && current < static_cast<int>(queueCommands.size())) {
    execute(queueCommands[static_cast<size_t>(current)]);
    return;
  }
  int end = -1;
  ofNotifyEvent(commandStarted, end);
  current = 0;
  state = STATE_IDLE;
  if (!fromStart) clearProgram();
  programFinished = true;
  stopOwnSound();
}

// ---------------------------------------------------------------------------
// Per frame

void RobbyBot::update() {
  applyDrag();
  advance();
  updateMotion();
  updateAnimations();
  if (buttonsShownAt != 0 && since(buttonsShownAt) > 2000) {
    showButtons(false);
    buttonsShownAt = 0;
  }
  animateFrames(isAnimationPlaying(kRotate, false) || motionSeq().isPlaying);
  if (sound && state == STATE_FREE && !sound->isFinished()) sound->stop();
}

void RobbyBot::updateMotion() {
  AnimationSeq& seq = motionSeq();
  seq.update();
  if (seq.isPlaying) {
    float v = seq.getValue();
    position.set(lerp(moveFrom.x, moveTo.x, v), lerp(moveFrom.y, moveTo.y, v));
    lastCell = previousCell = position;
    centreRectOn(position);
  } else {
    moveFrom = moveTo;
  }
  checkCells();
  popSeq.update();
  if (popSeq.isPlaying) {
    float v = popSeq.getValue();
    scale.set(v, v, v);
  } else {
    scale.x = lerp(scale.x, targetScale.x, 0.1f);
    scale.y = lerp(scale.y, targetScale.y, 0.1f);
  }
  ofVec3f centre = rect.getCenter();
  ofVec2f rotateSize = rotateButton ? rotateButton->getSize() : ofVec2f(0, 0);
  ofVec2f deleteSize = deleteButton ? deleteButton->getSize() : ofVec2f(0, 0);
  rotateButtonRect.setFromCenter(centre.x, centre.y, rotateSize.x, rotateSize.y);
  deleteButtonRect.setFromCenter(centre.x + rect.width, centre.y, deleteSize.x, deleteSize.y);
}

void RobbyBot::checkCells() {
  if (!map) return;
  for (RobbyCell& cell : map->cells) {
    if (!cell.rect.inside(position)) continue;
    if (cell.type == CELL_STAR && position != lastEventPosition && state == STATE_RUNNING) {
      ofVec3f event(position.x, position.y, CELL_STAR);
      cell.type = CELL_FREE;
      lastEventPosition = position;
      ofNotifyEvent(cellEvent, event);
    }
    if (cell.type > CELL_STAR && state == STATE_IDLE && lastEventPosition.distance(position) > 1) {
      ofVec3f event(position.x, position.y, static_cast<float>(cell.type));
      lastEventPosition = position;
      programFinished = false;
      ofNotifyEvent(cellEvent, event);
    }
  }
  if (programFinished && position != lastEventPosition) playSceneSound("robby_commands_complete_sound");
  programFinished = false;
}

void RobbyBot::updateAnimations() {
  updateRunningAnimations(
      runningAnimations,
      [this](Animation& record, float v) {
        if (record.name.find("button_rotate_scale") != std::string::npos) rotateButtonScale.set(v, v);
        if (record.name.find("button_delete_scale") != std::string::npos) deleteButtonScale.set(v, v);
        if (record.name.find("hide_button_delete_scale") != std::string::npos && state == STATE_DELETING) {
          scale.set(v, v, v);
          targetScale.set(v, v, v);
        }
        if (record.name == kRotate) {
          angle = static_cast<int>(lerp(static_cast<float>(rotationFrom), static_cast<float>(rotationTo), v));
        }
      },
      [this](const Animation& record) { onAnimationEnd(record); });
}

void RobbyBot::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == kRotate) {
    rotationFrom = rotationTo;
    angle = rotationTo;
    ofNotifyEvent(rotationFinished, *this);
  } else if (name == "button_rotate_scale") {
    ofLogVerbose("RobbyBot") << "is rotate!!!";
    turnRight();
    startAngle = rotationTo;
    startPosition = lastCell;
  } else if (name == "button_delete_scale") {
    ofLogVerbose("RobbyBot") << "is delete!!!";
    state = STATE_DELETING;
    showButtons(false);
  } else if (name == "show_button_delete_scale") {
    buttonsShown = true;
    start(hideButtonTimerSeq);
  } else if (name == "hide_button_delete_scale") {
    buttonsShown = false;
    if (state == STATE_DELETING) {
      ofNotifyEvent(deleteRequested, *this);
      state = STATE_FREE;
    }
  }
}

void RobbyBot::showButtons(bool show) {
  if (show && !buttonsShown) {
    runningAnimations.emplace_back("show_button_rotate_scale", showRotateButtonSeq, nullptr);
    runningAnimations.emplace_back("show_button_delete_scale", showDeleteButtonSeq, nullptr);
  } else if (!show && buttonsShown) {
    runningAnimations.emplace_back("hide_button_rotate_scale", hideRotateButtonSeq, nullptr);
    runningAnimations.emplace_back("hide_button_delete_scale", hideDeleteButtonSeq, nullptr);
  }
}

void RobbyBot::animateFrames(bool moving) {
  const bool sprite = isSprite(object);
  const int count = sprite ? std::max(1, object->getFrameCount()) : 1;
  const int duration = sprite ? std::max(0, object->getFrameDuration()) : 0;
  if (since(lastFrameTime) > static_cast<uint64_t>(duration)) {
    if (frame != 0 || moving) frame += frameStep;
    lastFrameTime = now();
  }
  if (!sprite || !object->getPlayOnlyForward()) {
    if (frame >= count - 1) frameStep = -1;
    if (frame <= 0) frameStep = 1;
  } else if (frame >= count - 1) {
    frame = 0;
  }
  frame = std::max(0, std::min(frame, count - 1));
}

void RobbyBot::applyDrag() {
  for (const auto& [id, point] : touches) {
    auto previous = previousTouches.find(id);
    if (previous == previousTouches.end()) continue;
    rect.x += point.x - previous->second.x;
    rect.y += point.y - previous->second.y;
    ofVec3f centre = rect.getCenter();
    position.set(centre.x, centre.y);
  }
  previousTouches = touches;
}

// ---------------------------------------------------------------------------
// Touches

bool RobbyBot::isRotating() const { return isAnimationPlaying(kRotate, false) || motionSeq().isPlaying; }

bool RobbyBot::isStill() const {
  return state != STATE_RUNNING && state != STATE_DELETING && !isRotating() && !popSeq.isPlaying &&
         runningAnimations.empty() && touches.empty() && frame == 0 && scale.distance(targetScale) < 0.005f;
}

bool RobbyBot::isAnimationPlaying(const std::string& name, bool contains) const {
  return ::isAnimationPlaying(runningAnimations, name, contains);
}

bool RobbyBot::onTouch(int x, int y, int id, bool released) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (released) {
    if (buttonsShown) {
      if (buttonHitTest(fx, fy, rotateButtonRect, rotateButton) && !isAnimationPlaying("button_rotate", true)) {
        runningAnimations.emplace_back("button_rotate_scale", clickButtonSeq, nullptr);
        buttonsShownAt = stamp();
        playSceneSound("button_click");
      }
      // One deletion at a time: a second tap while it is under way is ignored.
      bool deleting = state == STATE_DELETING || isAnimationPlaying("button_delete_scale", false) ||
                      isAnimationPlaying("hide_button_delete_scale", false);
      if (!deleting && buttonHitTest(fx, fy, deleteButtonRect, deleteButton)) {
        runningAnimations.emplace_back("button_delete_scale", clickButtonSeq, nullptr);
        buttonsShownAt = stamp();
        playSceneSound("delete_robby_sound");
      }
    }
    auto held = touches.find(id);
    if (held == touches.end()) return false;
    // The stretch the finger went since the last update, up to where it
    // lifted, is followed before the touch lets go: on a slow frame a
    // release often arrives in the same frame as several moves.
    held->second = ofVec2f(fx, fy);
    applyDrag();
    touches.erase(id);
    previousTouches.erase(id);
    return true;
  }
  if (!touches.empty() && touches.count(id) == 0) return false;
  if (touches.empty()) {
    if (!hitTest(fx, fy)) return false;
    showButtons(true);
    pickupPosition = position;
    // The first stretch is measured from where the touch took the robot, not
    // from where it was at the next update: moves that arrive in the same
    // frame as the touch down would otherwise be lost for good, leaving the
    // robot behind the finger.
    previousTouches[id] = ofVec2f(fx, fy);
  }
  buttonsShownAt = stamp();
  onBoard = false;
  if (targetScale.x != 1) targetScale.set(1, 1, 1);
  state = STATE_FREE;
  touches[id] = ofVec2f(fx, fy);
  return true;
}

bool RobbyBot::placedHitTest(ofxInteractiveObject* target, float x, float y, const ofVec2f& centre, int spriteFrame) {
  if (!target) return false;
  ofVec2f size = target->getSize();
  if (size.x <= 0 || size.y <= 0) return false;
  ofVec3f savedPosition = target->getPosition();
  ofRectangle savedHitRect = target->getHitRect();
  int savedFrame = target->getCurrentFrame();
  ofVec3f placed(centre.x - size.x / 2, centre.y - size.y / 2, savedPosition.z);
  target->setPosition(placed);
  target->setHitRect(ofRectangle(placed.x, placed.y, size.x, size.y));
  if (spriteFrame >= 0 && isSprite(target)) target->setCurrentFrame(spriteFrame);
  bool hit = target->hitTest(x, y);
  target->setPosition(savedPosition);
  target->setHitRect(savedHitRect);
  if (isSprite(target)) target->setCurrentFrame(savedFrame);
  return hit;
}

bool RobbyBot::hitTest(float x, float y) {
  if (scale.x == 0 || scale.y == 0) return false;
  ofVec3f c = rect.getCenter();
  float dx = x - c.x, dy = y - c.y;
  float radians = -static_cast<float>(angle) * static_cast<float>(M_PI) / 180.0f;
  float rx = dx * std::cos(radians) - dy * std::sin(radians);
  float ry = dx * std::sin(radians) + dy * std::cos(radians);
  return placedHitTest(object, c.x + rx / scale.x, c.y + ry / scale.y, ofVec2f(c.x, c.y), frame);
}

bool RobbyBot::buttonHitTest(float x, float y, const ofRectangle& r, ofxInteractiveObject* button) {
  if (scale.x == 0 || scale.y == 0) return false;
  ofVec3f c = rect.getCenter();
  float px = c.x + (x - c.x) / scale.x, py = c.y + (y - c.y) / scale.y;
  ofVec3f bc = r.getCenter();
  return placedHitTest(button, px, py, ofVec2f(bc.x, bc.y), -1);
}

void RobbyBot::returnToLastCell() {
  moveTo = pickupPosition;
  moveFrom = position;
  motion = MOTION_MOVE;
  start(moveSeq);
  onBoard = false;
  if (targetScale.x != 1) targetScale.set(1, 1, 1);
  playSceneSound("forbidden_cell_sound");
}

void RobbyBot::setOnBoard(bool board) {
  onBoard = board;
  if (board && targetScale.x == 1) {
    targetScale.set(boardScale, boardScale, boardScale);
  } else if (!board && targetScale.x != 1) {
    targetScale.set(1, 1, 1);
  }
}

// ---------------------------------------------------------------------------
// Drawing

void RobbyBot::draw() {
  ofPushMatrix();
  ofEnableAlphaBlending();
  ofVec3f c = rect.getCenter();
  ofTranslate(c.x, c.y);
  ofScale(scale.x, scale.y);
  ofRotate(static_cast<float>(angle));
  ofTranslate(-c.x, -c.y);
  ofSetColor(255);
  if (isSprite(object)) {
    ofImage* strip = object->getImage();
    int frameSize = object->getFrameSize();
    if (strip && frameSize > 0) {
      strip->drawSubsection(rect.x, rect.y, rect.width, rect.height, static_cast<float>(frame * frameSize), 0,
                            static_cast<float>(frameSize), strip->getHeight());
    }
  } else if (object) {
    object->drawAt(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                   static_cast<int>(rect.height));
  }
  if (number != -1) {
    ofxFTGLFont* font = selected ? selectedNumberFont.get() : numberFont.get();
    if (font) {
      ofPushMatrix();
      ofTranslate(rect.x, rect.y);
      std::wstring text = std::to_wstring(number + 1);
      if (selected) {
        ofSetColor(230, 16, 77);
      } else {
        ofSetColor(72, 72, 72);
      }
      ofRectangle box = font->getStringBoundingBox(text, 0, 0);
      ofVec3f nc = numberRect.getCenter();
      font->drawString(text, nc.x - box.width * 0.5f, nc.y + box.height * 0.5f);
      ofSetColor(255);
      ofPopMatrix();
    }
  }
  ofTranslate(c.x, c.y);
  ofRotate(-static_cast<float>(angle));
  ofTranslate(-c.x, -c.y);
  auto drawButton = [](ofxInteractiveObject* button, const ofRectangle& r, const ofVec2f& buttonScale) {
    if (!button) return;
    ofVec3f bc = r.getCenter();
    ofPushMatrix();
    ofTranslate(bc.x, bc.y);
    ofScale(buttonScale.x, buttonScale.y);
    ofTranslate(-bc.x, -bc.y);
    button->drawAt(static_cast<int>(r.x), static_cast<int>(r.y));
    ofPopMatrix();
  };
  drawButton(rotateButton, rotateButtonRect, rotateButtonScale);
  drawButton(deleteButton, deleteButtonRect, deleteButtonScale);
  ofDisableAlphaBlending();
  ofPopMatrix();
}

}  // namespace robot_game
