#pragma once
// The screen of the robot-programming game.
//
// It shows the game scene "Robby/game.xml" after the loading screen
// "Robby/load.xml" (tesmira::SceneGameScreen: fitted frame, frame buffer,
// mapped input, listeners, the at-rest line "Robby: <screen> at rest"), and
// owns the current map and its markers, the robots (RobbyFleet), the
// command-queue panel of the selected robot, the control pad (RobbyPad) and
// five menus. It decides which of them gets input and every change of state.
// Five states: transition (a menu slides in), main menu with the map
// carousel, map information, instructions, game on a map.
//
// Children add robots from the tape, drag them onto cells, program the
// selected robot with the pad and run the program (see RobbyFleet and
// RobbyPad for the rules).
//
// A finger belongs to what it pressed: whenever what takes touches changes
// (the state's menu; in the game the board, the robot tape or the in-game
// menu) while fingers are down, they stop being the game's (the screen
// forgets them, the robots, the panel and the menus let go of them), so
// none of their moves and not their release act on what came; the next
// touch acts as always. A tap belongs to the screen that took it too: at
// that change every click still under way in the parts that no longer take
// touches ends without acting (the menus', the pad's, the robots' buttons'),
// so of two controls tapped together the one that acts first changes the
// screen and the other never acts. And a control acts only for a tap made
// on it: every button, tile and kind takes a release only when the touch
// also went down on it (a robot dropped on the pad or the menu button, a
// stroke lifted on a tile, press nothing).
//
// A frame is drawn only when something in it changes: a layer the state
// shows, a menu sliding or pulsing, the carousel, and in the game the robots
// (walking, turning, held, a program running), the panel, the markers and
// stars, the pad's pulses; input and every change of state ask for a frame
// too. A screen that waits for a touch draws nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "ofxFTGLFont.h"
#include "robot_game/map/RobbyMap.h"
#include "robot_game/map/RobbyMapMarkers.h"
#include "robot_game/menus/RobbyAddRobotMenu.h"
#include "robot_game/menus/RobbyGameMenu.h"
#include "robot_game/menus/RobbyInfoMapMenu.h"
#include "robot_game/menus/RobbyInstructionMenu.h"
#include "robot_game/menus/RobbyMainMenu.h"
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "robot_game/screen/RobbyFleet.h"
#include "robot_game/screen/RobbyPad.h"

namespace robot_game {

class Robby : public tesmira::SceneGameScreen {
 public:
  enum ScreenState { STATE_TRANSITION = 0, STATE_MAIN_MENU = 1, STATE_INFO = 2, STATE_INSTRUCTION = 3, STATE_GAME = 4 };
  // What moves the screen from one state to the next (the table in Robby.cpp).
  enum class ScreenStep {
    InfoShown,
    MainMenuShown,
    InstructionOpened,
    InstructionClosedToGame,
    InstructionClosedToMainMenu,
    BackToMainMenu,
    BackToGame,
    MapStarted
  };

  static const ofRectangle kNumberDisplayRect;  // (1671, 637, 75, 59)

  Robby();
  ~Robby() override;

  // Input in native pixels, as the base delivers it (tests drive these too).
  // A touch id or a mouse button number.
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);

  // Actions the menus' events lead to, public for tests and tools.
  void addRobot(std::string& kind);
  void startMap(std::wstring& path);
  void onMapChosen(std::wstring& path);
  void onMenuEvent(std::string& name);
  void removeAllRobots() { fleet_.removeAll(); }

  // ---- queries ----
  int screenState() const { return state_; }
  const RobbyFleet::Robots& robots() const { return fleet_.robots(); }
  RobbyBot* selectedRobot() const { return fleet_.selected(); }
  // The pad display's text: the selected robot's number + 1, "BCE" for all.
  std::string numberDisplayText() const { return fleet_.numberDisplayText(); }
  const RobbyMap& map() const { return map_; }
  const RobbyBotQueueCommandMenu& queuePanel() const { return queuePanel_; }
  const RobbyPad& pad() const { return pad_; }
  const RobbyMainMenu& mainMenu() const { return mainMenu_; }
  const RobbyInfoMapMenu& infoMapMenu() const { return infoMapMenu_; }
  const RobbyInstructionMenu& instructionMenu() const { return instructionMenu_; }
  const RobbyGameMenu& gameMenu() const { return gameMenu_; }
  const RobbyAddRobotMenu& addRobotMenu() const { return addRobotMenu_; }
  // The menus themselves, for tests that drive one directly.
  RobbyMainMenu& mainMenu() { return mainMenu_; }
  RobbyInfoMapMenu& infoMapMenu() { return infoMapMenu_; }
  RobbyInstructionMenu& instructionMenu() { return instructionMenu_; }
  RobbyGameMenu& gameMenu() { return gameMenu_; }
  RobbyAddRobotMenu& addRobotMenu() { return addRobotMenu_; }
  // The fleet, for tools that stand robots on the board themselves.
  RobbyFleet& fleet() { return fleet_; }
  // What the screen shows once nothing of its menus, pad and buttons moves
  // or fades any more, so that taps on them count: "main menu", "map
  // information", "instructions", "game" or "in-game menu"; empty while
  // something still moves and in transitions.
  std::string restingScreen() const;

 protected:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool sceneAtRest() const override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  uint64_t restWaitMillis() const override;
  std::string restingState() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

 private:
  enum class Touch { Down, Moved, Up };
  void route(Touch phase, int x, int y, int id);
  // What takes touches now (see the header); when it has changed since the
  // last look, every finger down is let go of.
  int inputScreen() const;
  void noteInputScreen();
  void letGoOfFingers();
  // Ends the clicks under way in every part that does not take touches now.
  void endClicksAway();
  void routeGame(Touch phase, int x, int y, int id, const ofVec2f& down);
  template <class Menu>
  static void routeMenu(Menu& menu, bool owns, Touch phase, int x, int y, int id);

  void onShowComplete(std::string& name);
  void onMenuClosed();
  void setControlsVisible(bool visible, bool animate);
  void drawNumberDisplay();
  bool menusAtRest() const;
  bool gameAtRest() const;
  bool layerSettled(const std::string& name) const;
  bool drawnLayersChanged() const;

  // Moves the state through the screen's table of steps.
  void take(ScreenStep step);

  ScreenState state_ = STATE_TRANSITION;
  ScreenState previousState_ = STATE_TRANSITION;
  bool fromMainMenu_ = false;
  bool movedBefore_ = false;  // something moved in the update before
  int inputScreen_ = -1;      // inputScreen() at the last look
  // Where each touch down now went down (native pixels).
  std::map<int, ofVec2f> downAt_;
  RobbyMap map_;
  RobbyMapMarkers mapMarkers_;
  RobbyBotQueueCommandMenu queuePanel_;
  RobbyFleet fleet_{map_, queuePanel_};
  RobbyPad pad_{fleet_, queuePanel_};
  ofxFTGLFont numberFont_;
  std::string drawnNumberText_;  // the pad display as last drawn
  RobbyGameMenu gameMenu_;
  RobbyAddRobotMenu addRobotMenu_;
  RobbyMainMenu mainMenu_;
  RobbyInfoMapMenu infoMapMenu_;
  RobbyInstructionMenu instructionMenu_;
};

}  // namespace robot_game
