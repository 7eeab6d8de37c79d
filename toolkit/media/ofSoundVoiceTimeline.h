#pragma once
// Where one playing voice stands in its sound, worked out from the clock.
//
// Every voice keeps this timeline whether or not an audio device exists: it
// decides the voice's position and whether it has finished, so that playing
// state is the same with a sound card, on a silent machine and under a test
// clock. The device, when there is one, only renders what the timeline says.

#include <cstdint>

class ofSoundVoiceTimeline {
 public:
  ofSoundVoiceTimeline() = default;
  ofSoundVoiceTimeline(int64_t frames, int sampleRate, uint64_t nowMs);

  void setSpeed(float speed, uint64_t nowMs);  // negative counts as 0
  void setLoop(bool loop, uint64_t nowMs);
  void setPaused(bool paused, uint64_t nowMs);
  void setFrame(double frame, uint64_t nowMs);  // clamped into the sound

  // Position in frames at nowMs: wraps when looping, stays at the end once
  // a single pass is over.
  double frameAt(uint64_t nowMs) const;
  bool finishedAt(uint64_t nowMs) const;

  bool paused() const { return paused_; }
  bool loop() const { return loop_; }
  float speed() const { return speed_; }
  int64_t frames() const { return frames_; }

 private:
  void reanchor(uint64_t nowMs);
  double rawFrameAt(uint64_t nowMs) const;

  int64_t frames_ = 0;
  int sampleRate_ = 0;
  float speed_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
  double anchorFrame_ = 0;  // unwrapped position at anchorMs_
  uint64_t anchorMs_ = 0;
};
