/*
 * Works out a voice's position from an anchor, a frame and the millisecond it held, plus the time
 * since, so nothing has to tick. Each setter moves the anchor to now, so a change affects only
 * time still to come.
 */
#include "ofSoundVoiceTimeline.h"

#include <cmath>

ofSoundVoiceTimeline::ofSoundVoiceTimeline(int64_t frames, int sampleRate, uint64_t nowMs)
    : frames_(frames), sampleRate_(sampleRate), anchorMs_(nowMs) {}

double ofSoundVoiceTimeline::rawFrameAt(uint64_t nowMs) const {
  if (paused_ || nowMs <= anchorMs_) return anchorFrame_;
  // At 44100 Hz and speed 2, 500 ms past the anchor adds 500 * 0.001 * 44100 * 2 = 44100 frames.
  return anchorFrame_ + double(nowMs - anchorMs_) * 0.001 * sampleRate_ * speed_;
}

double ofSoundVoiceTimeline::frameAt(uint64_t nowMs) const {
  double f = rawFrameAt(nowMs);
  if (frames_ <= 0) return 0;
  if (loop_) return std::fmod(f, double(frames_));
  return f >= double(frames_) ? double(frames_) : f;
}

bool ofSoundVoiceTimeline::finishedAt(uint64_t nowMs) const {
  if (frames_ <= 0) return true;
  return !loop_ && rawFrameAt(nowMs) >= double(frames_);
}

void ofSoundVoiceTimeline::reanchor(uint64_t nowMs) {
  anchorFrame_ = frameAt(nowMs);
  anchorMs_ = nowMs;
}

void ofSoundVoiceTimeline::setSpeed(float speed, uint64_t nowMs) {
  reanchor(nowMs);
  speed_ = speed > 0 ? speed : 0.0f;
}

void ofSoundVoiceTimeline::setLoop(bool loop, uint64_t nowMs) {
  // Folding completed laps away first keeps a voice from counting as finished the moment looping
  // is turned off.
  reanchor(nowMs);
  loop_ = loop;
}

void ofSoundVoiceTimeline::setPaused(bool paused, uint64_t nowMs) {
  reanchor(nowMs);
  paused_ = paused;
}

void ofSoundVoiceTimeline::setFrame(double frame, uint64_t nowMs) {
  if (frame < 0) frame = 0;
  if (frame > double(frames_)) frame = double(frames_);
  anchorFrame_ = frame;
  anchorMs_ = nowMs;
}
