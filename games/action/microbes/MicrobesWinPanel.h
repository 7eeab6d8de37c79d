#pragma once
// The microbes game's win panel: "like_logo", "rays_win", "time" and
// "best_time" of the layer "menu" grow in with a second "showLogo" while
// "win_sound" plays, the rays turning all the while, then shrink away with a
// second "hideLogo". The game draws the time of this win and the best time
// over it once it has grown.
//
// The panel shrinks once the sound has finished and its growth has ended:
// a sound shorter than the growth, or missing from the content, would
// otherwise leave the panel standing half-grown for ever.

#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace action::microbes {

class MicrobesWinPanel {
 public:
  void attach(ofxInteractive& scene);
  void start();
  // One frame of the panel; true once it has shrunk away.
  bool update();
  // Shrinks it at once (leaving a game) and rewinds its sequences.
  void hide();
  void rewind();

  // Grown in: the results may show.
  bool grown() const { return !show_.isPlaying; }
  const AnimationSeq& showSequence() const { return show_; }
  const AnimationSeq& hideSequence() const { return hide_; }

 private:
  void scale(float v);

  ofxInteractive* scene_ = nullptr;
  AnimationSeq show_, hide_;
};

}  // namespace action::microbes
