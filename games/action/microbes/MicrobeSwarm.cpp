/*
 * Runs one game's microbes. startGame() draws a start count and spawnStep() fills up to it; then
 * the clock starts and update() also pushes, screams, ages and removes. Births and pushes share
 * one timer, which works because they belong to different states. burstAt() only starts a burst; a
 * later update() erases the microbe, so list indexes must not be kept across updates.
 */
#include "games/action/microbes/MicrobeSwarm.h"

#include <algorithm>

#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/microbeSounds.h"
#include "games/action/microbes/MicrobesFiles.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxBox2d.h"
#include "scene/ofxInteractive.h"

namespace action::microbes {

namespace {

constexpr float kEdge = 10.0f;

}  // namespace

std::string microbeClockText(int64_t millis) {
  if (millis < 0) millis = 0;
  return std::to_string(millis / 60000) + ":" + std::to_string((millis % 60000) / 1000);
}

MicrobeSwarm::MicrobeSwarm() = default;

// Microbes still left take their bodies out of the world, so the world must still exist here.
MicrobeSwarm::~MicrobeSwarm() { clear(); }

void MicrobeSwarm::setup(ofxBox2d& world, ofxInteractive& scene, const MicrobeSettings& settings) {
  world_ = &world;
  scene_ = &scene;
  settings_ = &settings;
  burstFlag_ = true;
  templates_.show.loadFromXml(kAnimationsFile, "showEvilMicrobe");
  templates_.hideOpacity.loadFromXml(kAnimationsFile, "hideEvilMicrobeOpacity");
  templates_.hideScale.loadFromXml(kAnimationsFile, "hideEvilMicrobeScale");
  font_.load(kClockFont, 64, true, false, false, 0.3f);
  state_ = MicrobeSwarmState::Idle;
}

uint64_t MicrobeSwarm::now() const { return ofGetElapsedTimeMillis(); }

int MicrobeSwarm::randomPause(int lo, int hi) const {
  return static_cast<int>(ofRandom(static_cast<float>(lo), static_cast<float>(hi)));
}

ofVec2f MicrobeSwarm::frame() const {
  if (scene_ == nullptr) return ofVec2f();
  return ofVec2f(static_cast<float>(scene_->getNativeWidth()), static_cast<float>(scene_->getNativeHeight()));
}

void MicrobeSwarm::startGame() {
  clear();
  // Never more than fit into the swarm: filling would not end otherwise.
  startCount_ = std::min(randomPause(settings_->minNumStartMicrobies, settings_->maxNumStartMicrobies),
                         settings_->maxMicrobiesInGame);
  burstFlag_ = false;
  state_ = MicrobeSwarmState::Filling;
  timerStamp_ = now();
  timerPause_ = randomPause(settings_->timeBornMicrobeMin, settings_->timeBornMicrobeMax);
}

void MicrobeSwarm::update() {
  if (world_ == nullptr) return;
  world_->update();
  for (auto& m : microbes_) m->updateSequences();
  // spawnStep() may switch to Running, and the rest of this update then already runs as such.
  if (state_ == MicrobeSwarmState::Filling) spawnStep();
  if (state_ != MicrobeSwarmState::Running) return;
  pushRandomMicrobe();
  soundStep();
  for (std::size_t i = 0; i < microbes_.size();) {
    Microbe& m = *microbes_[i];
    m.age();
    if (m.gone()) {
      m.destroyBody();
      // The next microbe slides into slot i, so i advances only when nothing was erased.
      microbes_.erase(microbes_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void MicrobeSwarm::spawnStep() {
  if (now() > timerStamp_ + static_cast<uint64_t>(timerPause_)) {
    // The timer restarts before the place is drawn, so a place refused near the edge costs this
    // turn and a new pause passes before the next try.
    timerStamp_ = now();
    timerPause_ = randomPause(settings_->timeBornMicrobeMin, settings_->timeBornMicrobeMax);
    const ofVec2f f = frame();
    const int x = static_cast<int>(ofRandom(0, f.x));
    const int y = static_cast<int>(ofRandom(0, f.y));
    addMicrobeAt(x, y);
  }
  // Checked on every call, so a start count of 0 runs at once.
  if (static_cast<int>(microbes_.size()) >= startCount_) {
    state_ = MicrobeSwarmState::Running;
    clockStart_ = now();
  }
}

bool MicrobeSwarm::addMicrobeAt(int x, int y) {
  const ofVec2f f = frame();
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Strict on both sides: in a frame 1000 wide, x from 11 to 989 is accepted.
  if (!(fx > kEdge && fx < f.x - kEdge && fy > kEdge && fy < f.y - kEdge)) return false;
  // Burst microbes still fading count toward the limit.
  if (static_cast<int>(microbes_.size()) >= settings_->maxMicrobiesInGame) return false;
  microbes_.push_back(std::make_unique<Microbe>(*scene_, *world_, fx, fy, templates_, *settings_, f));
  return true;
}

void MicrobeSwarm::pushRandomMicrobe() {
  if (microbes_.empty() || now() <= timerStamp_ + static_cast<uint64_t>(timerPause_)) return;
  timerStamp_ = now();
  timerPause_ = randomPause(settings_->timeMoveMicrobeMin, settings_->timeMoveMicrobeMax);
  const int count = static_cast<int>(microbes_.size());
  // The clamp keeps the index valid even if the draw returns its upper end.
  const int index = std::clamp(static_cast<int>(ofRandom(0, static_cast<float>(count))), 0, count - 1);
  microbes_[static_cast<std::size_t>(index)]->push(frame());
}

void MicrobeSwarm::soundStep() {
  // Stamp and pause start at 0, so the first game's first running update with microbes plays a
  // sound without waiting.
  if (microbes_.empty() || now() <= soundStamp_ + static_cast<uint64_t>(soundPause_)) return;
  soundStamp_ = now();
  soundPause_ = randomPause(settings_->timeScreamMicrobeMin, settings_->timeScreamMicrobeMax);
  playRandomSoundOf(*scene_, "randomSounds", 0);
}

int MicrobeSwarm::findMicrobeAt(float x, float y) const {
  for (std::size_t i = 0; i < microbes_.size(); ++i) {
    const Microbe& m = *microbes_[i];
    if (m.centre().distance(ofVec2f(x, y)) < m.radius() * settings_->radiusIntersectR) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> MicrobeSwarm::findMicrobesAlong(const ofVec2f& from, const ofVec2f& to) const {
  std::vector<int> found;
  const ofVec2f along = to - from;
  // Zero when both ends are the same point; only that point is then tested.
  const float length2 = along.lengthSquared();
  for (std::size_t i = 0; i < microbes_.size(); ++i) {
    const Microbe& m = *microbes_[i];
    // The segment's point nearest the centre.
    const float t = length2 > 0 ? std::clamp((m.centre() - from).dot(along) / length2, 0.0f, 1.0f) : 0.0f;
    // From (0, 0) to (100, 0), a centre at (50, 30) gives t 0.5 and distance 30, a hit for radius
    // 40 at factor 1.
    if (m.centre().distance(from + along * t) < m.radius() * settings_->radiusIntersectR) {
      found.push_back(static_cast<int>(i));
    }
  }
  return found;
}

bool MicrobeSwarm::burstAt(int index) {
  // Set before the index check, so a miss (-1) sets it too.
  burstFlag_ = true;
  if (index < 0 || index >= static_cast<int>(microbes_.size())) return false;
  return microbes_[static_cast<std::size_t>(index)]->burst();
}

// state_ stays as it was; stop() and startGame() set it afterwards.
void MicrobeSwarm::clear() {
  for (auto& m : microbes_) m->destroyBody();
  microbes_.clear();
}

void MicrobeSwarm::tickClock() {
  // Until the new swarm runs, lastTime_ and timeText_ keep the previous game's values.
  if (state_ != MicrobeSwarmState::Running) return;
  lastTime_ = static_cast<int64_t>(now() - clockStart_);
  timeText_ = microbeClockText(lastTime_);
}

}  // namespace action::microbes
