#pragma once
// Sound player on OpenAL Soft (output) and libsndfile (decoding).
//
// A sound is decoded whole into memory when it loads. Each play starts a voice
// of the shared 32-voice pool (ofSoundEngine); with multi-play off a new play
// restarts the sound, with it on the plays overlap. Settings (volume, pan,
// speed, loop) apply to the voices already sounding and to later plays.
//
// Position: 0..1 of the most recent voice; it stays at 1 once that voice has
// played to its end (so "past the middle" checks still hold after a short sound
// ended) and returns to 0 after stop() or unload().

#include "ofBaseSoundPlayer.h"
#include "ofSoundEngine.h"

#include <memory>
#include <vector>

class ofOpenALSoundPlayer : public ofBaseSoundPlayer {
 public:
  ofOpenALSoundPlayer() = default;
  ~ofOpenALSoundPlayer() override;
  ofOpenALSoundPlayer(const ofOpenALSoundPlayer&) = delete;
  ofOpenALSoundPlayer& operator=(const ofOpenALSoundPlayer&) = delete;

  bool load(const std::string& fileName, bool stream = false) override;
  bool loadSoundFromBuffer(const ofBuffer& buffer) override;
  void unload() override;

  void play() override;
  void stop() override;

  void setVolume(float volume) override;
  void setPan(float pan) override;
  void setSpeed(float speed) override;
  void setPaused(bool paused) override;
  void setLoop(bool loop) override;
  void setMultiPlay(bool multiPlay) override;
  void setPosition(float position) override;
  void setPositionMS(int ms) override;

  float getPosition() const override;
  int getPositionMS() const override;
  bool isPlaying() const override;
  bool isPaused() const override { return paused_; }
  float getSpeed() const override { return speed_; }
  float getPan() const override { return pan_; }
  float getVolume() const override { return volume_; }
  bool isLoaded() const override { return loaded_; }
  bool isLooping() const override { return loop_; }
  bool isMultiPlay() const override { return multiPlay_; }
  int getDurationMS() const override;
  bool isStreaming() const { return stream_; }

 private:
  bool takeClip(const ofSoundClip& clip);
  ofSoundVoiceParams params() const;
  // Voices of this player that still sound; finished ones are dropped.
  std::vector<ofSoundVoiceHandle> liveVoices() const;
  double currentFrame() const;

  std::shared_ptr<ofSoundEngineBuffer> buffer_;
  int64_t frames_ = 0;
  int sampleRate_ = 0;
  bool loaded_ = false;
  bool stream_ = false;
  bool multiPlay_ = false;
  bool loop_ = false;
  bool paused_ = false;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  float speed_ = 1.0f;
  mutable std::vector<ofSoundVoiceHandle> voices_;  // oldest first
  ofSoundVoiceHandle lastVoice_;
  bool stopped_ = true;           // no play since load or the last stop
  double pendingStartFrame_ = 0;  // a position set while nothing sounds
};
