#pragma once
// The command-queue panel of the robot game: a strip at the screen's left
// edge that lists one robot's program as a column of command icons.
//
// It follows the attached robot's events: a new command adds an icon that
// slides into place; during a run the current command's icon grows to 1.2 and
// the list scrolls to keep it in view. A finger drags icons up and down to
// reorder the program (icons and commands swap together), pulls one out to
// the right to delete its command (released past 47 px + half the icon's
// width), or scrolls the list. drawPath() draws the program's predicted path
// over the board as orange dots from the robot's start pose, with an arrow
// at the end.
//
// The screen owns one panel, passes it touches (selectIcon, replaceIcon,
// touchUp), tells it which robot to follow (setRobbyBot: the panel slides
// out, then in again with the new list), and tells it about robots that get
// or lose a number, are placed, or are deleted. Layout: the panel is 95 px
// wide, hidden at x -96; icon i rests at (8, i x 99 + 25).
//
// Edits reach the robot's program only at indexes it has, and an index
// beyond the icons in onCommandStarted changes nothing, so a program changed
// behind the panel's back (a clear of every robot during a run) cannot be
// written out of range.

#include <map>
#include <vector>

#include "ofRectangle.h"
#include "ofVec2f.h"
#include "robot_game/bot/RobbyBot.h"
#include "robot_game/panel/HistoryIcon.h"

class ofxInteractive;

namespace robot_game {

class RobbyBotQueueCommandMenu {
 public:
  static constexpr float kIconStep = 99;
  static constexpr float kTopMargin = 25;
  static constexpr float kHiddenX = -96;

  // One dotted stretch of the path preview, from `from` to `to`.
  struct PathStep {
    ofVec2f from, to;
  };
  // The whole preview: the stretches in program order and the arrow's pose.
  struct Path {
    std::vector<PathStep> steps;
    ofVec2f end;
    int endAngle = 0;
  };

  RobbyBotQueueCommandMenu();
  ~RobbyBotQueueCommandMenu();
  RobbyBotQueueCommandMenu(const RobbyBotQueueCommandMenu&) = delete;
  RobbyBotQueueCommandMenu& operator=(const RobbyBotQueueCommandMenu&) = delete;

  void setup(ofxInteractive* scene);
  // Follow another robot (null: none) once the panel has slid out.
  void setRobbyBot(RobbyBot* robot);
  // Detach from the attached robot.
  void clearBot();
  // The robot is about to be deleted: the panel forgets it, attached or pending.
  void onRobotDeleted(RobbyBot* robot);
  void update();
  // The panel and its icons (before the robots).
  void draw();
  // The path preview, clipped to the board (after the robots).
  void drawPath();
  // Touch down, move and up in native pixels.
  void selectIcon(int x, int y, int id);
  void replaceIcon(int x, int y, int id);
  void touchUp(int x, int y, int id);
  // The panel's touch no longer counts: an icon it dragged slides back to
  // its place (none is deleted) and the next touch down on the panel is
  // taken.
  void letGo();
  // The pad's clear button: fades the icons and empties an idle robot's
  // program, whose next run starts where it stands.
  void clear();
  void onRobotPlaced(RobbyBot& robot);
  void onRobotNumbered();
  void onRobotLost();
  void setShowPath(bool show);
  void setShowHistory(bool show);

  // Listeners on the attached robot.
  void addIcon(RobbyBot::RobbyBotCommand& command);
  void onCommandStarted(int& index);
  void onRotationFinished(RobbyBot& robot);

  // The path the attached robot's program would take from its start pose.
  Path computePath() const;
  RobbyBot* getRobot() const { return robot; }
  RobbyBot* getPendingRobot() const { return pendingRobot; }
  float panelHeight() const { return panelRect.height; }
  // No finger on it, no robot waiting to be followed, the strip, its list,
  // the path's fade and every icon within a visible step of their targets.
  bool isAtRest() const;

  std::vector<HistoryIcon> icons;
  int selectedIcon = -1;
  bool playing = false;
  float pathAlpha = 0, pathAlphaTarget = 0;
  float homeAngle = 0;
  ofVec2f homePosition;
  ofRectangle panelRect;
  std::map<int, ofVec2f> touches;
  ofxInteractive* scene = nullptr;
  ofVec2f lastTouch, dragDelta;
  float scroll = 0, scrollTarget = 0;
  float panelX = kHiddenX, panelXTarget = kHiddenX;
  int contentHeight = 0;
  bool showPath = false;
  bool showHistory = true;
  bool switching = false;

 private:
  // Follows `target`'s events (none for null), dropping the former robot's.
  void attachListeners(RobbyBot* target);
  void recomputeContentHeight();
  ofxInteractiveObject* pictureFor(int command) const;

  RobbyBot* robot = nullptr;
  RobbyBot* pendingRobot = nullptr;
  std::vector<ofEventListener> robotListeners;  // on `robot`, removed with the panel
};

}  // namespace robot_game
