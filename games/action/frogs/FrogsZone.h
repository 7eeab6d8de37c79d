#pragma once
// One player's area of the pond: leaves labelled with the steps of a task,
// decor flowers and a frog that the child drags from leaf to leaf in the
// order of the steps.
//
// Built from the content (see FrogsZone.cpp): the start leaf at "first",
// the middle steps on distinct random "pos" points, the last kept step at
// "last" (without a leaf image), decor flowers on points left over. A zone
// with n "pos" points keeps at most n + 1 steps.
//
// Play: in Intro a flower and a leaf come up every 200 ms and the frog
// jumps onto the start leaf as the last one comes up; then the zone is
// Playing. A touch that goes down within 80 of the idle
// frog aims it (the latest such touch; id 0 never does); letting go within
// 80 of the next leaf's centre jumps there, over another leaf plays "wrong",
// in open water nothing. The left leaf fades and is removed, so the next
// leaf is always leaves()[1]; when one leaf is left under an idle frog the
// frog has finished. A release that comes while the left leaf still fades
// is carried out once it is gone. The match sets a finished zone Placed.
// Each time another leaf becomes the next one the zone prints where it lies.
//
// What floats moves in animate(): the flowers' and leaves' fades, pulses,
// ripples and drift, and the guide's easing while the zone plays. The match
// runs it every frame, also after the match has ended (the zones stay
// behind the menu), so the pond moves whether or not a frame is drawn;
// draw() only shows it. The drift is shown in whole pixels, renewed in the
// frames the match names (FloatingItem::shownOffset); the frog on its leaf
// is shown riding the leaf's shown drift.
//
// Times are 64-bit milliseconds of the loop clock.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/action/frogs/FloatingItem.h"
#include "games/action/frogs/Frog.h"
#include "games/action/frogs/FrogAim.h"
#include "games/action/frogs/FrogsZoneConfig.h"
#include "games/action/frogs/Nenuphar.h"

namespace action::frogs {

enum class FrogsZoneState { Intro = 0, Playing = 1, Placed = 2 };

using FrogsTouches = std::map<int, ofVec2f>;

class FrogsZone {
 public:
  static constexpr float kReach = 80.0f;         // touch to frog, release to leaf, snapping
  static constexpr uint64_t kIntroStepMs = 200;  // one flower and one leaf come up

  explicit FrogsZone(const FrogsZoneConfig& config);

  static std::string kindName(FrogsZoneKind kind) { return zoneKindName(kind); }

  void update(const FrogsTouches& touches);
  // `showDrift`: the leaves and flowers are shown where their drift took
  // them.
  void animate(bool showDrift = true);
  // Lists what the zone shows into `picture` (drawing it when it draws).
  void draw(FrogsPicture& picture) const;
  void draw() const;
  // Whether animate() changes what the zone shows.
  bool moving() const;
  void touchDown(int x, int y, int id);

  FrogsZoneKind kind() const { return kind_; }
  FrogsZoneState state() const { return state_; }
  void setPlaced() { state_ = FrogsZoneState::Placed; }
  // Where the zone's place badge stands on the win screen.
  ofVec2f placePoint() const;

  // Queries for the match and for tests.
  Frog& frog() { return *frog_; }
  const Frog& frog() const { return *frog_; }
  std::vector<Nenuphar>& leaves() { return leaves_; }
  const std::vector<Nenuphar>& leaves() const { return leaves_; }
  std::vector<FloatingItem>& decor() { return decor_; }
  const FrogAim& aim() const { return aim_; }
  // Where the frog shows: riding its leaf's shown drift, else its point.
  ofVec2f shownFrogPoint() const;
  int touchId() const { return touchId_; }
  int currentLeaf() const { return currentLeaf_; }
  bool jumped() const { return jumped_; }
  const ofColor& colour() const { return colour_; }
  // True while something in the zone moves on its own (intro, a jump, a
  // leaf fading after a jump, the aiming guide easing); false while it
  // waits for the child.
  bool busy() const;
  // A touch aims the frog now.
  bool aiming() const { return touchId_ != 0; }

 private:
  // ofVec2f is changed to the home of the first leaf closer than kReach.
  FrogAimMode snapToLeaf(ofVec2f& point) const;
  void release(float x, float y);
  void jumpToNext();
  // "Frogs: next leaf at x,y" (its centre), when play starts and after
  // each leaf left behind is gone, so a watcher knows where to drop.
  void reportNextLeaf() const;
  void updateIntro();

  FrogsZoneKind kind_;
  std::vector<Nenuphar> leaves_;
  int countSnapshot_ = 0;
  std::vector<FloatingItem> decor_;
  ofColor colour_;
  int touchId_ = 0;
  std::unique_ptr<Frog> frog_;
  FrogAim aim_;
  FrogsZoneState state_ = FrogsZoneState::Intro;
  uint64_t lastTick_ = 0;
  std::deque<std::size_t> decorQueue_;
  std::deque<std::size_t> leafQueue_;
  bool jumped_ = false;
  std::vector<ofxInteractiveObject*> splashSounds_;
  ofxInteractiveObject* startSound_ = nullptr;
  int currentLeaf_ = -1;
};

}  // namespace action::frogs
