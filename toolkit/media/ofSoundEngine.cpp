#include "ofSoundEngine.h"

#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofSoundLibrariesQuiet.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <cmath>
#include <cstdint>

namespace {

std::atomic<uint64_t> gGeneration{1};

const float kPi = 3.14159265358979f;

}  // namespace

class ofSoundEngineBuffer {
 public:
  ofSoundEngineBuffer(ALuint id, uint64_t generation, int64_t frames, int sampleRate)
      : id_(id), generation_(generation), frames_(frames), sampleRate_(sampleRate) {}
  ~ofSoundEngineBuffer() {
    // A buffer from before the device was last closed died with it.
    if (id_ != 0 && generation_ == gGeneration.load()) alDeleteBuffers(1, &id_);
  }
  ofSoundEngineBuffer(const ofSoundEngineBuffer&) = delete;
  ofSoundEngineBuffer& operator=(const ofSoundEngineBuffer&) = delete;

  ALuint id() const { return id_; }
  uint64_t generation() const { return generation_; }
  int64_t frames() const { return frames_; }
  int sampleRate() const { return sampleRate_; }

 private:
  ALuint id_;
  uint64_t generation_;
  int64_t frames_;
  int sampleRate_;
};

struct ofSoundEngine::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> sources;
  bool stereoAngles = false;
};

struct ofSoundEngine::Voice {
  bool busy = false;
  const void* owner = nullptr;
  uint64_t serial = 0;
  uint64_t startedMs = 0;
  uint64_t startOrder = 0;
  std::shared_ptr<ofSoundEngineBuffer> buffer;
  ofSoundVoiceTimeline timeline;
  ofSoundVoiceParams params;
  ALuint source = 0;  // 0 while the voice is silent
  bool streaming = false;
  int streamChannels = 0;
  int streamRate = 0;
  std::vector<ALuint> streamBuffers;  // queued on the source, oldest first
  std::vector<int64_t> streamFrames;  // frames in each of them
};

ofSoundEngine& ofSoundEngine::instance() {
  // Never destroyed: players in static objects may still release voices
  // while the program ends.
  static ofSoundEngine* engine = new ofSoundEngine();
  return *engine;
}

uint64_t ofSoundEngine::nowMillis() { return ofLoopClock::get().getElapsedMillis(); }

ofSoundEngine::ofSoundEngine() : voices_(kVoiceCount) {}

ofSoundEngine::~ofSoundEngine() { shutdown(); }

bool ofSoundEngine::hasDevice() {
  std::lock_guard<std::mutex> lock(mutex_);
  return openDeviceLocked();
}

bool ofSoundEngine::openDeviceLocked() {
  if (device_) return true;
  if (triedDevice_) return false;
  triedDevice_ = true;
  auto dev = std::make_unique<Device>();
  {
    // Without a device the libraries' own error lines say nothing the
    // notice below does not.
    ofSoundLibrariesQuiet quiet;
    dev->device = alcOpenDevice(nullptr);
  }
  if (!dev->device) {
    ofLogNotice("ofSoundEngine") << "no audio device; sounds play silently";
    return false;
  }
  dev->context = alcCreateContext(dev->device, nullptr);
  if (!dev->context || !alcMakeContextCurrent(dev->context)) {
    ofLogWarning("ofSoundEngine") << "cannot create an audio context; sounds play silently";
    if (dev->context) alcDestroyContext(dev->context);
    alcCloseDevice(dev->device);
    return false;
  }
  alGetError();
  dev->sources.resize(kVoiceCount);
  alGenSources(kVoiceCount, dev->sources.data());
  if (alGetError() != AL_NO_ERROR) {
    ofLogWarning("ofSoundEngine") << "cannot create " << kVoiceCount << " voices; sounds play silently";
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(dev->context);
    alcCloseDevice(dev->device);
    return false;
  }
  for (ALuint s : dev->sources) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  dev->stereoAngles = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
  alListenerf(AL_GAIN, masterVolume_);
  device_ = std::move(dev);
  return true;
}

std::shared_ptr<ofSoundEngineBuffer> ofSoundEngine::createBuffer(const ofSoundClip& clip) {
  std::lock_guard<std::mutex> lock(mutex_);
  ALuint id = 0;
  if (openDeviceLocked() && !clip.empty()) {
    alGetError();
    alGenBuffers(1, &id);
    ALenum format = clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(id, format, clip.samples.data(), ALsizei(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      ofLogWarning("ofSoundEngine") << "the audio device refused a sound; it plays silently";
      if (id != 0) alDeleteBuffers(1, &id);
      id = 0;
    }
  }
  return std::make_shared<ofSoundEngineBuffer>(id, generation_, clip.frames, clip.sampleRate);
}

ofSoundEngine::Voice* ofSoundEngine::findLocked(ofSoundVoiceHandle voice) {
  if (voice.slot < 0 || voice.slot >= int(voices_.size())) return nullptr;
  Voice& v = voices_[voice.slot];
  if (!v.busy || v.serial != voice.serial) return nullptr;
  if (v.timeline.finishedAt(nowMillis())) {
    releaseLocked(v);
    return nullptr;
  }
  return &v;
}

void ofSoundEngine::releaseLocked(Voice& v) {
  if (v.source != 0) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);  // also empties a stream's queue
    if (!v.streamBuffers.empty()) alDeleteBuffers(ALsizei(v.streamBuffers.size()), v.streamBuffers.data());
  }
  v = Voice();
}

void ofSoundEngine::reclaimFinishedLocked(uint64_t now) {
  for (Voice& v : voices_) {
    if (v.busy && v.timeline.finishedAt(now)) releaseLocked(v);
  }
}

void ofSoundEngine::applyPanLocked(Voice& v) {
  if (v.source == 0) return;
  float pan = v.params.pan < -1 ? -1 : (v.params.pan > 1 ? 1 : v.params.pan);
  ALint channels = v.streaming ? v.streamChannels : 1;
  if (!v.streaming) alGetBufferi(v.buffer->id(), AL_CHANNELS, &channels);
  if (channels == 1) {
    // A point on a unit circle in front of the listener, left to right.
    alSource3f(v.source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
  } else if (device_->stereoAngles) {
    // Both channel directions swing toward one side (angles count to the left).
    float side = pan > 0 ? -kPi / 2 : kPi / 2;
    float t = std::fabs(pan);
    ALfloat angles[2] = {kPi / 6 + (side - kPi / 6) * t, -kPi / 6 + (side + kPi / 6) * t};
    alSourcefv(v.source, AL_STEREO_ANGLES, angles);
  }
}

int ofSoundEngine::takeSlotLocked(uint64_t now) {
  reclaimFinishedLocked(now);
  for (int i = 0; i < int(voices_.size()); ++i) {
    if (!voices_[i].busy) return i;
  }
  int slot = 0;  // all busy: the oldest voice gives way
  for (int i = 1; i < int(voices_.size()); ++i) {
    if (voices_[i].startOrder < voices_[slot].startOrder) slot = i;
  }
  releaseLocked(voices_[slot]);
  return slot;
}

ofSoundVoiceHandle ofSoundEngine::startStream(const void* owner, int channels, int sampleRate,
                                              const ofSoundVoiceParams& params) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (channels < 1 || channels > 2 || sampleRate <= 0) return {};
  const uint64_t now = nowMillis();
  const int slot = takeSlotLocked(now);
  Voice& v = voices_[slot];
  v.busy = true;
  v.owner = owner;
  v.serial = nextSerial_++;
  v.startOrder = v.serial;
  v.startedMs = now;
  v.params = params;
  v.params.loop = false;
  v.streaming = true;
  v.streamChannels = channels;
  v.streamRate = sampleRate;
  // An endless timeline: a stream ends only when it is stopped.
  v.timeline = ofSoundVoiceTimeline(INT64_MAX / 4, sampleRate, now);
  v.timeline.setSpeed(params.speed, now);
  openDeviceLocked();
  if (device_) {
    v.source = device_->sources[slot];
    alSourcei(v.source, AL_BUFFER, 0);
    alSourcef(v.source, AL_GAIN, params.volume < 0 ? 0.0f : params.volume);
    alSourcef(v.source, AL_PITCH, params.speed > 0 ? params.speed : 1.0f);
    alSourcei(v.source, AL_LOOPING, AL_FALSE);
    applyPanLocked(v);
  }
  return {slot, v.serial};
}

void ofSoundEngine::recycleStreamBuffersLocked(Voice& v) {
  ALint processed = 0;
  alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
  if (processed <= 0) return;
  std::vector<ALuint> done(static_cast<size_t>(processed));
  alSourceUnqueueBuffers(v.source, processed, done.data());
  alDeleteBuffers(processed, done.data());
  v.streamBuffers.erase(v.streamBuffers.begin(), v.streamBuffers.begin() + processed);
  v.streamFrames.erase(v.streamFrames.begin(), v.streamFrames.begin() + processed);
}

void ofSoundEngine::queueStream(ofSoundVoiceHandle voice, const int16_t* samples, size_t frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v || !v->streaming || v->source == 0 || frames == 0) return;
  recycleStreamBuffersLocked(*v);
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, v->streamChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
               ALsizei(frames * size_t(v->streamChannels) * sizeof(int16_t)), v->streamRate);
  alSourceQueueBuffers(v->source, 1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return;
  }
  v->streamBuffers.push_back(buffer);
  v->streamFrames.push_back(int64_t(frames));
  ALint state = 0;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  // Start, or restart after running dry, unless held.
  if (state != AL_PLAYING && !v->timeline.paused() && v->timeline.speed() > 0) alSourcePlay(v->source);
}

int64_t ofSoundEngine::streamBacklog(ofSoundVoiceHandle voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v || !v->streaming || v->source == 0) return 0;
  recycleStreamBuffersLocked(*v);
  int64_t frames = 0;
  for (int64_t f : v->streamFrames) frames += f;
  ALint offset = 0;
  alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
  return frames - offset;
}

ofSoundVoiceHandle ofSoundEngine::start(const void* owner, const std::shared_ptr<ofSoundEngineBuffer>& buffer,
                                        const ofSoundVoiceParams& params, double startFrame) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!buffer || buffer->frames() <= 0) return {};
  const uint64_t now = nowMillis();
  const int slot = takeSlotLocked(now);
  Voice& v = voices_[slot];
  v.busy = true;
  v.owner = owner;
  v.serial = nextSerial_++;
  v.startOrder = v.serial;
  v.startedMs = now;
  v.buffer = buffer;
  v.params = params;
  v.timeline = ofSoundVoiceTimeline(buffer->frames(), buffer->sampleRate(), now);
  v.timeline.setLoop(params.loop, now);
  v.timeline.setSpeed(params.speed, now);
  v.timeline.setFrame(startFrame, now);

  openDeviceLocked();
  if (device_ && buffer->id() != 0 && buffer->generation() == generation_) {
    v.source = device_->sources[slot];
    alSourcei(v.source, AL_BUFFER, ALint(buffer->id()));
    alSourcef(v.source, AL_GAIN, params.volume < 0 ? 0.0f : params.volume);
    alSourcef(v.source, AL_PITCH, params.speed > 0 ? params.speed : 1.0f);
    alSourcei(v.source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    alSourcei(v.source, AL_SAMPLE_OFFSET, ALint(v.timeline.frameAt(now)));
    applyPanLocked(v);
    if (params.speed > 0) alSourcePlay(v.source);
  }
  return {slot, v.serial};
}

bool ofSoundEngine::isActive(ofSoundVoiceHandle voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return findLocked(voice) != nullptr;
}

void ofSoundEngine::stop(ofSoundVoiceHandle voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* v = findLocked(voice)) releaseLocked(*v);
}

void ofSoundEngine::stopOwner(const void* owner) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (v.busy && v.owner == owner) releaseLocked(v);
  }
}

void ofSoundEngine::setPaused(ofSoundVoiceHandle voice, bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  v->timeline.setPaused(paused, nowMillis());
  if (v->source == 0) return;
  if (paused)
    alSourcePause(v->source);
  else if (v->timeline.speed() > 0)
    alSourcePlay(v->source);
}

void ofSoundEngine::setVolume(ofSoundVoiceHandle voice, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  v->params.volume = volume;
  if (v->source != 0) alSourcef(v->source, AL_GAIN, volume < 0 ? 0.0f : volume);
}

void ofSoundEngine::setPan(ofSoundVoiceHandle voice, float pan) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  v->params.pan = pan;
  applyPanLocked(*v);
}

void ofSoundEngine::setSpeed(ofSoundVoiceHandle voice, float speed) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  v->params.speed = speed;
  v->timeline.setSpeed(speed, nowMillis());
  if (v->source == 0) return;
  if (speed > 0) {
    alSourcef(v->source, AL_PITCH, speed);
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (!v->timeline.paused() && state != AL_PLAYING) alSourcePlay(v->source);
  } else {
    alSourcePause(v->source);  // a rate of 0 holds the voice where it is
  }
}

void ofSoundEngine::setLoop(ofSoundVoiceHandle voice, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  if (v->streaming) return;
  v->params.loop = loop;
  v->timeline.setLoop(loop, nowMillis());
  if (v->source != 0) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void ofSoundEngine::setFrame(ofSoundVoiceHandle voice, double frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  if (v->streaming) return;
  const uint64_t now = nowMillis();
  v->timeline.setFrame(frame, now);
  if (v->source != 0) alSourcei(v->source, AL_SAMPLE_OFFSET, ALint(v->timeline.frameAt(now)));
}

double ofSoundEngine::frameOf(ofSoundVoiceHandle voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return -1;
  return v->timeline.frameAt(nowMillis());
}

void ofSoundEngine::setMasterVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  masterVolume_ = volume < 0 ? 0 : volume;
  if (device_) alListenerf(AL_GAIN, masterVolume_);
}

float ofSoundEngine::getMasterVolume() {
  std::lock_guard<std::mutex> lock(mutex_);
  return masterVolume_;
}

void ofSoundEngine::stopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (v.busy) releaseLocked(v);
  }
}

int ofSoundEngine::activeVoiceCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  reclaimFinishedLocked(nowMillis());
  int n = 0;
  for (const Voice& v : voices_) n += v.busy ? 1 : 0;
  return n;
}

void ofSoundEngine::shutdown() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (v.busy) releaseLocked(v);
  }
  if (device_) {
    alDeleteSources(ALsizei(device_->sources.size()), device_->sources.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
    device_.reset();
  }
  triedDevice_ = false;
  generation_ = ++gGeneration;
}
