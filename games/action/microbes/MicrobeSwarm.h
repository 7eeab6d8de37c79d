#pragma once
// The microbes of one game and what drives them: breeding the starting
// swarm, pushing a random microbe now and then, a random scream, bursting
// and removing, the game clock.
//
// States: Idle (after set-up and after leaving a game), Filling (from the
// game start: a microbe is born at a random place every timeBornMicrobe ms
// until the start count is reached), Running (the clock runs; microbes age,
// get pushed and scream, and burst ones leave once their hide sequences have
// ended). Every update steps the world once by 1/60 s, whatever the state.
//
// Times are the toolkit's 64-bit milliseconds. The clock text is minutes and
// seconds without leading zeros ("1:5" after 65 s), renewed by tickClock()
// while the game plays, so it stands still once the game is won.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/action/microbes/Microbe.h"
#include "ofTrueTypeFont.h"
#include "ofVec2f.h"

class ofxBox2d;
class ofxInteractive;

namespace action::microbes {

struct MicrobeSettings;

enum class MicrobeSwarmState { Idle = 0, Filling = 1, Running = 2 };

class MicrobeSwarm {
 public:
  MicrobeSwarm();
  ~MicrobeSwarm();

  // Keeps the world, scene and settings (all outlive the swarm), reads the
  // three sequence templates and the clock's font.
  void setup(ofxBox2d& world, ofxInteractive& scene, const MicrobeSettings& settings);
  // A new game: the old microbes go, a start count is drawn, filling starts.
  void startGame();
  void update();
  // Every microbe and its body go; the swarm is idle.
  void clear();
  void stop() {
    clear();
    state_ = MicrobeSwarmState::Idle;
  }

  // Adds a microbe unless (x, y) lies within 10 pixels of the frame's edge or
  // the swarm is full; true when it did.
  bool addMicrobeAt(int x, int y);
  // The first microbe (burst ones still fading too) whose centre lies closer
  // than its radius x radiusIntersectR; -1 when none.
  int findMicrobeAt(float x, float y) const;
  // Every microbe, in list order, whose hit circle (the same as
  // findMicrobeAt's) the segment from `from` to `to` touches.
  std::vector<int> findMicrobesAlong(const ofVec2f& from, const ofVec2f& to) const;
  // Sets the burst flag and bursts the microbe (when it is old enough and
  // alive); true when it started bursting.
  bool burstAt(int index);

  // The clock: elapsed time since the swarm started running.
  void tickClock();

  MicrobeSwarmState state() const { return state_; }
  bool burstFlag() const { return burstFlag_; }
  void setBurstFlag() { burstFlag_ = true; }
  const std::vector<std::unique_ptr<Microbe>>& microbes() const { return microbes_; }
  int startCount() const { return startCount_; }
  int64_t lastTime() const { return lastTime_; }
  const std::string& timeText() const { return timeText_; }
  // The clock's font, which the screen writes the clock and the times with.
  ofTrueTypeFont& font() { return font_; }

 private:
  void spawnStep();
  void pushRandomMicrobe();
  void soundStep();
  uint64_t now() const;
  int randomPause(int lo, int hi) const;
  ofVec2f frame() const;

  MicrobeSwarmState state_ = MicrobeSwarmState::Idle;
  ofxBox2d* world_ = nullptr;
  ofxInteractive* scene_ = nullptr;
  const MicrobeSettings* settings_ = nullptr;
  MicrobeSequences templates_;
  std::vector<std::unique_ptr<Microbe>> microbes_;
  bool burstFlag_ = true;
  int startCount_ = 0;
  uint64_t timerStamp_ = 0;
  int timerPause_ = 0;
  uint64_t soundStamp_ = 0;
  int soundPause_ = 0;
  uint64_t clockStart_ = 0;
  int64_t lastTime_ = 0;
  std::string timeText_;
  ofTrueTypeFont font_;
};

// Minutes and seconds of a time in ms, joined by ":" ("1:5" for 65000).
std::string microbeClockText(int64_t millis);

}  // namespace action::microbes
