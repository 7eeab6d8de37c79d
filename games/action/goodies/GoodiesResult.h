#pragma once
// The result screen of the goodies game: the panel "win" grows in, the time
// of the match shows in red with the best time since the game started below
// it in green, and after "showResultTime" the panel shrinks away.
//
// The best time is the first match's time or a faster one; it lives as long
// as the game.

#include <cstdint>
#include <string>

#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "ofRectangle.h"
#include "ofTrueTypeFont.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace action::goodies {

class GoodiesResult {
 public:
  // Reads "win" and "winHide" from "goodies\animations.xml" and the result font.
  GoodiesResult();
  void attach(ofxInteractive* scene, GoodiesSounds* sounds, const GoodiesSettings& settings);

  // A match ended in `millis` (shown as `text`): the best time follows, the
  // sound "win" plays.
  void finishMatch(int millis, const std::string& text);
  // One frame of the result; true once it has stood long enough.
  bool update();
  // One frame of the panel shrinking; true once it has gone.
  bool updateHide();
  // Back to before any result (a match left through "exit"): both sequences
  // stopped and rewound, the pause not started.
  void rewind();

  // The layer "win"; with the times once the panel stands.
  void draw(bool showTimes, const std::string& matchText, ofTrueTypeFont& timerFont);
  // Where draw writes the match time (in `timerFont`) and the best time, in
  // the native frame.
  static ofRectangle matchTimeBox(const std::string& matchText, ofTrueTypeFont& timerFont);
  ofRectangle bestTimeBox();

  int bestTime() const { return bestTime_; }
  const std::string& bestText() const { return bestText_; }
  bool panelShown() const { return !win_.isPlaying && pauseStart_ != 0; }

 private:
  void scaleWin(const AnimationSeq& seq);

  ofxInteractive* scene_ = nullptr;
  GoodiesSounds* sounds_ = nullptr;
  GoodiesSettings settings_;
  AnimationSeq win_, winHide_;
  uint64_t pauseStart_ = 0;
  int bestTime_ = 0;
  std::string bestText_;
  ofTrueTypeFont font_;
};

}  // namespace action::goodies
