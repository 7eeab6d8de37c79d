#pragma once
// Timed frames of a screen and their figures: each frame is the screen's
// input, update and drawing, waiting for GL to finish, and its input and
// update are kept alone too (what the frame costs without the drawing).

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/support/FrameTimes.h"
#include "ofGLHeaders.h"

namespace bench {

struct FrameSamples {
  std::vector<double> frames, updates;  // milliseconds
};

// One frame of the screen, timed into `samples`.
template <class Screen>
void timeFrame(Screen& screen, FrameSamples& samples) {
  const Clock::time_point start = Clock::now();
  screen.updateInteraction();
  screen.update();
  samples.updates.push_back(millisSince(start));
  screen.draw();
  glFinish();  // waits for the frame's drawing to finish
  samples.frames.push_back(millisSince(start));
}

// Prints "<what>: median, 90th, worst over N frames (fps at the median;
// the target is 90)" and "  of which update: median, 90th" with
// `updateDecimals` decimals; `target` false leaves the target out.
inline void reportFrames(const char* what, const FrameSamples& samples, int updateDecimals = 2, bool target = true) {
  const Stats frame = stats(samples.frames), update = stats(samples.updates);
  std::printf("%s: median %.2f ms, 90th %.2f ms, worst %.2f ms over %zu frames (%.0f fps at the median%s)\n", what,
              frame.median, frame.p90, frame.worst, samples.frames.size(), 1000.0 / std::max(0.001, frame.median),
              target ? "; the target is 90" : "");
  std::printf("  of which update: median %.*f ms, 90th %.*f ms\n", updateDecimals, update.median, updateDecimals,
              update.p90);
}

}  // namespace bench
