#pragma once
// The robots on the robot game's board: who they are, which numbers they
// carry, which one the pad programs, and where a dropped robot lands.
//
// The fleet owns the robots and listens to each for as long as it lives:
// a robot's delete request marks it for deletion in the game's next update
// (after the notification has returned; every robot that asks in one frame
// goes), its cell events go to `onCellEvent`. A dropped robot near a cell
// eases onto it and stands there once it arrives: it takes the smallest free
// number (shown on the pad as the number + 1) and becomes the selected robot;
// a robot that lands on another robot's cell, or on a special cell other than
// the one it came from, slides back. A robot lifted off the board loses its
// number. The switch buttons step the selection through the numbers in order
// and through "all robots" (shown "BCE") when two or more stand on the board.
//
// Positions are native pixels of the 1920 x 1080 scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofRectangle.h"
#include "robot_game/bot/RobbyBot.h"

class ofxInteractive;

namespace robot_game {

class RobbyBotQueueCommandMenu;
class RobbyMap;
struct RobbyCell;

class RobbyFleet {
 public:
  using Robots = std::vector<std::unique_ptr<RobbyBot>>;

  // Where new robots appear: the strip at the left edge.
  static const ofRectangle kAddArea;  // (24, 127, 373, 932)

  RobbyFleet(RobbyMap& map, RobbyBotQueueCommandMenu& panel);
  ~RobbyFleet();
  RobbyFleet(const RobbyFleet&) = delete;
  RobbyFleet& operator=(const RobbyFleet&) = delete;

  // The game scene (its "robots" templates and "sounds") and where a robot's
  // cell events go.
  void setup(ofxInteractive* scene, std::function<void(ofVec3f&)> onCellEvent);

  // A robot of the kind (a template of layer "robots"; an unknown kind gives
  // a random one, logged) at a random place in kAddArea.
  void add(const std::string& kind);
  // Deletes every robot at once (leaving the game).
  void removeAll();

  // Steps of the game's update, in this order around the panel and menus:
  // every robot's update, snapping and numbering, numbers of lifted robots,
  // and (later in the update) the deletions asked for.
  void updateRobots();
  void snap();
  void releaseNumbers();
  void deletePending();

  // Touches on the board, in native pixels: the topmost robot under a press
  // is raised, followed by the panel and selected when it is numbered.
  void press(int x, int y, int id);
  void drag(int x, int y, int id);
  // The robots' buttons take the release only where it went down (`down`).
  void release(int x, int y, int id, const ofVec2f& down);
  // Ends the robots' button clicks under way (RobbyBot::endClicks).
  void endClicks();
  // Every robot is let go by the touches that hold it (RobbyBot::letGo).
  void letGo();

  // The switch buttons: the next (or previous) number, or all robots.
  void switchSelection(bool next);
  // The robot with this number to the top and into the panel.
  void raise(int number);
  // One robot selected (null: none); leaves the all-robots mode.
  void select(RobbyBot* robot);
  // Stands a robot on the cell of a column and row at once, as a dropped
  // robot that arrived there does, keeping its number (for tools that set up
  // a board). Nothing outside the grid.
  void placeOn(RobbyBot& robot, int column, int row);

  // The robots the pad programs now: every numbered robot in the all-robots
  // mode, else the selected robot if it is still on the board.
  std::vector<RobbyBot*> padTargets() const;

  // Queries.
  const Robots& robots() const { return robots_; }
  RobbyBot* selected() const { return selected_; }
  bool allRobotsMode() const { return allRobots_; }
  // The selected robot's number + 1, "BCE" for all robots, empty for none.
  std::string numberDisplayText() const;
  RobbyBot* find(const RobbyBot* robot) const;
  // Nothing of any robot moves, no program runs and no robot eases onto a cell.
  bool isStill() const { return stillAfterSnap_ && allStill(); }

 private:
  void watch(RobbyBot& robot);
  void onDeleteRequest(RobbyBot& robot);
  bool snapOnto(RobbyCell& cell, RobbyBot& robot, float reach);
  void standOn(RobbyCell& cell, RobbyBot& robot);
  void assignNumber(RobbyBot& robot);
  void clearNumberFromCells(int number);
  void forget(RobbyBot& robot);
  void raiseAt(size_t index);
  bool allStill() const;
  std::vector<int> boardNumbers() const;

  RobbyMap& map_;
  RobbyBotQueueCommandMenu& panel_;
  ofxInteractive* scene_ = nullptr;
  std::function<void(ofVec3f&)> onCellEvent_;
  Robots robots_;
  std::map<const RobbyBot*, std::vector<ofEventListener>> listeners_;
  std::vector<RobbyBot*> pendingDelete_;
  RobbyBot* selected_ = nullptr;
  bool allRobots_ = false;
  bool stillAfterSnap_ = true;
};

}  // namespace robot_game
