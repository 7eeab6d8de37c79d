#pragma once
// The five coloured lights on the piano body ("blue_led", "green_led",
// "red_led", "yellow_led", "violet_led"), each driven by an "on" and an
// "off" sequence of "LivePianoGame\animations.xml" ("blueLedOn" ...
// "violetLedOff") whose value is the light's opacity. One group runs at a
// time; the off group starts at its end, so the lights begin as the off
// sequences leave them. Lights the content lacks are skipped (logged once
// by the scene); a missing sequence ends at once.

#include <array>

#include "scene/AnimationSeq.h"

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace action::live_piano {

// The game's sequences: the lights' and the intro's zoom.
inline constexpr const char* kPianoAnimations = "LivePianoGame\\animations.xml";

class PianoLights {
 public:
  static constexpr int kLights = 5;

  // Loads the sequences and finds the lights in the layer "piano_body".
  void setup(ofxInteractiveLayer* body);
  void startOn();
  void startOff();
  // Once per frame: the running group's values become the lights' opacity.
  void update();

  bool onFlag() const { return on_; }
  bool offFlag() const { return off_; }
  bool anyOnPlaying() const;
  bool anyPlaying() const;
  // The opacity a light shows now (0 for a missing one), by index in the
  // order above.
  int opacity(int light) const;

 private:
  void apply(std::array<AnimationSeq, kLights>& group);

  std::array<AnimationSeq, kLights> onSeqs_, offSeqs_;
  std::array<ofxInteractiveObject*, kLights> lights_{};
  bool on_ = false;
  bool off_ = false;
};

}  // namespace action::live_piano
