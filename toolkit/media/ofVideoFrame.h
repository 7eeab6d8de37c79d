#pragma once
// One decoded picture of a movie, as packed RGB bytes.

#include <cstdint>
#include <vector>

struct ofVideoFrame {
  std::vector<uint8_t> rgb;  // width * height * 3, rows top to bottom
  int width = 0;
  int height = 0;
  double time = 0;      // when it is shown, seconds from the movie's start
  double duration = 0;  // how long it stays, seconds
  int lap = 0;          // how many times a looping movie had wrapped before it

  bool empty() const { return rgb.empty(); }
  // Time on the unwrapped clock of a looping movie.
  double lapTime(double movieDuration) const { return lap * movieDuration + time; }
};

// A stretch of a movie's sound, resampled for the sound engine.
struct ofVideoAudioChunk {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  double time = 0;               // start, seconds from the movie's start
  std::vector<int16_t> samples;  // interleaved stereo
};
