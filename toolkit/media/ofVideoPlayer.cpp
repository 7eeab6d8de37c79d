/*
 * Plays a movie by asking the decode thread for the picture due at the player's own clock and
 * copying it to pixels and a texture. The clock is a base time plus the scaled time since an
 * anchor, so whatever changes the speed, pause or place rebases it. When looping it runs on past
 * the duration instead of wrapping. Nearly every jump goes through seekTo(), which decodes at
 * once, shows the picture and restarts the clock there. Sound takes a separate path: the worker
 * hands chunks to receiveAudio(), which queues them on a voice that the main thread starts and
 * stops under audioMutex_.
 */
#include "ofVideoPlayer.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofLog.h"
#include "ofLoopClock.h"

#include <algorithm>
#include <cmath>

ofVideoPlayer::~ofVideoPlayer() { close(); }

bool ofVideoPlayer::load(const std::string& name) {
  close();
  decoder_.setAudioSink([this](std::vector<ofVideoAudioChunk>& chunks) { receiveAudio(chunks); });
  std::string error;
  if (!decoder_.open(ofToDataPath(name), error)) {
    ofLogError("ofVideoPlayer") << "could not load movie " << name << ": " << error;
    return false;
  }
  width_ = decoder_.getWidth();
  height_ = decoder_.getHeight();
  loaded_ = true;
  decoder_.setLooping(looping());
  // playing_ is still false here, so this shows the first picture without starting any sound.
  seekTo(0);
  return true;
}

void ofVideoPlayer::close() {
  decoder_.close();  // the worker stops feeding sound first
  stopAudio();
  pixels_.clear();
  texture_.clear();
  textureStale_ = false;
  loaded_ = playing_ = paused_ = done_ = frameNew_ = pendingNew_ = false;
  width_ = height_ = 0;
  currentTime_ = clockBase_ = 0;
}

// Example: base 2.0 s, anchor 1000 ms, now 1500 ms and speed 2 give 3.0 s. A negative speed counts
// as 0, so the clock holds still. The comparison keeps the unsigned subtraction from wrapping if
// the anchor is ahead of now.
double ofVideoPlayer::clockTime() const {
  if (!playing_ || paused_) return clockBase_;
  const uint64_t now = ofGetElapsedTimeMillis();
  const double elapsed = now > clockAnchorMs_ ? double(now - clockAnchorMs_) * 0.001 : 0.0;
  return clockBase_ + elapsed * std::max(0.0f, speed_);
}

void ofVideoPlayer::show(ofVideoFrame& frame) {
  if (frame.empty()) return;
  currentTime_ = frame.time;
  pixels_.setFromPixels(frame.rgb.data(), frame.width, frame.height, 3);
  textureStale_ = true;
  uploadIfStale();
}

// Without a GL context the stale flag stays set, so a later draw() or bind() does the upload once
// the context exists.
void ofVideoPlayer::uploadIfStale() const {
  if (!textureStale_ || !useTexture_ || !pixels_.isAllocated() || !ofIsGLReady()) return;
  if (!texture_.isAllocated() || texture_.getWidth() != pixels_.getWidth() ||
      texture_.getHeight() != pixels_.getHeight()) {
    texture_.allocate(pixels_.getWidth(), pixels_.getHeight(), GL_RGB);
  }
  texture_.loadData(pixels_.getData(), pixels_.getWidth(), pixels_.getHeight(), GL_RGB);
  textureStale_ = false;
}

void ofVideoPlayer::startAudio() {
  if (!decoder_.hasAudio()) return;
  std::lock_guard<std::mutex> lock(audioMutex_);
  ofSoundEngine& engine = ofSoundEngine::instance();
  engine.stop(audioVoice_);
  ofSoundVoiceParams params;
  params.volume = volume_;
  params.speed = speed_;
  audioVoice_ = engine.startStream(this, ofVideoAudioChunk::kChannels, ofVideoAudioChunk::kSampleRate, params);
  if (paused_) engine.setPaused(audioVoice_, true);
  audioLive_ = true;
}

// Taking the lock means a chunk being queued is finished first, and later ones find audioLive_
// false and are dropped.
void ofVideoPlayer::stopAudio() {
  std::lock_guard<std::mutex> lock(audioMutex_);
  ofSoundEngine::instance().stop(audioVoice_);
  audioVoice_ = ofSoundVoiceHandle();
  audioLive_ = false;
}

void ofVideoPlayer::receiveAudio(std::vector<ofVideoAudioChunk>& chunks) {
  std::lock_guard<std::mutex> lock(audioMutex_);
  if (!audioLive_) return;
  for (const ofVideoAudioChunk& c : chunks) {
    // The count is in stereo frames, not single samples: 2048 interleaved values are 1024 frames.
    ofSoundEngine::instance().queueStream(audioVoice_, c.samples.data(),
                                          c.samples.size() / ofVideoAudioChunk::kChannels);
  }
}

void ofVideoPlayer::setVolume(float volume) {
  volume_ = volume;
  std::lock_guard<std::mutex> lock(audioMutex_);
  ofSoundEngine::instance().setVolume(audioVoice_, volume);
}

void ofVideoPlayer::seekTo(double seconds) {
  const double duration = decoder_.getDuration();
  seconds = std::clamp(seconds, 0.0, std::max(0.0, duration));
  // A running sound track restarts at the new place.
  if (playing_ && audioLive_) startAudio();
  ofVideoFrame frame;
  if (decoder_.seek(seconds, 0, frame)) show(frame);
  clockBase_ = seconds;
  // Anchored after the decode, so the time spent seeking does not count as playback.
  clockAnchorMs_ = ofGetElapsedTimeMillis();
  done_ = false;
  frameNew_ = true;
  // update() overwrites frameNew_, so this carries the news over and isFrameNew() stays true
  // through the next update().
  pendingNew_ = true;
}

void ofVideoPlayer::update() {
  frameNew_ = pendingNew_;
  pendingNew_ = false;
  if (!loaded_ || !playing_ || paused_ || done_) return;
  const double duration = decoder_.getDuration();
  const double t = clockTime();
  ofVideoFrame frame;
  if (!looping() && t >= duration) {
    // The end: show the last picture, however far decoding had got.
    if (decoder_.seek(duration, 0, frame) && frame.time != currentTime_) {
      show(frame);
      frameNew_ = true;
    }
    done_ = true;
    playing_ = false;
    clockBase_ = duration;
    decoder_.setPrefetch(false);
    {
      std::lock_guard<std::mutex> lock(audioMutex_);
      audioLive_ = false;  // what is queued plays out
    }
    return;
  }
  // At 25 frames per second the wait is at most 0.04 s. Rates below 1 count as 1, which also
  // avoids dividing by zero.
  const double wait = frameAccurate_ ? -1.0 : 1.0 / std::max(1.0, decoder_.getFrameRate());
  if (decoder_.takeUpTo(t, frame, wait)) {
    show(frame);
    frameNew_ = true;
  }
}

void ofVideoPlayer::play() {
  if (!loaded_) return;
  if (done_ || (!looping() && clockBase_ >= decoder_.getDuration())) seekTo(0);  // a finished movie starts over
  if (!playing_ || paused_) {
    // Time spent stopped or paused must not be added to the movie time.
    clockAnchorMs_ = ofGetElapsedTimeMillis();
  }
  const bool wasRunning = playing_ && !paused_;
  playing_ = true;
  paused_ = false;
  done_ = false;
  if (decoder_.hasAudio() && !wasRunning) {
    // Decode again from here with the sound track live, so it starts in step.
    startAudio();
    seekTo(clockTime());
  }
  decoder_.setPrefetch(true);
}

void ofVideoPlayer::stop() {
  if (!loaded_) return;
  // Read before playing_ is cleared, because clockTime() returns the old base once the movie is
  // not playing.
  clockBase_ = clockTime();
  playing_ = false;
  paused_ = false;
  decoder_.setPrefetch(false);
  stopAudio();
}

void ofVideoPlayer::setPaused(bool paused) {
  if (!loaded_ || paused == paused_) return;
  if (paused) {
    clockBase_ = clockTime();
  } else {
    clockAnchorMs_ = ofGetElapsedTimeMillis();
  }
  paused_ = paused;
  std::lock_guard<std::mutex> lock(audioMutex_);
  ofSoundEngine::instance().setPaused(audioVoice_, paused);
}

// Example: a looping 10 s movie whose clock reads 23 s is at 0.3.
float ofVideoPlayer::getPosition() const {
  if (!loaded_) return 0;
  if (done_) return 1.0f;
  const double duration = decoder_.getDuration();
  if (duration <= 0) return 0;
  double t = clockTime();
  if (looping()) return float(std::fmod(t, duration) / duration);
  if (t >= duration) return 1.0f;
  return float(std::min(t / duration, 1.0));
}

void ofVideoPlayer::setPosition(float position) {
  if (!loaded_) return;
  seekTo(double(std::clamp(position, 0.0f, 1.0f)) * decoder_.getDuration());
}

float ofVideoPlayer::getDuration() const { return loaded_ ? float(decoder_.getDuration()) : 0.0f; }

int ofVideoPlayer::getTotalNumFrames() const { return loaded_ ? decoder_.getTotalFrames() : 0; }

// Rounds to the nearest frame, so a time stored slightly under a frame's start does not give the
// frame before: 2.9999 becomes 3.
int ofVideoPlayer::getCurrentFrame() const {
  if (!loaded_) return 0;
  return int(std::floor(currentTime_ * decoder_.getFrameRate() + 0.5));
}

void ofVideoPlayer::setFrame(int frame) {
  if (!loaded_ || decoder_.getFrameRate() <= 0) return;
  seekTo(std::max(0, frame) / decoder_.getFrameRate());
}

void ofVideoPlayer::nextFrame() { setFrame(getCurrentFrame() + 1); }

void ofVideoPlayer::previousFrame() { setFrame(getCurrentFrame() - 1); }

void ofVideoPlayer::setSpeed(float speed) {
  // The time so far is banked at the old speed first. Otherwise, going from speed 1 to 2 after 4 s
  // would make the clock jump to 8 s.
  clockBase_ = clockTime();
  clockAnchorMs_ = ofGetElapsedTimeMillis();
  speed_ = speed;
  std::lock_guard<std::mutex> lock(audioMutex_);
  ofSoundEngine::instance().setSpeed(audioVoice_, speed);
}

void ofVideoPlayer::setLoopState(ofLoopType state) {
  if (state == loopState_) return;
  if (loaded_ && !looping() && state == OF_LOOP_NORMAL && done_) done_ = false;
  if (loaded_) {
    // The unwrapped clock restarts inside the current pass.
    const double duration = decoder_.getDuration();
    const double t = clockTime();
    // looping() still answers for the old state here, so loopState_ must be set afterwards.
    // Leaving a looping 10 s movie at 23 s gives 3 s; without the wrap, the clock would already be
    // past the end.
    clockBase_ = duration > 0 && looping() ? std::fmod(t, duration) : t;
    clockAnchorMs_ = ofGetElapsedTimeMillis();
  }
  loopState_ = state;
  if (loaded_) {
    decoder_.setLooping(looping());
    // Pictures queued for another lap count would never come due.
    seekTo(clockBase_);
  }
}

void ofVideoPlayer::draw(float x, float y) const { draw(x, y, float(width_), float(height_)); }

void ofVideoPlayer::draw(float x, float y, float w, float h) const {
  if (!loaded_ || !useTexture_) return;
  uploadIfStale();
  if (texture_.isAllocated()) texture_.draw(x, y, w, h);
}

void ofVideoPlayer::bind() const {
  uploadIfStale();
  if (texture_.isAllocated()) texture_.bind();
}

void ofVideoPlayer::unbind() const {
  if (texture_.isAllocated()) texture_.unbind();
}
