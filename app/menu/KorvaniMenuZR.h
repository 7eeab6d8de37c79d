#pragma once
// The main menu: a scene with a logo intro, the game buttons, a heading, a
// close button and the robot mascot, on two pages that slide horizontally
// (the main page and the information page the mascot opens).
//
// The scene is drawn into a frame buffer of its native size, which is drawn
// fitted into the screen; mouse positions are mapped back into the scene's
// frame through the same rectangle. When a game button's click animation
// ends, buttonEvent carries the button's game name ("button_game_chess"
// gives "chess").
//
// States: 0 created -> 1 intro (first update after the scene has loaded) ->
// main screen appearing (the logo animation ended, or any key) -> 5 shown
// (the close button has appeared; input counts from here) -> 6 hidden while
// a game runs -> 5 again when it closes.

#include "app/menu/BolvikZR.h"
#include "app/menu/MainMenu.h"
#include "app/menu/PageSlide.h"
#include "ofFbo.h"
#include "ofRectangle.h"
#include "scene/AnimationPlayer.h"
#include "scene/ofxInteractive.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ofxInteractiveLayer;

class KorvaniMenuZR : public MainMenu {
 public:
  KorvaniMenuZR();
  ~KorvaniMenuZR() override;

  void update() override;
  void draw() override;
  void keyPressed(int key) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  // Whether the menu's picture would change: its scene is loading or not at
  // rest (something eased, jumped, hovered, blinked or played since the last
  // draw). The robot's endless hover keeps the shown menu drawing, at its
  // own rate (kMascotFrameRate).
  bool needsDraw() override;
  // After a frame that drew nothing: with the menu taking input, its own
  // animations done and the page at rest, nothing changes until input when
  // the scene is at rest or only the robot moves out of sight (on the second
  // page), and nothing until the robot's next step while only the robot
  // moves in sight (kMascotFrameRate); otherwise 0 (every frame).
  uint64_t idleWaitMillis() override;
  // Where the picture changes: the scene's changed bounds (through the
  // fitted rectangle, grown by kWindowMargin for the scaled copy's
  // filtering) once the scene has been drawn whole into the frame buffer.
  // draw() redraws only the scene's changed part of its frame buffer, which
  // keeps the rest of the picture from the frames before (unless the
  // window's partial frames are switched off: then all of it).
  bool changedArea(ofRectangle& area) override;
  // draw() only copies the frame buffer onto the window, a flat quad: false.
  bool windowPartsUseDepth() override { return false; }
  static constexpr float kWindowMargin = 2.0f;
  // The robot's own motion (hover, flicker, blinking fires, eyes, speech)
  // is shown this many times a second of the loop clock, in steps of
  // 1000 / kMascotFrameRate ms: its keyframes change it a little every frame,
  // a sprite-like figure needs no more, and each step costs a frame's fixed
  // share (clears, the copy to the window, the renderer's flush) however
  // small its part. While only the robot's layer changed and its step has
  // been drawn, the menu asks for no frame and answers an empty changed
  // area. Anything else that changes is drawn at
  // once, the robot's latest state with it.
  static constexpr int kMascotFrameRate = 12;

  // Shown again after a game or the laboratory, the menu takes input at
  // once and says so ("takes input"); hidden, it says "hidden". Tests and
  // people watching the output wait for the latest of the two. Hiding ends
  // every click under way (the menu's and the robot's) at its resting size
  // without its action, so that no tap made before a game started acts
  // once it has closed, and lets go of the press it holds (a swipe under
  // way settles on its page); shown again, it waits for a new tap.
  void show() override;
  void hide() override;
  bool isShown() const override { return state == kShown; }
  void setPauseVisible(bool visible) override;
  void setLabLoading(bool on) override;
  ofRectangle getScreenRect() const override { return scene.getViewport(); }

  void startIntro();
  void skipIntro();
  void showMainScreen();
  void slideToPage(int p);
  void setSlideTarget(float s);
  void updateSlide();
  // The opacity buttons of the layer under the scene point that are opaque
  // enough to be pressed.
  std::vector<ofxInteractiveObject*> buttonsAt(ofxInteractiveLayer* layer, float x, float y) const;
  // Starts the click of every button of the layer under the scene point
  // that the press went down on (a tap made on it), unless it clicks already.
  void clickButtonAt(ofxInteractiveLayer* layer, float x, float y);

  // How the process ends when the close button's click has finished. The
  // default ends it at once with exit code 0 (output flushed, nothing torn
  // down: loader threads may still run); tests replace it.
  std::function<void()> endProcess;

  static constexpr int kCreated = 0, kIntro = 1, kShown = 5, kHidden = 6;
  // Steps of the intro (subState).
  static constexpr int kIntroLogo = 0, kAppearing = 1, kInteractive = 2;

  int pageAtRest = 0;  // the page last reported at rest ("page N at rest" line)
  BolvikZR mascot;
  ofxInteractive scene;
  ofFbo fbo;
  PageSlide pages;
  float pressX = 0, lastX = 0;
  int subState = kIntroLogo;
  int state = kCreated;
  bool introStarted = false;
  ofxInteractiveLayer* mainLayer = nullptr;
  ofxInteractiveLayer* buttonsLayer = nullptr;
  AnimationPlayer player;

 private:
  void setup();
  bool takesInput() const { return state == kShown && subState == kInteractive; }
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void onInfoClick(std::string& text);
  // The return or the information button's click has ended: the page turns,
  // and every other click under way on the page it leaves ends without its
  // action (of two buttons tapped together, one acts).
  void turnPageByClick(int p);
  void scaleButtonTexts(const std::string& buttonName, float v);
  void playSound(ofxInteractiveLayer* layer, const std::string& name);

  // Drags and the release act only on a press the menu took itself while
  // taking input: pressX and lastX are that press's.
  bool pressTaken = false;
  // The buttons the press went down on, with the page at rest: a release
  // clicks only these (a swipe or a drag begun elsewhere presses nothing
  // where it lifts). Whether the page stands is asked at the press, not at
  // the release: a finger held still moves by a pixel now and then, which
  // stirs the page by a fraction of a pixel until the next update.
  std::vector<ofxInteractiveObject*> pressedButtons;
  // The robot took the press (the page stood home): its release goes to it.
  bool mascotPressed = false;
  // The mascot's parts were moved with the page and must be put back once
  // the page is home again.
  bool mascotMoved = false;
  // The frame buffer holds the whole scene as last drawn.
  bool fboHoldsScene = false;
  // Only the robot changed since the last draw, within the robot's step
  // that was drawn last, or wholly outside the scene's frame.
  bool mascotWaits();
  // All the robot changed since the last draw lies outside the scene's
  // frame: the page it travels with is the second one.
  bool mascotOutOfSight() const;
  uint64_t drawnMascotStep_ = 0;

  // Last, so that they unsubscribe before anything their callbacks use goes.
  ofEventListener updateListener, endListener, infoListener;
};
