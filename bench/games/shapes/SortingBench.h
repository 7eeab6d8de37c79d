#pragma once
// What the sorting games' benchmarks share: a screen of the shared game
// screen base run headless to a state, then under the window loop (frames
// drawn at rest), a yardstick, the frame drawn anyway, and a timed run of
// update + draw (waiting for GL each frame) with update timed alone.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/BenchArguments.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/ObjectCentre.h"
#include "bench/support/Yardstick.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/content/ContentBuild.h"

namespace sorting_bench {

namespace fs = std::filesystem;
using bench::Clock;
using bench::millisSince;
using bench::Stats;
using bench::stats;

inline ofVec2f centre(ofxInteractiveObject* o) { return bench::centreOf(o); }

// "--frames N" (default 600, at least 10).
inline int framesArgument(int argc, char** argv) { return bench::benchArguments(argc, argv, 600).frames; }

// A GL context of its own and the game's content in a fresh data folder;
// an empty path when there is no display (the bench is skipped) or no folder.
inline fs::path prepare(const char* name, ContentWriter writer) {
  ofSetLogLevel(OF_LOG_WARNING);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("%s frame: needs an X display (skipped)\n", name);
    return {};
  }
  std::string pattern = (fs::temp_directory_path() / "tesmira-sorting-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writer(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");
  return root;
}

template <class Screen>
class ScreenBench {
 public:
  ScreenBench(Screen& game, int frames) : game_(game), app_(game), frames_(frames) {}

  bool runUntil(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i) {
      game_.update();
      if (game_.needsDraw()) game_.draw();
      usleep(1000);
    }
    return done();
  }
  // The loop's frames drawn while the screen rests.
  void framesDrawnAtRest(const char* what) {
    if (!started_) {
      window_.startApp(&app_);
      started_ = true;
    }
    window_.runFrame();
    const uint64_t before = window_.getFramesDrawn();
    for (int f = 0; f < frames_; ++f) window_.runFrame();
    std::printf("%s at rest: %llu of %d loop frames drawn\n", what,
                static_cast<unsigned long long>(window_.getFramesDrawn() - before), frames_);
  }
  // Waits for the start menu to rest, then measures it: the loop's frames
  // at rest, the yardstick and a menu frame drawn anyway.
  bool menuAtRest() {
    if (!runUntil([&] { return game_.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return false;
    }
    framesDrawnAtRest("menu");
    yardstick();
    drawnAnyway("menu frame");
    return true;
  }
  // The least any screen on the shared base draws: a 1920 x 1080 frame
  // buffer cleared and drawn onto the window.
  void yardstick() { bench::printYardstick(std::min(frames_, 100)); }
  void drawnAnyway(const char* what) {
    timed([](int) {}, std::min(frames_, 100), [&](const Stats& frame, const Stats&) {
      std::printf("%s drawn anyway (update + draw): median %.2f ms, 90th %.2f ms\n", what, frame.median, frame.p90);
    });
  }
  // `frames` frames, each after beforeFrame(f): update + draw, and update.
  void timed(const std::function<void(int)>& beforeFrame, int frames,
             const std::function<void(const Stats& frame, const Stats& update)>& report) {
    std::vector<double> times, updates;
    for (int f = 0; f < frames; ++f) {
      beforeFrame(f);
      const Clock::time_point start = Clock::now();
      game_.update();
      updates.push_back(millisSince(start));
      game_.draw();
      glFinish();
      times.push_back(millisSince(start));
    }
    report(stats(times), stats(updates));
  }
  int frames() const { return frames_; }

 private:
  class App : public ofBaseApp {
   public:
    explicit App(Screen& game) : game_(game) {}
    void update() override { game_.update(); }
    void draw() override { game_.draw(); }
    bool needsDraw() override { return game_.needsDraw(); }

   private:
    Screen& game_;
  };

  Screen& game_;
  App app_;
  ofAppGlutWindow window_;
  bool started_ = false;
  int frames_;
};

}  // namespace sorting_bench
