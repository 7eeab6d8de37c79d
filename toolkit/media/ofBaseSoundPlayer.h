#pragma once
// What every sound player implementation offers; ofSoundPlayer forwards to one.

#include <string>

class ofBuffer;

class ofBaseSoundPlayer {
 public:
  virtual ~ofBaseSoundPlayer() = default;

  // `stream` marks long music; the sound is read and decoded either way.
  virtual bool load(const std::string& fileName, bool stream = false) = 0;
  // A whole encoded sound file held in memory (WAV, OGG, FLAC, MP3, ...).
  // The bytes are copied; the buffer may be freed afterwards.
  virtual bool loadSoundFromBuffer(const ofBuffer& buffer) = 0;
  virtual void unload() = 0;

  virtual void play() = 0;
  virtual void stop() = 0;

  virtual void setVolume(float volume) = 0;  // 0..1 (above 1 amplifies)
  virtual void setPan(float pan) = 0;        // -1 left .. 1 right
  virtual void setSpeed(float speed) = 0;    // 1 normal; pitch follows
  virtual void setPaused(bool paused) = 0;
  virtual void setLoop(bool loop) = 0;
  virtual void setMultiPlay(bool multiPlay) = 0;
  virtual void setPosition(float position) = 0;  // 0..1 of the sound
  virtual void setPositionMS(int ms) = 0;

  virtual float getPosition() const = 0;
  virtual int getPositionMS() const = 0;
  virtual bool isPlaying() const = 0;
  virtual bool isPaused() const = 0;
  virtual float getSpeed() const = 0;
  virtual float getPan() const = 0;
  virtual float getVolume() const = 0;
  virtual bool isLoaded() const = 0;
  virtual bool isLooping() const = 0;
  virtual bool isMultiPlay() const = 0;
  // Length of the loaded sound in milliseconds; 0 when none is loaded.
  virtual int getDurationMS() const = 0;
};
