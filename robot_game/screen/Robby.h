#pragma once
// The screen of the robot-programming game.
//
// It owns the game scene "Robby/game.xml" (shown after the loading screen
// "Robby/load.xml"), the current map and its markers, the robots on it, the
// command-queue panel of the selected robot, the control pad (layer
// "controller") and six menus, and decides which of them gets input. Five
// states: 0 transition (a menu slides in), 1 main menu with the map
// carousel, 2 map information, 3 instructions, 4 game on a map.
//
// Children add robots from the tape, drag them onto cells (the screen snaps
// a robot that is dropped near a cell onto it, numbers it with the smallest
// free number and keeps the cells' occupants), program the selected robot
// with the pad and run the program. A robot dropped on another robot's cell,
// or on a special cell other than the one it came from, slides back.
//
// Everything is drawn into a frame buffer of the scene's native size
// (1920 x 1080) and shown fitted into the window; touches and mouse
// positions map back through the same fitted rectangle on both axes. A
// touch acts once: the mouse events the window system derives from it are
// dropped while touches are down and in the frames a touch began or ended.
//
// Components report upward through events; the screen decides every change
// of state. Robots are deleted only after their deleteRequested notification
// has returned (in the next update of the game), all of those that asked.

#include <memory>
#include <string>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "ofFbo.h"
#include "ofxFTGLFont.h"
#include "robot_game/bot/RobbyBot.h"
#include "robot_game/map/RobbyMap.h"
#include "robot_game/map/RobbyMapMarkers.h"
#include "robot_game/menus/RobbyAddRobotMenu.h"
#include "robot_game/menus/RobbyGameMenu.h"
#include "robot_game/menus/RobbyInfoMapMenu.h"
#include "robot_game/menus/RobbyInstructionMenu.h"
#include "robot_game/menus/RobbyMainMenu.h"
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "scene/Animation.h"
#include "scene/ofxInteractive.h"

namespace robot_game {

class Robby : public InteractiveEffect {
 public:
  enum ScreenState { STATE_TRANSITION = 0, STATE_MAIN_MENU = 1, STATE_INFO = 2, STATE_INSTRUCTION = 3, STATE_GAME = 4 };

  // Where new robots appear: the strip at the left edge.
  static const ofRectangle kAddArea;            // (24, 127, 373, 932)
  static const ofRectangle kNumberDisplayRect;  // (1671, 637, 75, 59)

  Robby();
  ~Robby() override;

  void update() override;
  void draw() override;
  void blobAdded(ofxCvBlob& blob) override;
  void blobMoved(ofxCvBlob& blob) override;
  void blobRemoved(ofxCvBlob& blob) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  void windowResized(int width, int height) override;
  bool needsDraw() override;

  // Input routers, in native pixels.
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);

  // Listeners of the menus and robots.
  void addRobot(std::string& kind);
  void startMap(std::wstring& path);
  void onMapChosen(std::wstring& path);
  void onShowComplete(std::string& name);
  void onMenuEvent(std::string& name);
  void onMenuClosed();
  void onRobotDeleteRequest(RobbyBot& robot);
  void onCellEvent(ofVec3f& event);

  void setControlsVisible(bool visible, bool animate);

  // The control pad.
  void pressControllerButton(int x, int y);
  void updateButtonAnimations();
  void onControllerButton(const Animation& record);
  void selectRobot(bool next);
  void pickRobot(int id, int x, int y);

  // Steps of the game's update, public for tests and tools.
  void snapRobots();
  void assignNumber(RobbyBot& robot);
  void releaseNumbers();
  void deletePendingRobot();
  void removeAllRobots();
  // The window position in native pixels (fitted frame, x like y).
  ofVec2f toNative(float x, float y) const;
  // The pad display's text: the selected robot's number + 1, "BCE" for all.
  std::string numberDisplayText() const;
  bool isSceneLoaded() const { return sceneLoaded; }
  // What the screen shows once nothing of its menus, pad and buttons moves
  // or fades any more, so that taps on them count: "main menu", "map
  // information", "instructions", "game" or "in-game menu"; empty while
  // something still moves and in transitions. Each time the screen comes to
  // rest, update() prints "Robby: <what> at rest" (tests and people
  // watching the output wait for it before tapping).
  std::string restingScreen() const;
  RobbyBot* findRobot(const RobbyBot* robot) const;

  int state = STATE_TRANSITION;
  int previousState = STATE_TRANSITION;
  RobbyBotQueueCommandMenu queuePanel;
  ofxFTGLFont numberFont;
  std::vector<std::unique_ptr<RobbyBot>> robots;
  RobbyMap map;
  std::vector<Animation> buttonAnimations;
  ofxInteractive gameScene;
  ofxInteractive loadScene;
  bool sceneLoaded = false;
  ofFbo frameBuffer;
  bool fromMainMenu = false;
  bool allRobotsMode = false;
  std::vector<RobbyBot*> pendingDelete;
  uint64_t lastBlobRemovedFrame = UINT64_MAX, lastBlobAddedFrame = UINT64_MAX;
  AnimationSeq clickButtonSeq, signal1Seq, signal2Seq, signal3Seq;
  int touchCount = 0, previousTouchCount = 0;
  RobbyBot* selectedRobot = nullptr;
  RobbyGameMenu gameMenu;
  RobbyAddRobotMenu addRobotMenu;
  RobbyMapMarkers mapMarkers;
  RobbyMainMenu mainMenu;
  RobbyInfoMapMenu infoMapMenu;
  RobbyInstructionMenu instructionMenu;

 private:
  void loadScenes();
  void setupOnce();
  void subscribe(RobbyBot& robot);
  void unsubscribe(RobbyBot& robot);
  void clearNumberFromCells(int number);
  void drawNumberDisplay();
  void playSceneSound(const std::string& name);
  bool layerSettled(const std::string& name) const;
  bool subscribed = false;
  std::string reportedRest;
};

}  // namespace robot_game
