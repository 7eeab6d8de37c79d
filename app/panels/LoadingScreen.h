#pragma once
// The percentage screen some games draw while their own scene loads: the
// objects of a small loading scene's layer "video_load" and the percentage
// text in the middle of the 1920 x 1080 layout. It changes only where its
// text turns to another number (and where an object of the layer changed),
// which changedParts tells a screen that draws only what changed.

#include "ofRectangle.h"
#include "ofVec2f.h"
#include "scene/ofxInteractive.h"

#include <memory>
#include <string>
#include <vector>

class ofxFTGLFont;
class ofxInteractiveLayer;

class LoadingScreen {
 public:
  LoadingScreen();
  ~LoadingScreen();
  LoadingScreen(const LoadingScreen&) = delete;
  LoadingScreen& operator=(const LoadingScreen&) = delete;

  // Loads the scene and the font (size 24) and returns once the scene has
  // loaded, so the screen is complete from the first frame.
  void setup(const std::string& sceneFile, const std::string& fontFile);
  void draw(float percent);
  // Where draw(percent) would now differ from the last draw, in the layout's
  // frame: the boxes of the text drawn then and of the one drawn now when it
  // reads otherwise, and of each changed object where it was and is (none:
  // nothing changes). False when that cannot be told (nothing drawn yet, an
  // object without a box).
  bool changedParts(float percent, std::vector<ofRectangle>& boxes) const;

  // The text drawn for a percentage: the number in its plain form and "%"
  // (45 gives "45%", 45.5 gives "45.5%").
  static std::string percentText(float percent);
  // How much of a scene has loaded, in percent of its objects, taken up to
  // the next whole number; 0 while it counts no objects.
  static float loadedPercent(const ofxInteractive& scene);
  // Where the text goes (left end of its baseline) for a text whose
  // bounding box at (0, 0) is `box`: centred on the layout's middle, 7
  // pixels right and 5 down, plus the vertical offset.
  ofVec2f textPosition(const ofRectangle& box) const;

  static constexpr int kFontSize = 24;
  // Pixels around a changed box that changedParts adds for antialiased
  // glyph edges and filtering.
  static constexpr float kMargin = 4.0f;

  ofxInteractive scene;
  ofxInteractiveLayer* layer = nullptr;
  std::unique_ptr<ofxFTGLFont> font;
  int textOffsetY = 0;  // added to the text's y position

 private:
  // Where the text of `percent` is drawn: its box in the layout's frame.
  ofRectangle textBox(const std::wstring& text) const;

  bool drawn_ = false;
  std::wstring drawnText_;
  ofRectangle drawnTextBox_;
};
