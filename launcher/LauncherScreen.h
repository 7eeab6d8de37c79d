#pragma once
// Everything the launcher's 670 x 410 window shows: a background picture, a
// progress bar that slides in from the left edge, two lines of text telling
// whether the launcher is looking for updates, downloading them or starting
// the program, and the skip button.
//
// The update workflow writes the state and the progress and reads the skip
// button's click after update(). Pictures and the font come from the data
// folder ("launcher/..."); a missing one is simply not drawn, and the skip
// button keeps a default hit area.

#include <memory>
#include <string>
#include <vector>

#include "launcher/SkipButton.h"
#include "ofColor.h"
#include "ofImage.h"

class ofxFTGLFont;

class LauncherScreen {
 public:
  enum State { Checking = 0, Updating = 1, Starting = 2 };

  static constexpr int kWidth = 670;
  static constexpr int kHeight = 410;
  static constexpr float kCentreX = 335;  // the middle of the window
  static constexpr float kProgressCentreY = 205;
  static constexpr float kSkipX = 182;
  static constexpr float kSkipY = 300;

  LauncherScreen();
  ~LauncherScreen();
  LauncherScreen(const LauncherScreen&) = delete;
  LauncherScreen& operator=(const LauncherScreen&) = delete;

  void setup();
  void update();
  void draw();
  // A mouse (or touch) release at window coordinates.
  void mouseReleased(int x, int y);

  void setState(State state) { state_ = state; }
  State getState() const { return state_; }
  void setProgress(float progress) { progress_ = progress; }
  float getProgress() const { return progress_; }
  int getProgressWidth() const { return progressWidth_; }
  bool isSkipClicked() const { return skipButton_.isClicked(); }
  SkipButton& getSkipButton() { return skipButton_; }

  // One line of text as the screen draws it: x is 335 - w/2 + xOffset, w
  // being the width of the text's box in its font.
  struct TextLine {
    ofColor colour;
    bool titleFont;
    std::string text;
    float xOffset;
    float y;
  };
  static std::vector<TextLine> linesFor(State state, float progress);
  // The integer part of progress x 100 followed by "%".
  static std::string percentText(float progress);

 private:
  ofImage background_;
  ofImage progressImage_;
  SkipButton skipButton_;
  int progressWidth_ = 0;
  float progress_ = 0;
  State state_ = Checking;
  std::unique_ptr<ofxFTGLFont> titleFont_;
  std::unique_ptr<ofxFTGLFont> textFont_;
};
