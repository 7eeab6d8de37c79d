#include "ofOpenALSoundPlayer.h"

#include "ofBuffer.h"
#include "ofDataPath.h"
#include "ofLog.h"

#include <algorithm>

ofOpenALSoundPlayer::~ofOpenALSoundPlayer() { unload(); }

bool ofOpenALSoundPlayer::load(const std::string& fileName, bool stream) {
  unload();
  ofSoundClip clip;
  std::string error;
  const std::string path = ofToDataPath(fileName);
  if (!ofDecodeSoundFile(path, clip, error)) {
    ofLogError("ofSoundPlayer") << "could not load sound file " << fileName << ": " << error;
    return false;
  }
  stream_ = stream;
  return takeClip(clip);
}

bool ofOpenALSoundPlayer::loadSoundFromBuffer(const ofBuffer& buffer) {
  multiPlay_ = false;
  unload();
  ofSoundClip clip;
  std::string error;
  if (!ofDecodeSoundMemory(buffer.getData(), buffer.size(), clip, error)) {
    ofLogError() << "ofFmodSoundPlayer: Could not load sound file from buffer";
    return false;
  }
  stream_ = false;
  return takeClip(clip);
}

bool ofOpenALSoundPlayer::takeClip(const ofSoundClip& clip) {
  buffer_ = ofSoundEngine::instance().createBuffer(clip);
  frames_ = clip.frames;
  sampleRate_ = clip.sampleRate;
  loaded_ = true;
  stopped_ = true;
  pendingStartFrame_ = 0;
  return true;
}

void ofOpenALSoundPlayer::unload() {
  if (!loaded_ && voices_.empty()) return;
  ofSoundEngine::instance().stopOwner(this);
  voices_.clear();
  lastVoice_ = ofSoundVoiceHandle();
  buffer_.reset();
  frames_ = 0;
  sampleRate_ = 0;
  loaded_ = false;
  stopped_ = true;
  pendingStartFrame_ = 0;
}

ofSoundVoiceParams ofOpenALSoundPlayer::params() const {
  ofSoundVoiceParams p;
  p.volume = volume_;
  p.pan = pan_;
  p.speed = speed_;
  p.loop = loop_;
  return p;
}

std::vector<ofSoundVoiceHandle> ofOpenALSoundPlayer::liveVoices() const {
  ofSoundEngine& engine = ofSoundEngine::instance();
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(), [&](ofSoundVoiceHandle v) { return !engine.isActive(v); }),
      voices_.end());
  return voices_;
}

void ofOpenALSoundPlayer::play() {
  if (!loaded_) return;
  ofSoundEngine& engine = ofSoundEngine::instance();
  if (!multiPlay_) {
    engine.stopOwner(this);
    voices_.clear();
  }
  paused_ = false;
  lastVoice_ = engine.start(this, buffer_, params(), pendingStartFrame_);
  pendingStartFrame_ = 0;
  stopped_ = false;
  if (lastVoice_.slot >= 0) voices_.push_back(lastVoice_);
}

void ofOpenALSoundPlayer::stop() {
  ofSoundEngine::instance().stopOwner(this);
  voices_.clear();
  lastVoice_ = ofSoundVoiceHandle();
  stopped_ = true;
  pendingStartFrame_ = 0;
}

void ofOpenALSoundPlayer::setVolume(float volume) {
  volume_ = volume;
  for (ofSoundVoiceHandle v : liveVoices()) ofSoundEngine::instance().setVolume(v, volume);
}

void ofOpenALSoundPlayer::setPan(float pan) {
  pan_ = std::clamp(pan, -1.0f, 1.0f);
  for (ofSoundVoiceHandle v : liveVoices()) ofSoundEngine::instance().setPan(v, pan_);
}

void ofOpenALSoundPlayer::setSpeed(float speed) {
  speed_ = speed;
  for (ofSoundVoiceHandle v : liveVoices()) ofSoundEngine::instance().setSpeed(v, speed);
}

void ofOpenALSoundPlayer::setPaused(bool paused) {
  paused_ = paused;
  for (ofSoundVoiceHandle v : liveVoices()) ofSoundEngine::instance().setPaused(v, paused);
}

void ofOpenALSoundPlayer::setLoop(bool loop) {
  loop_ = loop;
  for (ofSoundVoiceHandle v : liveVoices()) ofSoundEngine::instance().setLoop(v, loop);
}

void ofOpenALSoundPlayer::setMultiPlay(bool multiPlay) { multiPlay_ = multiPlay; }

void ofOpenALSoundPlayer::setPosition(float position) {
  if (!loaded_) return;
  double frame = std::clamp(double(position), 0.0, 1.0) * double(frames_);
  ofSoundEngine& engine = ofSoundEngine::instance();
  if (engine.isActive(lastVoice_)) {
    engine.setFrame(lastVoice_, frame);
  } else {
    pendingStartFrame_ = frame;  // takes effect with the next play
    stopped_ = true;
  }
}

void ofOpenALSoundPlayer::setPositionMS(int ms) {
  if (!loaded_ || frames_ <= 0 || sampleRate_ <= 0) return;
  setPosition(float(double(ms) * 0.001 * sampleRate_ / double(frames_)));
}

double ofOpenALSoundPlayer::currentFrame() const {
  if (!loaded_ || frames_ <= 0) return 0;
  double frame = ofSoundEngine::instance().frameOf(lastVoice_);
  if (frame >= 0) return frame;
  if (!stopped_) return double(frames_);  // the last play ran to its end
  return pendingStartFrame_;
}

float ofOpenALSoundPlayer::getPosition() const {
  if (!loaded_ || frames_ <= 0) return 0;
  return float(currentFrame() / double(frames_));
}

int ofOpenALSoundPlayer::getPositionMS() const {
  if (!loaded_ || sampleRate_ <= 0) return 0;
  return int(currentFrame() * 1000.0 / sampleRate_);
}

bool ofOpenALSoundPlayer::isPlaying() const { return loaded_ && !liveVoices().empty(); }

int ofOpenALSoundPlayer::getDurationMS() const {
  if (!loaded_ || sampleRate_ <= 0) return 0;
  return int(double(frames_) * 1000.0 / sampleRate_);
}
