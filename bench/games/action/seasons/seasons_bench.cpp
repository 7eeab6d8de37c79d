// Seasons game benchmark.
//
//   seasons_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The menu at rest under the window loop: how many of N loop frames are
//    drawn (the menu draws only what changes, so none).
// 2. The menu frame drawn anyway, then each season in play (summer, autumn,
//    winter, spring) with a finger moving over the picture (ripples, fleeing
//    leaves, rubbed snow, the spring trail): updateInteraction + update +
//    draw of the screen into its 1920 x 1080 frame buffer and onto the
//    window, timed per frame (waiting for GL to finish each frame): mean,
//    95th percentile and worst. The game runs at 90 frames per second, so a
//    frame has 11.1 ms.
// 3. One winter tap (the snow's copy read back from the graphics card).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/FrameSamples.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/ObjectCentre.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "bench/support/Yardstick.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/SeasonsContent.h"

namespace {

using bench::Clock;
using bench::millisSince;
using bench::runUntil;

// This bench's figures: the mean, the 95th percentile and the worst.
struct Stats {
  double mean = 0, p95 = 0, worst = 0;
};

Stats stats(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
  s.p95 = v[v.size() * 95 / 100];
  s.worst = v.back();
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 300).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!bench::offscreenContext("seasons frame")) return 0;
  bench::BenchContent content(writeSeasonsContent);
  if (!content.ready()) return 1;

  {
    bench::TrackedScreen<action::seasons::SeasonsGame> shown;
    action::seasons::SeasonsGame& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the season menu never came to rest\n");
      return 1;
    }

    // 1. The menu at rest under the loop.
    bench::ScreenApp<action::seasons::SeasonsGame> app(game, true);
    std::printf("menu at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // Yardstick: the least any screen on the shared game screen draws.
    {
      const Stats b = stats(bench::emptyFrameTimes(std::min(frames, 100)));
      std::printf("yardstick, an empty frame buffer cleared and drawn: mean %.2f ms, 95th %.2f ms\n", b.mean, b.p95);
    }

    // 2. Frames drawn anyway: the menu, then each season in play.
    const auto measure = [&](const char* what, bool finger) {
      bench::FrameSamples samples;
      if (finger) tracker.touchDown(2000, 300, 300);
      for (int f = 0; f < frames; ++f) {
        if (finger) {
          const float t = static_cast<float>(f) / static_cast<float>(frames);
          tracker.touchMoved(2000, 300 + 1300 * t, 300 + 400 * std::sin(t * 12.0f));
        }
        bench::timeFrame(game, samples);
      }
      if (finger) tracker.touchUp(2000, 1600, 300);
      const Stats frame = stats(samples.frames), update = stats(samples.updates);
      std::printf("%s: update + draw mean %.2f ms, 95th %.2f ms, worst %.2f ms over %d frames (update alone: mean %.2f ms, 95th %.2f ms)\n",
                  what, frame.mean, frame.p95, frame.worst, frames, update.mean, update.p95);
    };
    measure("menu frame drawn anyway", false);

    const struct {
      action::seasons::SeasonsMenu::Button button;
      const char* rest;
    } seasons[] = {{action::seasons::SeasonsMenu::Summer, "summer"},
                   {action::seasons::SeasonsMenu::Autumn, "autumn"},
                   {action::seasons::SeasonsMenu::Winter, "winter"},
                   {action::seasons::SeasonsMenu::Spring, "spring"}};
    for (const auto& s : seasons) {
      const ofVec2f b = bench::centreOf(game.menu().button(s.button));
      tracker.touchDown(1000, b.x, b.y);
      tracker.touchUp(1000, b.x, b.y);
      if (!runUntil(game, [&] { return game.reportedRest() == s.rest; })) {
        std::printf("%s never came to rest\n", s.rest);
        return 1;
      }
      measure((std::string(s.rest) + " in play, a finger moving").c_str(), true);
      if (s.button == action::seasons::SeasonsMenu::Winter) {
        const ofVec3f c = game.lyingItems().empty() ? ofVec3f(260, 400, 0) : game.lyingItems().front()->centre();
        const Clock::time_point start = Clock::now();
        game.pressAt(c.x, c.y, 5);
        glFinish();
        std::printf("one winter tap (the snow read back): %.2f ms\n", millisSince(start));
      }
      game.handlesExit();
      if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
        std::printf("the menu did not come back after %s\n", s.rest);
        return 1;
      }
    }
  }
  return 0;
}
