#pragma once
// The process-wide audio output: one OpenAL device and context, opened on
// first use, and a pool of 32 voices shared by every sound player.
//
// A voice is one playing instance of a sound. When all 32 are busy, starting
// another takes over the one that started longest ago. Without an audio
// device (OpenAL cannot open one) every call still works: voices follow their
// timelines silently, so positions and playing states advance with the clock.
//
// Thread-safe: players may load on a loader thread while the main thread plays.

#include "ofSoundClip.h"
#include "ofSoundVoiceTimeline.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Names one voice; stale once the voice ends or is taken over.
struct ofSoundVoiceHandle {
  int slot = -1;
  uint64_t serial = 0;
};

// Sound data as the engine holds it: the device buffer, when a device exists.
class ofSoundEngineBuffer;

struct ofSoundVoiceParams {
  float volume = 1.0f;
  float pan = 0.0f;    // -1 left .. 1 right
  float speed = 1.0f;  // playback rate factor (pitch follows)
  bool loop = false;
};

class ofSoundEngine {
 public:
  static constexpr int kVoiceCount = 32;

  static ofSoundEngine& instance();

  // Milliseconds of the loop clock, which drives voice timelines (a test's
  // manual clock moves sounds along with it).
  static uint64_t nowMillis();

  // True when an audio device is open (tries to open one on first call).
  bool hasDevice();

  // Uploads a decoded clip; keeps only its length when there is no device.
  std::shared_ptr<ofSoundEngineBuffer> createBuffer(const ofSoundClip& clip);

  // Starts a voice of `buffer` at `startFrame`. `owner` tags the voice so a
  // player can stop all of its own voices.
  ofSoundVoiceHandle start(const void* owner, const std::shared_ptr<ofSoundEngineBuffer>& buffer,
                           const ofSoundVoiceParams& params, double startFrame = 0);

  // Starts a voice fed piece by piece (a movie's sound): 16-bit interleaved
  // samples handed to queueStream() play one after another. It never ends by
  // itself; stop it when done. Without a device the samples are dropped.
  ofSoundVoiceHandle startStream(const void* owner, int channels, int sampleRate, const ofSoundVoiceParams& params);
  void queueStream(ofSoundVoiceHandle voice, const int16_t* samples, size_t frames);
  // Samples queued but not yet played, in frames (0 without a device).
  int64_t streamBacklog(ofSoundVoiceHandle voice);

  bool isActive(ofSoundVoiceHandle voice);  // started, not finished, not stopped
  void stop(ofSoundVoiceHandle voice);
  void stopOwner(const void* owner);
  void setPaused(ofSoundVoiceHandle voice, bool paused);
  void setVolume(ofSoundVoiceHandle voice, float volume);
  void setPan(ofSoundVoiceHandle voice, float pan);
  void setSpeed(ofSoundVoiceHandle voice, float speed);
  void setLoop(ofSoundVoiceHandle voice, bool loop);
  void setFrame(ofSoundVoiceHandle voice, double frame);
  // Current frame; -1 when the voice is no longer active.
  double frameOf(ofSoundVoiceHandle voice);

  void setMasterVolume(float volume);
  float getMasterVolume();
  void stopAll();
  int activeVoiceCount();

  // Stops every voice and closes the device (an output file is finished).
  // A later call opens the device again; buffers made before play silently.
  void shutdown();

 private:
  struct Voice;
  ofSoundEngine();
  ~ofSoundEngine();
  bool openDeviceLocked();
  int takeSlotLocked(uint64_t now);
  void recycleStreamBuffersLocked(Voice& v);
  Voice* findLocked(ofSoundVoiceHandle voice);
  void reclaimFinishedLocked(uint64_t now);
  void applyPanLocked(Voice& v);
  void releaseLocked(Voice& v);

  std::mutex mutex_;
  struct Device;
  std::unique_ptr<Device> device_;
  bool triedDevice_ = false;
  uint64_t generation_ = 1;  // bumped by shutdown; older buffers stay silent
  uint64_t nextSerial_ = 1;
  float masterVolume_ = 1.0f;
  std::vector<Voice> voices_;
};
