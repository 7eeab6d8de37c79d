#pragma once
// One glutton of the goodies game: it sits in a corner of the table behind a
// wall, shows itself part by part at the start of a match, opens its mouth,
// swallows every pill that reaches its mouth point, spits out pills of
// another colour and hides part by part once it has swallowed the last pill
// of its own colour.
//
// A spat pill is thrown: pulled toward the glutton's throw point with the
// strength "spewPower" every frame from the end of the spit until it has
// left the mouth's reach ("eatingRadius" plus its own radius) or a finger
// takes it: a single pull barely moves a pill of full size, which would be
// swallowed and spat again for ever. The glutton forgets the pill (and may
// swallow it again) once the throw is over and "devourDelay" has passed
// since the spit: at a low frame rate the world, stepped once a frame,
// throws the pill a shorter way in that time.
//
// Drawn from the scene layer of its colour: "hatch", "feet", "apron" and the
// mouth frames "1" (wide open) to "9" (closed), exactly one of them opaque.
// A spit opens the mouth by time, one mouth frame per "animationDelay", and
// ends on "1" even where slow frames stepped over the last ones: the glutton
// waits for its next pill with its mouth wide open.
// Physics: an open wall of four points closing off its corner, and a closed
// mouth plug of six points that fills the mouth while it cannot eat. Both
// static; "in place" at (0, 0), away at (-1000, -1000) or (-2000, -2000).
//
// Reset (leaving a match through "exit") puts everything back as a glutton
// that has hidden, including the show's delay and start, the spitting flag,
// the current pill and the devour flag: otherwise a glutton whose show had
// begun would skip putting its wall in place at the next match and pills
// would slide into its corner.

#include <array>
#include <cstdint>
#include <string>

#include "games/action/goodies/Dainty.h"
#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "ofVec2f.h"
#include "ofxBox2dPolygon.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::goodies {

// Each value is the number the game's other parts use for it.
enum class GluttonState { Hidden = 1, Shown = 2, Created = 3 };

struct GluttonPlace {
  std::string layer;
  int colour = 0;
  ofVec2f mouth, swallow, toss;
  std::array<ofVec2f, 4> wall;
  std::array<ofVec2f, 6> plug;
};

class Glutton {
 public:
  static constexpr int kMouthFrames = 9;

  // `show` and `hide`: copies of "gluttonShow" and "gluttonHide".
  Glutton(const GluttonPlace& place, ofxInteractive* scene, GoodiesSounds* sounds, const GoodiesSettings& settings,
          const AnimationSeq& show, const AnimationSeq& hide);
  Glutton(const Glutton&) = delete;
  Glutton& operator=(const Glutton&) = delete;

  // Builds the wall (in place) and the plug (away) in the world.
  void createWalls(ofxBox2d& world);
  void setScene(ofxInteractive* scene) { scene_ = scene; }

  void updateShow();
  void update();
  void updateHide();
  void startEating(Dainty* pill, bool devour);
  void startSpewing();
  void reset();

  // Queries.
  GluttonState state() const { return state_; }
  int colour() const { return place_.colour; }
  const GluttonPlace& place() const { return place_; }
  bool eating() const { return eating_; }
  bool spitting() const { return spitting_; }
  // A spat pill is still being pulled out of the mouth.
  bool throwing() const { return throwing_; }
  Dainty* currentPill() const { return current_; }
  int showStep() const { return showStep_; }
  uint64_t showStart() const { return showStart_; }
  int showDelay() const { return showDelay_; }
  int swallowCounter() const { return swallowCounter_; }
  ofVec2f wallOffset() const { return wall_.getPosition(); }
  ofVec2f plugOffset() const { return plug_.getPosition(); }
  // The mouth frame "1".."9" that is opaque, 0 when none is.
  int openFrame() const;
  ofxInteractiveObject* part(const std::string& name) const;

 private:
  void showMouthFrame(int frame);
  void placeShapes(float x, float y);
  void scalePart(int step, float value);
  void keepThrowing();

  GluttonPlace place_;
  ofxInteractive* scene_;
  GoodiesSounds* sounds_;
  GoodiesSettings settings_;
  GluttonState state_ = GluttonState::Created;
  ofxBox2dPolygon wall_, plug_;
  bool eating_ = false, spitting_ = false, throwing_ = false;
  uint64_t eatStart_ = 0, spitStart_ = 0, lastSpitEnd_ = 0;
  int swallowCounter_ = 0;
  int lastSpitFrame_ = 0;
  Dainty* current_ = nullptr;
  bool devour_ = false;
  int showStep_ = 0;
  int showDelay_ = 0;
  uint64_t showStart_ = 0;
  AnimationSeq show_, hide_;
};

}  // namespace action::goodies
