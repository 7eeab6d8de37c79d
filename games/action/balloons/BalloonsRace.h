#pragma once
// One race of the balloon game, from the menu gone to the pumps gone: the
// pumps of the players come in (shifted by "offsets.xml"), a get-ready
// panel, an attention text, a number from the bag spoken and shown, the
// pumping (BalloonPump), a well-done text, the places announced one by one
// (several players), the pumps leaving; and the fade back to the menu after
// "exit".
//
// Each step*() runs one frame of its state and answers true when the state
// is over; the game moves on along its table (BalloonsGameState.h). The
// scene's layers "start" (task panel, numbers "1" to "10" and their sounds),
// "overlay" (texts, badges, sounds) and the pump layers in scene order
// (player 1 the first whose name contains "pump") carry the objects;
// anything the content lacks is skipped, and a missing sound counts as
// finished. The number to pump is the number drawn from the bag; with fewer
// pump layers than players only the existing layers get pumps.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/action/balloons/BalloonNumberBag.h"
#include "games/action/balloons/BalloonPump.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace action::balloons {

class BalloonsRace {
 public:
  static constexpr uint64_t kWaitMs = 2000;
  static constexpr uint64_t kAnnounceMs = 1500;

  void attach(ofxInteractive& scene);

  // The menu has gone: the offsets for `players` and the pumps coming in.
  void comeIn(int players);
  bool stepPumpsComing();
  bool stepGetReady();
  bool stepAttention();
  bool stepAttentionLeaving();
  bool stepNumber();
  // The race: taps go to the pumps; true once every balloon has its place.
  // The pumps (0 = player 1) that took the tap.
  std::vector<int> tap(const BalloonTap& tap);
  bool stepRace();
  // True when the well-done wait is over (one player: to the pumps leaving,
  // several: to the places).
  bool stepWellDone();
  bool stepPlaces();
  bool stepPumpsLeaving();
  // After "exit": the menu background fades in over everything.
  void startFadeToMenu();
  bool stepFadeToMenu();
  // Back to the menu: stamps and flags cleared.
  void reset();

  int players() const { return players_; }
  int numberToPump() const { return number_; }
  ofxInteractiveObject* numberObject() const { return numberObject_; }
  const std::vector<BalloonPump>& pumps() const { return pumps_; }
  std::vector<BalloonPump>& pumps() { return pumps_; }
  int menuBackgroundAlpha() const { return menuBackgroundAlpha_; }
  const BalloonNumberBag& bag() const { return bag_; }
  // The pump layers in scene order.
  std::vector<ofxInteractiveLayer*> pumpLayers() const;

 private:
  ofxInteractiveObject* object(const char* layer, const std::string& name) const;
  void scaleNow(const char* layer, const char* name, float v);
  void scalePump(ofxInteractiveLayer* layer, float v, float balloonFactor);
  void applyOffsets();
  void playHideSequences();
  int playersInUse() const;

  ofxInteractive* scene_ = nullptr;
  std::array<AnimationSeq, 4> scalePumps_, hidePumps_;
  AnimationSeq showGetReady_, hideGetReady_, showAttention_, hideAttention_, showDigit_, toMenuBackground_;
  // The two 2000 ms waits: set while waiting.
  std::optional<uint64_t> waitStamp1_, waitStamp2_;
  uint64_t announceStamp1_ = 0, announceStamp2_ = 0;
  BalloonNumberBag bag_;
  int number_ = 0;
  ofxInteractiveObject* numberObject_ = nullptr;
  std::array<bool, 3> fallPlayed_{};
  std::vector<BalloonPump> pumps_;
  int players_ = 1;
  int nextPlace_ = 1;
  int announcedPlace_ = 1;
  int menuBackgroundAlpha_ = 0;
};

}  // namespace action::balloons
