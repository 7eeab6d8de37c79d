#pragma once
// The sound player the application uses. It forwards to an implementation
// (OpenAL Soft by default); copies share that implementation.
//
//   ofSoundPlayer music;
//   music.load("Fish\\background_sound.mp3", true);
//   music.setVolume(0.15f);
//   music.setLoop(true);
//   music.play();
//
// Without an audio device every call still works and the sound plays
// silently: playing state and position advance with the clock.

#include "ofBaseSoundPlayer.h"

#include <memory>
#include <string>

class ofSoundPlayer {
 public:
  ofSoundPlayer();

  void setPlayer(std::shared_ptr<ofBaseSoundPlayer> player);
  std::shared_ptr<ofBaseSoundPlayer> getPlayer() const { return player_; }

  bool load(const std::string& fileName, bool stream = false);
  bool loadSound(const std::string& fileName, bool stream = false) { return load(fileName, stream); }
  // False when there is no implementation or it cannot decode the buffer.
  bool loadSoundFromBuffer(const ofBuffer& buffer);
  void unload();
  void unloadSound() { unload(); }

  void play();
  void stop();

  void setVolume(float volume);
  void setPan(float pan);
  void setSpeed(float speed);
  void setPaused(bool paused);
  void setLoop(bool loop);
  void setMultiPlay(bool multiPlay);
  void setPosition(float position);
  void setPositionMS(int ms);

  float getPosition() const;
  int getPositionMS() const;
  bool isPlaying() const;
  bool getIsPlaying() const { return isPlaying(); }
  bool isPaused() const;
  float getSpeed() const;
  float getPan() const;
  float getVolume() const;
  bool isLoaded() const;
  bool isLooping() const;
  bool isMultiPlay() const;
  int getDurationMS() const;

 private:
  std::shared_ptr<ofBaseSoundPlayer> player_;
};

// Process-wide controls of the sound output.
void ofSoundStopAll();
void ofSoundSetVolume(float volume);  // master volume, 1 = unchanged
float ofSoundGetVolume();
// Stops all sounds and closes the audio device (a wave-file output is
// completed). Sounds loaded before stay loaded but play silently.
void ofSoundShutdown();
