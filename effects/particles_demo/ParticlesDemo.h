#pragma once
// The particle presets demo: the particle system with a panel of buttons.
//
// Effect buttons load a preset from "particles/presets/"; control buttons
// switch draw mode ("drawmode"), clear the picture ("clear") and save it as a
// photo ("photo", draw mode only). In draw mode a mouse stroke paints into a
// 1920 x 1080 canvas: its particles are stamped there every frame it is
// drawn while the stroke is held, and once more when it ends, so the whole
// stroke stays and the child paints with particles; the presets "light.xml"
// and "campfire 01c.xml" are hidden and refused there. The "drawmode"
// button is lit exactly while draw mode is on ("draw_mode" gives the start).
// A press or drag is over a button or not by its own position, not by where
// the last update saw the pointer: a touch screen's pointer jumps onto the
// canvas and presses there in one frame. A mouse button belongs to the
// screen it pressed: the drags and the release of one pressed before the
// demo began (on the menu that started it) do nothing here. A button acts
// for a tap made on it, pressed on it and lifted on it: a stroke lifted on
// "clear" or "drawmode" must not wipe the drawing it has just added to,
// and a press slid from one button onto another presses neither. A release
// stamps only the stroke it ends: a tap that switches draw mode on leaves
// the new canvas blank.
//
// The panel file (root "particlesDemo"): "draw_mode" (non-zero starts in draw
// mode) and N x "button" with attributes "posX", "posY" (percent of the
// window), "effect" (preset file) or "type" (control). An effect button shows
// "particles/button.png", lit "particles/button_active.png", unless it names
// pictures of its own (data folder paths): "image", lit "image_active" (the
// lit one falls back to the shared lit picture), so that each preset's
// button can show which preset it is. The first button, when
// it is an effect button, gives the preset at start and when draw mode is
// switched on over a hidden preset; in draw mode a hidden first preset gives
// way to the first one shown there. A panel without buttons, or led by a
// control button, starts with no preset. The effect types
// "particlesDemo" and "color_paint" both create this class with their own
// panel files.
//
// Frames: only what changes is drawn. A lit button whose colour runs, a
// fading button, and outside draw mode the live particles are drawn in parts
// (changedAreas); a change of preset, mode or canvas, and in draw mode the
// live particles over the canvas, redraw the whole window. In draw mode the
// live layer is left out while the particle system draws nothing, so a
// canvas at rest with still buttons draws no frame and waits for input.
//
// At rest: each time the panel and the preset stand shown (the last change
// of preset, mode or canvas drawn) with no stroke and no touch held, update
// prints "ParticlesDemo: <state> at rest" once, the state "drawing" in draw
// mode and "presets" outside it, so a test or a person watching the output
// taps only after it. The buttons never move, and the particles take no
// input: they burn on in a screen at rest.
//
// Photo: the program's window is minimised around a modal save dialog
// (platform/fileDialogs.h, filter "*.jpg") that starts in the user's
// pictures folder (platform/folders/UserFolders.h); the canvas is saved as a
// 1920 x 1080 JPEG at the best quality. A path whose text after its last "."
// is not exactly "jpg" gets ".jpg" appended; when that names a file that
// exists, the user is asked before it is replaced. Cancel changes nothing.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "effects/particles/ofxParticlesSystem.h"
#include "effects/particles_demo/DemoButton.h"
#include "ofFbo.h"
#include "ofImage.h"
#include "ofVec2f.h"
#include "scene/AnimationSeq3D.h"

namespace effects {

class ParticlesDemo : public ofxParticlesSystem {
 public:
  static constexpr int kCanvasWidth = 1920;
  static constexpr int kCanvasHeight = 1080;
  static constexpr const char* kPresetFolder = "particles/presets/";

  ParticlesDemo() = default;

  void loadSettings(std::string path) override;
  void update() override;
  void draw() override;
  void keyPressed(int key) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  bool needsDraw() override;
  uint64_t idleWaitMillis() override;
  bool changedAreas(std::vector<ofRectangle>& areas) override;

  void pressButton(int x, int y);
  // Whether some button is hit at (x, y), window pixels.
  bool hitsButton(int x, int y) const { return buttonAt(x, y) >= 0; }
  // The index of the first button hit at (x, y), window pixels; -1: none.
  int buttonAt(int x, int y) const;
  static bool blockedInDrawMode(const std::string& name);
  // The photo's path: ".jpg" appended unless the text after the last "." is
  // exactly "jpg".
  static std::string photoPath(const std::string& chosen);
  void clearCanvas();

  bool isDrawMode() const { return drawMode; }
  // The pointer was over a button at the last update, press or drag.
  bool isOverButton() const { return overButton; }
  const std::vector<DemoButton>& getButtons() const { return buttons; }
  const ofFbo& getCanvas() const { return canvas; }
  // The preset file last loaded through a button ("" before any).
  const std::string& getPreset() const { return preset; }
  // The state of the last at-rest line while it still holds; "" otherwise.
  const std::string& reportedRest() const { return reportedRest_; }

 private:
  // The button whose preset is shown at start and when draw mode pushes a
  // hidden preset aside: the first button when it is an effect button,
  // except that in draw mode a hidden first preset gives way to the first
  // effect button shown there. Null when the panel does not start with an
  // effect button (or draw mode hides every preset).
  DemoButton* startButton();
  void loadPreset(const std::string& name);
  // The picture that attribute `attribute` of button `index` names, kept
  // with the demo; `shared` when it names none or that cannot be read.
  ofImage* ownImage(int index, const std::string& attribute, ofImage* shared);
  void takePhoto(DemoButton& button);
  void stampStroke();
  // Whether the button is drawn in the current mode.
  bool shows(const DemoButton& button) const { return !(drawMode && blockedInDrawMode(button.name)); }
  // The state the screen rests in now ("" while it does not).
  std::string restingState() const;
  void reportRest();

  bool overButton = false;
  int windowWidth = 0, windowHeight = 0;
  ofxXmlSettings settings;
  ofImage buttonImage, buttonActiveImage, drawModeImage, clearImage, photoImage;
  // Pictures of single effect buttons (a deque keeps their places).
  std::deque<ofImage> ownImages;
  AnimationSeq3D colorAnimation;
  std::vector<DemoButton> buttons;
  ofFbo canvas;
  ofFbo liveLayer;
  bool drawMode = false;
  bool stroking = false;         // a mouse stroke off the panel is held
  // Where each mouse button whose press the demo took went down (window
  // pixels).
  std::map<int, ofVec2f> pressedAt;
  std::string preset;
  // The whole window changes at the next draw (a preset, mode or canvas
  // change); cleared by draw().
  bool wholeFrameDue = true;
  // The last draw showed the live layer with something on it.
  bool liveLayerShown = false;
  std::string reportedRest_;
};

}  // namespace effects
