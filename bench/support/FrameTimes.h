#pragma once
// What the game screens' benchmarks share: wall-clock milliseconds, the
// median / 90th percentile / worst of a run of frame times, and the loop's
// app around one screen (so the window loop asks the screen itself whether
// a frame needs drawing).

#include <algorithm>
#include <chrono>
#include <vector>

#include "ofBaseApp.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
  double median = 0, p90 = 0, worst = 0;
};

inline Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Stats s;
  if (v.empty()) return s;
  s.median = v[v.size() / 2];
  s.p90 = v[v.size() * 9 / 10];
  s.worst = v.back();
  return s;
}

// The loop's app: one screen and nothing else. With `interaction` each
// update first lets the screen take its input (updateInteraction), as the
// program's loop does for screens that read fingers there.
template <class Screen>
class ScreenApp : public ofBaseApp {
 public:
  explicit ScreenApp(Screen& screen, bool interaction = false) : screen_(screen), interaction_(interaction) {}
  void update() override {
    if (interaction_) screen_.updateInteraction();
    screen_.update();
  }
  void draw() override { screen_.draw(); }
  bool needsDraw() override { return screen_.needsDraw(); }

 private:
  Screen& screen_;
  bool interaction_;
};

}  // namespace bench
