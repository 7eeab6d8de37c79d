/*
 * Runs one robot: its queue of commands, its moves over the map's cells, its dragging by touch and
 * its buttons. play() executes the first command, and each update() follows the drag, starts the
 * next command once the last turn or move has ended, places the robot and then advances its
 * animation records. The value of motion picks the sequence that moves the robot from moveFrom to
 * moveTo, while state tells whether a program runs. Cells carry the number of the robot that
 * occupies them, which is how robots keep out of each other's way. setup() has to come first, as
 * the other methods rely on what it sets.
 */
#include "robot_game/bot/RobbyBot.h"

#include <algorithm>
#include <cmath>

#include "ofGraphics.h"
#include "ofLog.h"
#include "robot_game/bot/PlacedHitTest.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/AnimationNameRules.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

// One name for adding the turn record, asking whether it runs and recognising its steps and end;
// the four uses must agree.
const char* const kRotate = "rotate_animation";

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Starts a sequence from its beginning, whether it ran before or not.
void start(AnimationSeq& seq) {
  seq.isPlaying = false;
  seq.play();
}

}  // namespace

RobbyBot::RobbyBot(ofxInteractiveObject* templateObject, ofxInteractive* gameScene, float x, float y,
                   RobbyMap* robotMap) {
  setup(templateObject, gameScene, x, y, robotMap);
}

RobbyBot::~RobbyBot() {
  ofLogVerbose("RobbyBot") << "destruction";
  // The sound is an object of the scene and could play on after the robot is gone.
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
  buttons_.setup(scene);

  rotateSeq = RobotSequences::get("rotateRobot");
  moveSeq = RobotSequences::get("moveRobot");
  collisionSeq = RobotSequences::get("collisionMove");
  popSeq = RobotSequences::get("showRotateButton");
  pauseSeq = RobotSequences::get("pauseRobot");

  motion = MOTION_MOVE;
  onBoard = selected = collided = false;
  // -1 means that no command is current, and for number that the robot has none yet: addCommand()
  // refuses commands until it gets one.
  current = -1;
  number = -1;
  frames_.reset();

  if (object && map && size.x > 0 && size.y > 0) {
    // Fits the longer side into the cell and never enlarges: a robot 100 wide and 200 high in a
    // cell 80 high gets 0.4, and one 40 high keeps 1.
    boardScale = size.y >= size.x ? map->cellHeight / size.y : map->cellWidth / size.x;
    boardScale = std::min(boardScale, 1.0f);
  }
  state = STATE_FREE;

  std::string kind = getKind();
  look_.load(kind);
  sound = nullptr;
  if (scene && !kind.empty()) sound = scene->findObject("sounds", kind + "_sound");
}

std::string RobbyBot::getKind() const { return object ? object->getName() : std::string(); }

// updateMotion() advances the sequence chosen here and no other, so motion must be set before that
// sequence is started or asked about.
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
  // Sent after the push, so listeners already find the command in the queue.
  ofNotifyEvent(commandAdded, command);
}

void RobbyBot::play(bool startFromStart) {
  if (state != STATE_IDLE) return;
  ofLogVerbose("RobbyBot") << "queueCommands.size()  = " << queueCommands.size();
  if (map) {
    for (const RobbyCell& cell : map->cells) {
      // Another robot stands on the start cell: the program does not start.
      if (cell.rect.inside(startPosition) && cell.occupant != -1 && cell.occupant != number) return;
    }
  }
  buttons_.hideNow(player);
  fromStart = startFromStart;
  if (current == -1) current = 0;
  if (queueCommands.empty() || isAnimationPlaying(kRotate, false) || motionSeq().isPlaying) return;

  // Forgets where the last cell event was raised, so the same place can raise one again in this
  // run.
  lastEventPosition.set(-1, -1);
  state = STATE_RUNNING;
  current = 0;
  // Without fromStart the robot goes on from where it stands, in its present direction.
  if (fromStart) {
    moveFrom = position = moveTo = startPosition;
    centreRectOn(startPosition);
    rotationFrom = angle = rotationTo = startAngle;
  }
  if (sound && sound->isFinished()) sound->play();
  if (map) {
    for (RobbyCell& cell : map->cells) {
      // Gives up the cells the robot no longer stands on and claims the free one under it, so the
      // map is right before the first step checks it.
      if (cell.occupant == number && !cell.rect.inside(moveTo)) cell.occupant = -1;
      if (cell.rect.inside(moveTo) && cell.occupant == -1) cell.occupant = number;
    }
  }
  execute(queueCommands[0]);
}

void RobbyBot::clearProgram() {
  queueCommands.clear();
  current = -1;
  // A command under way still plays to its end, but advance() starts no other.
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
      // Equal ends keep the robot in place while the pause sequence runs, and advance() waits for
      // it like for a move.
      moveFrom = moveTo = position;
      start(pauseSeq);
      break;
    default:
      break;
  }
  // Listeners get a copy, so one that takes it by reference cannot change the program's place.
  int index = current;
  ofNotifyEvent(commandStarted, index);
}

void RobbyBot::turnLeft() {
  if (isAnimationPlaying(kRotate, false)) return;
  // Just the target changes here; angle follows it from rotationFrom as the record runs.
  rotationTo -= 90;
  player.add(kRotate, rotateSeq, nullptr);
}

void RobbyBot::turnRight() {
  if (isAnimationPlaying(kRotate, false)) return;
  // The target is not wrapped at 360: from 270 it goes to 360, a quarter turn on, where 0 would
  // spin the robot three quarters back.
  rotationTo += 90;
  player.add(kRotate, rotateSeq, nullptr);
}

void RobbyBot::step(bool forward) {
  moveFrom = position;
  moveTo = position;
  motion = MOTION_MOVE;
  // Brings the direction into 0 to 359, since % keeps the sign in C++: -90 becomes 270. 0 faces up
  // the screen, where y falls, and 90 faces right.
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
    // Unlike at a blocked cell, collided stays false and no cell is claimed, which lets advance()
    // go on to the next command.
    start(collisionSeq);
    return;
  }
  // Must come before the start: a blocked cell changes motion, and with it the sequence that
  // motionSeq() returns.
  checkTargetCell();
  start(motionSeq());
}

void RobbyBot::checkTargetCell() {
  if (!map) return;
  for (RobbyCell& cell : map->cells) {
    if (!cell.rect.inside(moveTo)) continue;
    targetCell.set(static_cast<float>(cell.column), static_cast<float>(cell.row));
    if (cell.type != CELL_OBSTACLE && (cell.occupant == number || cell.occupant == -1)) {
      // Claimed before the move begins, so another robot that checks the cell meanwhile finds it
      // taken.
      cell.occupant = number;
      continue;
    }
    motion = MOTION_COLLISION;
    collided = true;
    if (cell.type == CELL_OBSTACLE) {
      // x and y give the place; z is 1 here, where checkCells() sends the cell's type.
      ofVec3f event(moveTo.x, moveTo.y, 1);
      ofNotifyEvent(cellEvent, event);
    } else {
      playSceneSound("forbidden_cell_sound");
    }
    stopOwnSound();
  }
  // The old cell is freed after the new one is won; a blocked robot keeps the cell it stands on.
  if (!collided) {
    for (RobbyCell& cell : map->cells) {
      if (cell.occupant == number && !cell.rect.inside(moveTo)) cell.occupant = -1;
    }
  }
}

void RobbyBot::advance() {
  if (collided) {
    // A blocked robot finishes its bump before the program ends. The queue stays, and
    // programFinished is not set, so no completion sound follows.
    if (!isAnimationPlaying(kRotate, false) && !motionSeq().isPlaying) {
      int end = -1;
      ofNotifyEvent(commandStarted, end);
      current = 0;
      collided = false;
      state = STATE_IDLE;
    }
    return;
  }
  // isRotating() is also true during a move or a pause, so each command ends before the next one
  // starts.
  if (state != STATE_RUNNING || isRotating()) return;
  current += 1;
  if (current >= 0 && current < static_cast<int>(queueCommands.size())) {
    execute(queueCommands[static_cast<size_t>(current)]);
    return;
  }
  // Past the last command, as when current reaches 3 in a queue of three: -1 tells listeners that
  // none is running.
  int end = -1;
  ofNotifyEvent(commandStarted, end);
  current = 0;
  state = STATE_IDLE;
  // A program run from the start position is kept for another run; one run from where the robot
  // stood is used up, and current becomes -1 again.
  if (!fromStart) clearProgram();
  programFinished = true;
  stopOwnSound();
}

// ---------------------------------------------------------------------------
// Per frame

void RobbyBot::update() {
  // The order matters: the drag settles the position first, and advance() precedes updateMotion()
  // so that a new move begins and programFinished reaches checkCells() in the same frame. A turn
  // that ends in updateAnimations() is noticed by advance() in the next frame.
  drag_.follow(rect, position);
  advance();
  updateMotion();
  updateAnimations();
  buttons_.hideWhenIdle(player);
  frames_.advance(object, isAnimationPlaying(kRotate, false) || motionSeq().isPlaying);
  if (sound && state == STATE_FREE && !sound->isFinished()) sound->stop();
}

void RobbyBot::updateMotion() {
  AnimationSeq& seq = motionSeq();
  seq.update();
  if (seq.isPlaying) {
    float v = seq.getValue();
    // A value of 0.25 on the way from 100 to 180 gives 120.
    position.set(lerp(moveFrom.x, moveTo.x, v), lerp(moveFrom.y, moveTo.y, v));
    // A drag changes position but not lastCell, which the rotate button later takes as the start
    // position.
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
    // Covers a tenth of what is left each frame: from 1 towards 0.5 it goes to 0.95, then 0.905.
    scale.x = lerp(scale.x, targetScale.x, 0.1f);
    scale.y = lerp(scale.y, targetScale.y, 0.1f);
  }
  // Placed after the move, so that the buttons are drawn and tested where the robot is now.
  buttons_.place(rect.getCenter(), rect.width);
}

void RobbyBot::checkCells() {
  if (!map) return;
  for (RobbyCell& cell : map->cells) {
    if (!cell.rect.inside(position)) continue;
    // A star is taken in passing, while the program runs. The cell is made free before the event,
    // so the star counts once.
    if (cell.type == CELL_STAR && position != lastEventPosition && state == STATE_RUNNING) {
      ofVec3f event(position.x, position.y, CELL_STAR);
      cell.type = CELL_FREE;
      lastEventPosition = position;
      ofNotifyEvent(cellEvent, event);
    }
    // These cells count when the robot is idle on them, not when it passes over. The distance
    // check keeps a resting robot from raising the event again every frame.
    if (cell.type > CELL_STAR && state == STATE_IDLE && lastEventPosition.distance(position) > 1) {
      ofVec3f event(position.x, position.y, static_cast<float>(cell.type));
      lastEventPosition = position;
      programFinished = false;
      ofNotifyEvent(cellEvent, event);
    }
  }
  // Played when the program ended at a place that raised no event, and once, as the flag is
  // cleared right after.
  if (programFinished && position != lastEventPosition) playSceneSound("robby_commands_complete_sound");
  programFinished = false;
}

// Subscribed for the pass only, so that a copied robot's pass reaches the
// copy and never the robot it was copied from.
void RobbyBot::updateAnimations() {
  // Both listeners unsubscribe when they go out of scope, so they have to stay named variables
  // until the player's update is done.
  ofEventListener stepping = player.updateEvent.newListener(this, &RobbyBot::stepRecord);
  ofEventListener ending = player.endEvent.newListener(this, &RobbyBot::endRecord);
  player.update();
}

void RobbyBot::stepRecord(Animation& record) {
  const float v = record.seq.getValue();
  scene::applyNameRules(record, v);
  buttons_.step(record.name, v);
  // A robot being deleted shrinks with its button. The target shrinks too, or the easing in
  // updateMotion() would pull the robot back towards its old size.
  if (record.name.find("hide_button_delete_scale") != std::string::npos && state == STATE_DELETING) {
    scale.set(v, v, v);
    targetScale.set(v, v, v);
  }
  if (record.name == kRotate) {
    // The cast drops the fraction of a degree during the turn; the record's end sets the exact
    // angle.
    angle = static_cast<int>(lerp(static_cast<float>(rotationFrom), static_cast<float>(rotationTo), v));
  }
}

void RobbyBot::onAnimationEnd(const Animation& record) {
  const std::string& name = record.name;
  if (name == kRotate) {
    // The next turn starts from here.
    rotationFrom = rotationTo;
    angle = rotationTo;
    ofNotifyEvent(rotationFinished, *this);
  } else if (name == "button_rotate_scale") {
    ofLogVerbose("RobbyBot") << "is rotate!!!";
    turnRight();
    // rotationTo already holds the new direction although the turn has just begun, so the program
    // will start facing that way.
    startAngle = rotationTo;
    startPosition = lastCell;
  } else if (name == "button_delete_scale") {
    ofLogVerbose("RobbyBot") << "is delete!!!";
    // Set before the buttons shrink, because the steps and the end of that record check it to
    // shrink the robot and to ask for its deletion.
    state = STATE_DELETING;
    buttons_.show(false, player);
  } else if (name == "show_button_delete_scale") {
    buttons_.shownFully();
  } else if (name == "hide_button_delete_scale") {
    buttons_.hiddenFully();
    if (state == STATE_DELETING) {
      // A listener must not destroy the robot inside this call: the next line and the running pass
      // of the player still use it.
      ofNotifyEvent(deleteRequested, *this);
      state = STATE_FREE;
    }
  }
}

// ---------------------------------------------------------------------------
// Touches

bool RobbyBot::isRotating() const { return isAnimationPlaying(kRotate, false) || motionSeq().isPlaying; }

bool RobbyBot::isStill() const {
  // The easing nears its target without landing on it exactly, hence the small distance allowed
  // for the scale.
  return state != STATE_RUNNING && state != STATE_DELETING && !isRotating() && !popSeq.isPlaying &&
         player.getAnimations().empty() && !drag_.held() && frames_.frame() == 0 &&
         scale.distance(targetScale) < 0.005f;
}

bool RobbyBot::isAnimationPlaying(const std::string& name, bool contains) const {
  return player.isPlaying(name, contains);
}

// The buttons take a touch where it lifts that went down there too.
void RobbyBot::pressButtons(float x, float y, const ofVec2f& down) {
  const ofVec3f centre = rect.getCenter();
  if (buttons_.hitsRotate(x, y, centre, scale) && buttons_.hitsRotate(down.x, down.y, centre, scale) &&
      !isAnimationPlaying("button_rotate", true)) {
    // The press starts just the pulse; the turn itself begins in onAnimationEnd() when the pulse
    // ends.
    buttons_.pulse("button_rotate_scale", player);
    buttons_.touched();
    playSceneSound("button_click");
  }
  // One deletion at a time: a second tap while it is under way is ignored.
  bool deleting = state == STATE_DELETING || isAnimationPlaying("button_delete_scale", false) ||
                  isAnimationPlaying("hide_button_delete_scale", false);
  if (!deleting && buttons_.hitsDelete(x, y, centre, scale) && buttons_.hitsDelete(down.x, down.y, centre, scale)) {
    buttons_.pulse("button_delete_scale", player);
    buttons_.touched();
    playSceneSound("delete_robby_sound");
  }
}

void RobbyBot::endClicks() {
  scene::endClickPulses(
      player.getAnimations(),
      [](const Animation& record) {
        // Whole names are compared, so the show and hide records, which contain these names, are
        // not taken for presses.
        return record.name == "button_rotate_scale" || record.name == "button_delete_scale";
      },
      [this](const Animation& record, float value) { buttons_.step(record.name, value); });
}

bool RobbyBot::onTouch(int x, int y, int id, bool released, const ofVec2f& down) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (released) {
    // The buttons come before the release, which may move the rectangle away from where they were
    // last placed.
    if (buttons_.shown()) pressButtons(fx, fy, down);
    return drag_.release(id, ofVec2f(fx, fy), rect, position);
  }
  if (drag_.heldByAnother(id)) return false;
  if (!drag_.held()) {
    // Needed to take the robot, not to keep it: a holding touch that outruns the picture still
    // drags it.
    if (!hitTest(fx, fy)) return false;
    buttons_.show(true, player);
    drag_.takeBy(id, ofVec2f(fx, fy), position);
  }
  buttons_.touched();
  onBoard = false;
  if (targetScale.x != 1) targetScale.set(1, 1, 1);
  // Taking the robot ends its program's progress, as advance() needs the running state, and
  // update() then stops its sound.
  state = STATE_FREE;
  drag_.moveTo(id, ofVec2f(fx, fy));
  return true;
}

bool RobbyBot::hitTest(float x, float y) {
  if (scale.x == 0 || scale.y == 0) return false;
  ofVec3f c = rect.getCenter();
  float dx = x - c.x, dy = y - c.y;
  // Turns the touch back by the robot's angle, then undoes the scale, to test the upright,
  // full-size picture. With angle 90 and scale 0.5, a touch 10 right of the centre is tested 20
  // above it.
  float radians = -static_cast<float>(angle) * static_cast<float>(M_PI) / 180.0f;
  float rx = dx * std::cos(radians) - dy * std::sin(radians);
  float ry = dx * std::sin(radians) + dy * std::cos(radians);
  return placedHitTest(object, c.x + rx / scale.x, c.y + ry / scale.y, ofVec2f(c.x, c.y), frames_.frame());
}

void RobbyBot::returnToLastCell() {
  // Slides back to where the touch took the robot; updateMotion() does the moving over the next
  // frames.
  moveTo = drag_.pickupPosition();
  moveFrom = position;
  motion = MOTION_MOVE;
  start(moveSeq);
  onBoard = false;
  if (targetScale.x != 1) targetScale.set(1, 1, 1);
  playSceneSound("forbidden_cell_sound");
}

void RobbyBot::setOnBoard(bool board) {
  onBoard = board;
  // Changes the target alone; updateMotion() eases the drawn scale towards it. A target of 1
  // stands for full size off the board.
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
  // Scales and turns about the robot's centre, which is moved to the origin and back.
  ofTranslate(c.x, c.y);
  ofScale(scale.x, scale.y);
  ofRotate(static_cast<float>(angle));
  ofTranslate(-c.x, -c.y);
  ofSetColor(255);
  look_.draw(object, frames_.frame(), rect, number, selected);
  // The buttons stand upright beside the turned robot.
  ofTranslate(c.x, c.y);
  // Takes back the turn but keeps the scale, which is why the buttons' hit tests undo the scale
  // alone.
  ofRotate(-static_cast<float>(angle));
  ofTranslate(-c.x, -c.y);
  buttons_.draw();
  ofDisableAlphaBlending();
  ofPopMatrix();
}

}  // namespace robot_game
