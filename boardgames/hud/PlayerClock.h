#pragma once
// One player's game clock on a board-game panel: the remaining time, running
// down on the toolkit's loop clock (ofGetElapsedTimeMicros) while it runs,
// taken off at each update, shown as "HH:MM,SS" in green while it runs and
// faded out while it stands. Drawing changes nothing: it shows the state the
// last update left and remembers what it showed.
//
// The time shown never goes below 00:00,00; once the remaining time reaches
// -1 second it is set to exactly 0 (the panel then reports the time as up).

#include "ofRectangle.h"
#include "ofxFTGLFont.h"

#include <cstdint>
#include <string>

namespace boardgames {

class PlayerClock {
 public:
  static constexpr const char* kFontPath = "Chess/content/AgencyFB.ttf";
  static constexpr float kFontSize = 24;

  // Loads the clock font when it is not loaded yet.
  void loadFont();
  // Remaining = seconds; stopped; invisible.
  void set(int seconds);
  // Running = not running; a start counts from now.
  void toggle();
  void stop() { running_ = false; }
  bool isRunning() const { return running_; }
  int64_t remainingMicros() const { return remainingMicros_; }

  // Once per frame: a running clock takes the time since its last step off
  // the remaining time and fades in; a stopped one fades out (fade factor
  // 9 / frame rate, at most 1).
  void update();
  // Draws the text centred on x .. x + width at y.
  void draw(float x, float y, float width);
  // Where draw(x, y, width) puts the text shown now and the text shown at
  // the last draw: the box around both, with a pixel more on each side.
  ofRectangle changedBox(float x, float y, float width) const;
  // The remaining time as the clock shows it ("00:05,00").
  std::string text() const;
  static std::string formatTime(int64_t micros);
  float alpha() const { return alpha_; }
  // Whether drawing now would show something else than the last draw: the
  // text's alpha, or the text of a clock that shows. A running clock thus
  // asks for one frame a second.
  bool changesWhenDrawn() const;
  // Whether only the text changed (the alpha is the one drawn last).
  bool onlyTextChanges() const;

 private:
  int shownAlpha() const { return int(alpha_); }
  ofRectangle textBox(const std::string& text, float x, float y, float width) const;

  mutable ofxFTGLFont font_;  // its metrics are asked in const calls
  std::string drawnText_;
  int drawnAlpha_ = 0;
  int64_t remainingMicros_ = 0;
  uint64_t lastUpdateMicros_ = 0;
  bool running_ = false;
  float alpha_ = 0, targetAlpha_ = 0;
};

}  // namespace boardgames
