#pragma once
// A whole sound decoded to 16-bit PCM, ready to hand to the audio device.

#include <cstdint>
#include <string>
#include <vector>

struct ofSoundClip {
  std::vector<int16_t> samples;  // interleaved, channels per frame
  int channels = 0;              // 1 or 2 (more are mixed down to stereo)
  int sampleRate = 0;            // frames per second
  int64_t frames = 0;            // samples.size() / channels

  bool empty() const { return frames <= 0; }
  double durationSeconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Decodes WAV, OGG, FLAC, MP3 and the other formats libsndfile reads.
// On failure the clip is left empty and `error` says why.
bool ofDecodeSoundFile(const std::string& path, ofSoundClip& clip, std::string& error);
// The same from a whole encoded file held in memory; the bytes are only read
// during the call.
bool ofDecodeSoundMemory(const void* data, size_t size, ofSoundClip& clip, std::string& error);
