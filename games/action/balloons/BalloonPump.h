#pragma once
// One player's balloon pump in a race. Each press on the pump's visible
// frame plays its six frames (1, 2, ... 6, 1, one every 60 ms) and adds one
// pump: the balloon grows from scale 0.2 to 1.0 as the count reaches the
// number of the race. One pump more bursts it (the count starts again from
// 0, the balloon swells and fades, then comes back small); a balloon that
// stays full for 1000 ms is finished, and the game gives it its place.
//
// The pump's objects are those of its layer ("pump1" to "pump6", "pip",
// "balloon", "shade"); sounds and place badges those of the layer
// "overlay". Objects and sounds the content lacks are skipped. Times are the
// toolkit's 64-bit milliseconds.

#include <cstdint>
#include <string>

#include "games/action/balloons/BalloonTap.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace action::balloons {

enum class BalloonPumpState { Pumping = 0, Bursting = 1, Finished = 2, Placed = 3 };

class BalloonPump {
 public:
  static constexpr int kFrames = 6;
  static constexpr uint64_t kFrameStepMs = 60;
  static constexpr uint64_t kFullForMs = 1000;

  void setup(int numberToPump, ofxInteractiveLayer* pumpLayer, ofxInteractiveLayer* overlay);
  // A tap on the pump's visible frame (pressed and lifted on it); true when
  // it hit the pump.
  bool pumpAt(const BalloonTap& tap);
  void update();
  // Finished: its place (1 = first); with a badge, the badge of that place
  // stands under the pump and grows in.
  void assignPlace(int place, bool showBadge);
  // Where the pump stands ("pump1"); (0, 0, 0) without it.
  ofVec3f pumpPosition() const;

  BalloonPumpState state() const { return state_; }
  int count() const { return count_; }
  int place() const { return place_; }
  int frame() const { return frame_; }
  bool framesRunning() const { return framesRunning_; }
  int numberToPump() const { return number_; }
  ofxInteractiveLayer* layer() const { return layer_; }

 private:
  ofxInteractiveObject* object(const std::string& name) const;
  ofxInteractiveObject* overlayObject(const std::string& name) const;
  void startPumpFrames();
  void stepPumpFrames();
  void showFrame(int frame, bool shown);

  BalloonPumpState state_ = BalloonPumpState::Pumping;
  int number_ = 1;
  int count_ = 0;
  int frame_ = 1;
  bool framesRunning_ = false;
  uint64_t lastFrameStep_ = 0;
  uint64_t fullStamp_ = 0;  // 0: not full
  int place_ = 0;
  ofxInteractiveLayer* layer_ = nullptr;
  ofxInteractiveLayer* overlay_ = nullptr;
  AnimationSeq bangScale_, bangOpacity_, showPlace_;
};

// The balloon's scale after `count` of `number` pumps: 0.2 empty, 1.0 full.
float balloonScale(int count, int number);

}  // namespace action::balloons
