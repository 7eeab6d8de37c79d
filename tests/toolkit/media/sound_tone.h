#pragma once
// Test helpers: writing tone files with libsndfile and measuring tones.

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

namespace tone {

inline std::vector<short> sine(int sampleRate, double seconds, double hz, double amplitude = 0.5) {
  std::vector<short> samples(size_t(sampleRate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = short(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * double(i) / sampleRate)));
  }
  return samples;
}

// Writes a mono file in the given libsndfile format; false when the format
// cannot be written here.
inline bool write(const std::string& path, int format, int sampleRate, const std::vector<short>& samples) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  sf_count_t written = sf_write_short(f, samples.data(), sf_count_t(samples.size()));
  sf_close(f);
  return written == sf_count_t(samples.size());
}

// Strength of one frequency in a stretch of samples (Goertzel), scaled so a
// full-scale sine gives about 0.5.
inline double power(const std::vector<float>& x, size_t begin, size_t end, double hz, int sampleRate) {
  double coeff = 2 * std::cos(2 * M_PI * hz / sampleRate);
  double s1 = 0, s2 = 0;
  for (size_t i = begin; i < end; ++i) {
    double s = x[i] + coeff * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  double n = double(end - begin);
  double p = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return std::sqrt(p) / n;
}

}  // namespace tone
