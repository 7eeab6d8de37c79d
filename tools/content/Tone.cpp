/*
 * Computes a faded sine tone in memory and writes it behind a hand-built 44-byte WAV header.
 */
#include "tools/content/Tone.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {
// WAV numbers are little-endian; writing byte by byte makes that independent of the machine.
void put16(std::ofstream& out, uint16_t v) {
  out.put(char(v & 0xFF));
  out.put(char(v >> 8));
}
void put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}
}  // namespace

void writeTone(const std::string& path, double frequency, int milliseconds, double amplitude) {
  const uint32_t rate = 22050;
  const uint32_t count = uint32_t(uint64_t(rate) * uint64_t(std::max(milliseconds, 1)) / 1000);
  const uint32_t fade = std::min<uint32_t>(count / 4, rate / 100);
  std::vector<int16_t> samples(count);
  for (uint32_t i = 0; i < count; ++i) {
    double envelope = 1.0;
    if (fade > 0 && i < fade) envelope = double(i) / fade;
    if (fade > 0 && count - 1 - i < fade) envelope = double(count - 1 - i) / fade;
    samples[i] = int16_t(std::lround(32767.0 * amplitude * envelope * std::sin(2 * M_PI * frequency * i / rate)));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("RIFF", 4);
  // Counts everything after this field: 36 header bytes plus two per sample. 150 ms has 3307
  // samples, so 6614 data bytes and 6650 here.
  put32(out, 36 + count * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, count * 2);
  for (int16_t s : samples) put16(out, uint16_t(s));
  // Stream errors persist, so this one check also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + path);
}
