#pragma once
// The four gluttons of the goodies game (blue, green, red, yellow, in that
// order) and the match timer. The gluttons' sequences "gluttonShow" and
// "gluttonHide" are read once here and copied into each.
//
// The set checks which pills reach a mouth, reports when every glutton is
// shown (Shown: the pills may fall, the timer runs) and when every glutton
// has gone (AllGone: the match is over), and draws the gluttons and the
// timer. The timer is worked out once a frame, at the end of the match's
// update, drawn or not: the match time the end of the match reads is the
// one the frame before showed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/action/goodies/DaintyManager.h"
#include "games/action/goodies/Glutton.h"
#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "ofRectangle.h"
#include "ofTrueTypeFont.h"

class ofxBox2d;
class ofxInteractive;

namespace action::goodies {

// Each value is the number the game's other parts use for it.
enum class GluttonSetState { Matching = 0, AllGone = 1, AllShown = 2, Created = 3 };

class GluttonManager {
 public:
  GluttonManager(ofxInteractive* scene, ofxBox2d& world, GoodiesSounds* sounds, const GoodiesSettings& settings,
                 DaintyManager& pills);
  GluttonManager(const GluttonManager&) = delete;
  GluttonManager& operator=(const GluttonManager&) = delete;

  // Where the four gluttons sit, with their walls and mouth plugs.
  static std::vector<GluttonPlace> places();

  void updateShow();
  void update();
  void checkEating();
  void drawBack();
  void drawFront();

  // The timer, once a frame after everything else of the update: restarted
  // while not every glutton is shown, read while they are; drawn with
  // drawFront.
  void updateTimer();
  // Text of a match time: minutes and seconds without leading zeros.
  static std::string timeText(uint64_t millis);
  // The timer's text as drawFront draws it now (empty while none shows),
  // the native box a text of the timer covers (empty for no text), and the
  // milliseconds until the running timer's text next changes (none while
  // it does not run).
  std::string shownTimerText() const;
  ofRectangle timerBox(const std::string& text);
  uint64_t millisUntilTimerTicks() const;

  GluttonSetState state() const { return state_; }
  void setState(GluttonSetState state) { state_ = state; }
  const std::vector<std::unique_ptr<Glutton>>& gluttons() const { return gluttons_; }
  int matchTime() const { return matchTime_; }
  const std::string& matchText() const { return matchText_; }
  ofTrueTypeFont& font() { return font_; }

 private:
  void createWalls(ofxBox2d& world);

  ofxInteractive* scene_;
  GoodiesSettings settings_;
  DaintyManager& pills_;
  std::vector<std::unique_ptr<Glutton>> gluttons_;
  GluttonSetState state_ = GluttonSetState::Created;
  uint64_t timerStart_ = 0;
  int matchTime_ = 0;
  std::string matchText_;
  ofTrueTypeFont font_;
};

}  // namespace action::goodies
