#pragma once
// The main program's application: owns the blob tracker, the effect list, the
// main menu and the running effect; routes the loop's calls and the input to
// them; carries out the messages "exit", "show_pause" and "hide_pause";
// starts effects through the factory and the laboratory program.

#include "app/effects/EffectFactory.h"
#include "app/effects/EffectList.h"
#include "app/helpers/MemoryReturn.h"
#include "app/input/blobTracker.h"
#include "app/menu/MainMenu.h"
#include "ofBaseApp.h"
#include "ofEvent.h"
#include "platform/process/ChildProcess.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ofxFTGLFont;

class KorvaniApp : public ofBaseApp {
 public:
  explicit KorvaniApp(EffectFactory& factory);
  ~KorvaniApp() override;

  void setup() override;
  void update() override;
  void draw() override;
  // The running effect's answer, else the menu's; always true before set-up
  // and while the laboratory runs, and when what is shown (effect, menu,
  // version text) changed since the last draw.
  bool needsDraw() override;
  // The running effect's or the menu's changed area, when the picture is
  // theirs alone and they can tell; false (a whole frame) otherwise.
  // How long the loop may sleep after a frame it did not draw: the running
  // effect's answer, else the menu's; 0 (no sleep) before set-up, while the
  // laboratory runs, and while a close or a touch waits to be handled.
  uint64_t idleWaitMillis() override;
  bool changedArea(ofRectangle& area) override;
  bool changedAreas(std::vector<ofRectangle>& areas) override;
  // The running effect's answer, else the menu's (the version text beside
  // the menu is flat).
  bool windowPartsUseDepth() override;
  // The running effect's answer; false for the menu and before set-up.
  bool windowCoveredByDraw() override;
  void windowResized(int w, int h) override;
  void keyPressed(int key) override;
  void keyReleased(int key) override;
  void mouseMoved(int x, int y) override;
  void mouseDragged(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void gotMessage(ofMessage msg) override;

  void setupApp();
  void updateApp();
  void drawApp();
  void onMenuEvent(std::string& name);
  void startEffect(const std::string& buttonName);
  void launchLab();

  void onTouchDown(ofTouchEventArgs& touch);
  void onTouchMoved(ofTouchEventArgs& touch);
  void onTouchUp(ofTouchEventArgs& touch);

  // How the menu is made (the program supplies the main menu; tests a fake)
  // and how the process ends (tests replace it).
  std::function<std::unique_ptr<MainMenu>()> makeMenu;
  std::function<void(int)> endProcess;
  // Lets the touch bridge forget the fingers down now (when the screen
  // changes), so that the next finger acts as the mouse on the new screen;
  // by default the program's bridge (MyTouchEngine::forgetTouches).
  std::function<void()> forgetTouches;
  // Where "settings_fx.xml" and the laboratory program are found.
  std::string effectListPath = "settings_fx.xml";
  std::string labProgramPath;  // default: "lab/lab" beside the executable

  // State the routing depends on; read by tests.
  bool setupDone = false;
  bool closeRequested = false;
  // Mouse buttons down, by the screen they pressed. A button held when the
  // screen changes (a game starts or closes) stays with the screen it
  // pressed: its drags and its release reach neither the menu nor the next
  // game. Fingers held then leave the tracker and the touch bridge, so their
  // moves and their lift raise nothing and the next finger acts as the
  // mouse. The next press after the lift acts as always.
  std::set<int> heldButtons;  // pressed on the screen shown now
  std::set<int> leftButtons;  // pressed on a screen that has gone since
  blobTracker tracker;
  EffectList effects;
  std::unique_ptr<InteractiveEffect> currentEffect;
  std::unique_ptr<MainMenu> menu;
  std::map<int, ofPoint> touchesDown;
  bool currentTakesTouchPresses_ = false;  // the running effect's registration asks for touch presses
  ChildProcess labProcess;
  unsigned long labWindow = 0;
  uint64_t labShownTime = 0;

 private:
  // Whether the screen shows what was drawn last (same effect, same start,
  // menu shown or not) after set-up, with no laboratory running: only then
  // can the effect or menu tell where the next frame changes.
  bool shownAsDrawn() const;
  void subscribeTouchEvents();
  void watchLab();
  void closeEffect();
  // The screen changes: every pointer down now stays with the screen it
  // pressed (see heldButtons).
  void leaveHeldPointersBehind();
  // Deletes the running effect and prints "Effect closed: <type>", the
  // counterpart of "Effect started: <type>", so that tests and people can see
  // what runs.
  void dropEffect();
  void ignoreTouch(ofTouchEventArgs&) {}

  // What the last draw showed: which effect (by start count) and whether the
  // menu with its version text was up.
  uint64_t effectStarts_ = 0;
  uint64_t drawnEffectStart_ = 0;
  bool drawnEffect_ = false;
  bool drawnMenuShown_ = false;
  bool drawnOnce_ = false;
  tesmira::MemoryReturn memoryReturn_;

  EffectFactory& factory_;
  std::unique_ptr<ofxFTGLFont> versionFont_;
  // Last, so that they unsubscribe before the tracker, the menu and the
  // rest their callbacks use go.
  std::vector<ofEventListener> touchListeners_;
  ofEventListener menuListener_;
};

// "v " followed by the version number.
extern const char* const kVersionText;
