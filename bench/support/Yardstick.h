#pragma once
// The yardstick of the game screens' frame times: an empty 1920 x 1080 frame
// buffer cleared and drawn onto the window, waiting for GL to finish. Every
// screen on the shared game screen draws at least that much a frame.

#include <cstdio>
#include <vector>

#include "bench/support/FrameTimes.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"

namespace bench {

// One yardstick frame into `buffer` (allocated by the caller).
inline void emptyFrame(ofFbo& buffer) {
  buffer.begin();
  ofClear(0, 0, 0, 255);
  buffer.end();
  buffer.draw(0, 0, 1920, 1080);
  glFinish();
}

// `frames` yardstick frames into `buffer`, each in milliseconds.
inline std::vector<double> emptyFrameTimes(ofFbo& buffer, int frames) {
  std::vector<double> times;
  for (int f = 0; f < frames; ++f) {
    const Clock::time_point start = Clock::now();
    emptyFrame(buffer);
    times.push_back(millisSince(start));
  }
  return times;
}

// The same into an 8-bit RGBA buffer of its own.
inline std::vector<double> emptyFrameTimes(int frames) {
  ofFbo buffer;
  buffer.allocate(1920, 1080, GL_RGBA);
  return emptyFrameTimes(buffer, frames);
}

// Runs `frames` of them and prints their median and 90th percentile.
inline void printYardstick(int frames) {
  const Stats s = stats(emptyFrameTimes(frames));
  std::printf("yardstick, an empty frame buffer cleared and drawn: median %.2f ms, 90th %.2f ms\n", s.median, s.p90);
}

}  // namespace bench
