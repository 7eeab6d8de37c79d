#pragma once
// One player's game clock on a board-game panel: the remaining time, running
// down on the toolkit's loop clock (ofGetElapsedTimeMicros) only while it
// runs and is drawn, shown as "HH:MM,SS" in green while it runs and faded out
// while it stands.
//
// The time shown never goes below 00:00,00; once the remaining time reaches
// -1 second it is set to exactly 0 (the panel then reports the time as up).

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

  // A running clock takes the time since its last step off the remaining
  // time and fades in; a stopped one fades out (fade factor 9 / frame rate,
  // at most 1). Then draws the text centred on x .. x + width at y.
  void draw(float x, float y, float width);
  // The remaining time as the clock shows it ("00:05,00").
  std::string text() const;
  static std::string formatTime(int64_t micros);
  float alpha() const { return alpha_; }
  // Whether drawing now would show something else than the last draw: the
  // shown second of a running clock turned (or its time ran out), or the
  // fade has not settled. A running clock thus asks for one frame a second;
  // the time between draws is taken off at the next one all the same.
  bool changesWhenDrawn() const;

 private:
  void step();

  ofxFTGLFont font_;
  int64_t remainingMicros_ = 0;
  uint64_t lastUpdateMicros_ = 0;
  bool running_ = false;
  float alpha_ = 0, targetAlpha_ = 0;
};

}  // namespace boardgames
