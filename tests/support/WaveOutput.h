#pragma once
// Test helpers on OpenAL Soft's wave-file device, which records what the
// players send to the speakers (configured through ALSOFT_CONF before the
// first sound of the process).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// Points OpenAL Soft at a configuration (written to `confPath`) whose device
// records stereo 44100 Hz output into `outPath`. Takes effect only before
// the process's first sound opens the device.
inline void useWaveDevice(const std::string& outPath, const std::string& confPath) {
  std::remove(outPath.c_str());
  {
    std::ofstream conf(confPath);
    conf << "[general]\ndrivers=wave\nfrequency=44100\nchannels=stereo\n[wave]\nfile=" << outPath << "\n";
  }
  setenv("ALSOFT_CONF", confPath.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
}

// Frames the wave-file device has written so far: the bytes behind the "data"
// chunk's header over the frame size of the "fmt " chunk; -1 until the header
// is in the file. The device writes in real time from its own mixer thread, so
// this is how far the output has got.
inline long waveFramesWritten(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 36 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return -1;
  uint16_t blockAlign = 0;
  std::memcpy(&blockAlign, bytes.data() + 32, 2);
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      return blockAlign == 0 ? -1 : static_cast<long>((bytes.size() - at - 8) / blockAlign);
    }
    at += 8 + size;
  }
  return -1;
}

// Waits until the device has written `frames` more frames than it had at
// `from`: the sound played since then is in the file. The bound only keeps a
// broken device from hanging the test.
inline void waitForWaveOutput(const std::string& path, long from, long frames) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (waveFramesWritten(path) < from + frames) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the wave device stopped writing";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace test_support
