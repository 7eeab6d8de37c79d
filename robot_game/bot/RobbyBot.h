#pragma once
// One robot of the robot-programming game.
//
// A robot is drawn from a template object of the game scene's layer "robots"
// (an animation sprite or a plain picture) and placed on the current
// RobbyMap. It carries a program (queueCommands) that it runs one command per
// motion: turns of 90 degrees, steps forward and backward, pauses. It bumps
// at the board's edge (and goes on), stops on obstacles and on cells held by
// other robots (keeping its program), collects stars while running, reports
// the special cells it stops on, and plays its sounds. A touch can pick it up
// and drag it; touching it shows a rotate and a delete button, which hide
// again 2000 ms after the last show or press.
//
// The screen (Robby) owns the robots: it creates them, calls update() and
// draw() every frame, passes touches to onTouch(), snaps dropped robots onto
// cells (writing startPosition, startAngle, lastCell, previousCell and
// state 1), numbers them and deletes them after deleteRequested. The pad adds
// commands and starts programs; the command-queue panel follows the events
// and edits queueCommands. Positions are native pixels of the 1920 x 1080
// scene; angles are degrees, 0 up, 90 right, 180 down, 270 left, never
// wrapped (three left turns give -270, which moves like 90).
//
// Time is the loop clock's milliseconds, read and compared as 64-bit values.
//
// States: 0 free (new, held by a touch, sliding back, or deletion finished),
// 1 idle on a cell, 2 running its program, 3 being deleted.
//
// A robot is copyable: a copy owns its own fonts, sequences, lists and maps,
// and its events start with no listeners. Events pass the robot itself by
// reference, so a listener can find it by address.
//
// This class runs the program and moves the robot; its parts keep their
// own state: BotButtons (the rotate and delete buttons and their timer),
// BotDrag (the touches holding it), SpriteFrames (the sprite's frame) and
// BotLook (its picture and number).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "robot_game/bot/BotButtons.h"
#include "robot_game/bot/BotDrag.h"
#include "robot_game/bot/BotLook.h"
#include "robot_game/bot/SpriteFrames.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace robot_game {

class RobbyMap;

class RobbyBot {
 public:
  enum RobbyBotCommand {
    TURN_LEFT = 0,
    TURN_RIGHT = 1,
    STEP_FORWARD = 2,
    STEP_BACKWARD = 3,
    PAUSE = 4,
  };

  enum State { STATE_FREE = 0, STATE_IDLE = 1, STATE_RUNNING = 2, STATE_DELETING = 3 };

  // Which sequence drives the current motion.
  enum Motion { MOTION_MOVE, MOTION_COLLISION, MOTION_PAUSE };

  // The template object (may be null: the robot then has no picture and
  // size 0), the game scene, the top-left corner of its rectangle and the map.
  RobbyBot(ofxInteractiveObject* object, ofxInteractive* scene, float x, float y, RobbyMap* map);
  RobbyBot(const RobbyBot& other) = default;
  RobbyBot& operator=(const RobbyBot& other) = default;
  ~RobbyBot();

  void setup(ofxInteractiveObject* object, ofxInteractive* scene, float x, float y, RobbyMap* map);
  void update();
  void draw();

  // Appends a command (only once the robot has a number) and raises
  // commandAdded. Commands added during a run are executed in turn.
  void addCommand(RobbyBotCommand command);
  // Starts the program (idle robots only). fromStart: jump back to the start
  // pose first and keep the program at the end; false clears it at the end.
  void play(bool fromStart);
  // Empties the program; a running robot becomes idle (its motion finishes).
  void clearProgram();

  // True while a turn or a motion runs (the screen's "busy").
  bool isRotating() const;
  // Nothing of the robot moves or is held, and no program runs: drawn again,
  // it would look as it did.
  bool isStill() const;
  bool isAnimationPlaying(const std::string& name, bool contains) const;
  // Touch down / move (released false) and up (true); true when this robot
  // took or released the touch. The robot follows the whole way its touch
  // went from where it took the robot to where it lifted, however the
  // events fall into frames: update() moves it by the stretch since the
  // last update (the first measured from the touch down) and the release
  // adds the last stretch. The buttons take a release only when the touch
  // also went down where the button stands (`down`; a touch up without it
  // is a tap made in place): a robot dragged away, or another robot dropped
  // on them, presses nothing.
  bool onTouch(int x, int y, int id, bool released) { return onTouch(x, y, id, released, ofVec2f(x, y)); }
  bool onTouch(int x, int y, int id, bool released, const ofVec2f& down);
  // Ends the buttons' click pulses under way at their size at rest, without
  // their action (the board gave way to a menu).
  void endClicks();
  bool hitTest(float x, float y);
  bool hasTouch(int id) const { return drag_.holds(id); }
  // Whether a touch holds the robot.
  bool isHeld() const { return drag_.held(); }
  // No touch holds it any more: it lies where it was dragged to, as if let
  // go there (no button under the touch is pressed).
  void letGo() { drag_.letGo(); }
  // Where the first holding touch picked it up.
  const ofVec2f& pickupPosition() const { return drag_.pickupPosition(); }
  // Slides back to where the first holding touch picked it up.
  void returnToLastCell();
  void setOnBoard(bool onBoard);
  ofRectangle& getRect() { return rect; }
  const ofRectangle& getRect() const { return rect; }
  std::string getKind() const;  // the template object's name
  AnimationSeq& motionSeq();
  const AnimationSeq& motionSeq() const;
  // The rotate and delete buttons: whether they are shown, when the
  // 2000 ms before they hide began (0: no timer), and where they are.
  bool buttonsShown() const { return buttons_.shown(); }
  uint64_t buttonsShownAt() const { return buttons_.shownAt(); }
  const ofRectangle& rotateButtonRect() const { return buttons_.rotateRect(); }
  const ofRectangle& deleteButtonRect() const { return buttons_.deleteRect(); }
  // The sprite frame drawn (0 for a plain picture).
  int frame() const { return frames_.frame(); }
  const OwnedFont& numberFont() const { return look_.numberFont(); }

  // ---- state (read and written by the screen, the pad and the panel) ----
  int state = STATE_FREE;
  bool selected = false;
  bool programFinished = false;
  ofxInteractiveObject* sound = nullptr;
  ofxInteractive* scene = nullptr;
  // The robot's running animations. updateAnimations() applies the name
  // rules and the robot's own use of each value, and calls onAnimationEnd
  // once a stopped record has left the list. A copied robot copies the
  // records and goes on with them by itself.
  AnimationPlayer player;
  int number = -1;
  ofVec2f targetCell;
  int rotationFrom = 0, angle = 0, rotationTo = 0;
  ofVec2f lastEventPosition{-1, -1};
  ofVec2f moveFrom, position, moveTo;
  ofVec2f startPosition, lastCell, previousCell;
  int startAngle = 0;
  ofVec3f scale{1, 1, 1}, targetScale{1, 1, 1};
  bool fromStart = false;
  Motion motion = MOTION_MOVE;
  bool onBoard = false;
  ofxInteractiveObject* object = nullptr;
  bool collided = false;
  std::vector<RobbyBotCommand> queueCommands;
  int current = -1;
  ofRectangle rect;
  float boardScale = 1;
  RobbyMap* map = nullptr;

  // ---- sequences of "Robby/animations.xml" ----
  AnimationSeq rotateSeq, moveSeq, collisionSeq, popSeq, pauseSeq;

  // ---- events ----
  ofEvent<RobbyBotCommand> commandAdded;
  ofEvent<int> commandStarted;  // index being executed; -1 when a run ends
  ofEvent<RobbyBot> deleteRequested;
  ofEvent<ofVec3f> cellEvent;  // x, y native pixels, z cell type
  ofEvent<RobbyBot> rotationFinished;

  // Steps of update(), public for the screen's tests and tools.
  void execute(int command);
  void turnLeft();
  void turnRight();
  void step(bool forward);
  void checkTargetCell();
  void advance();
  void updateMotion();
  void checkCells();
  void updateAnimations();
  void onAnimationEnd(const Animation& record);

  static constexpr const char* kFontFile = BotLook::kFontFile;

 private:
  void playSceneSound(const std::string& name);
  void stopOwnSound();
  void centreRectOn(const ofVec2f& centre);
  void pressButtons(float x, float y, const ofVec2f& down);
  void stepRecord(Animation& record);
  void endRecord(Animation& record) { onAnimationEnd(record); }

  BotButtons buttons_;
  BotDrag drag_;
  SpriteFrames frames_;
  BotLook look_;
};

}  // namespace robot_game
