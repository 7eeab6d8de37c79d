// Colouring game benchmark.
//
//   coloring_bench [--frames N]
//
// 1. Reading one picture's index map (1000 lines of 1000 characters), the
//    median of 50 reads.
// 2. With an X display (software GL is fine): the colouring game's screen on
//    its sample content.
//    - The menu, update + draw per frame.
//    - A picture of the hard level being painted: the scene with the picture,
//      the twelve pots drifting with their badges, the region labels, every
//      rising firefly and the swimming ones, the progress bar and the brush;
//      update + draw of the whole screen into its 1920 x 1080 frame buffer
//      and onto the window, waiting for GL to finish each frame, with the
//      pointer moving the brush every frame.
//    - The strip of free mode.
//    - How many of N loop frames the menu draws under the window loop (its
//      options panel's buttons drift for ever, so it draws them all).
// The game runs at 90 frames per second, so a frame has 11.1 ms.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/FrameSamples.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "bench/support/Yardstick.h"
#include "games/pictures/coloring/ColoringGame.h"
#include "games/pictures/coloring/IndexMap.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/app_shell/AppShellContent.h"
#include "tools/content/ContentBuild.h"
#include "tools/pictures/ColoringContent.h"

using pictures::coloring::ColoringGame;

namespace {

using bench::Clock;
using bench::millisSince;
using bench::runUntil;
using bench::Stats;
using bench::stats;

void click(ColoringGame& screen, int x, int y) {
  screen.mouseMoved(x, y);
  screen.mousePressed(x, y, 0);
  screen.mouseReleased(x, y, 0);
}

// Update + draw per frame; `each` runs before the update.
template <class Each>
void measure(ColoringGame& screen, int frames, const char* what, Each each) {
  bench::FrameSamples samples;
  for (int f = 0; f < frames; ++f) {
    each(f);
    bench::timeFrame(screen, samples);
  }
  bench::reportFrames(what, samples, 3);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 600).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  bench::BenchContent content([](ContentBuild& build) {
    writeAppShellContent(build, {});
    writeColoringContent(build);
  });
  if (!content.ready()) return 1;

  {
    std::vector<double> times;
    pictures::coloring::IndexMap map;
    for (int i = 0; i < 50; ++i) {
      const Clock::time_point start = Clock::now();
      map.load("games_data/Coloring/indexesMaps/butterfly.txt");
      times.push_back(millisSince(start));
    }
    const Stats read = stats(times);
    std::printf("index map read (1000 x 1000): median %.2f ms, 90th %.2f ms\n", read.median, read.p90);
  }

  if (!bench::offscreenContext("colouring frame")) return 0;
  {
    // A yardstick: an empty frame buffer, which every frame of the screen
    // costs at least.
    const Stats yardstick = stats(bench::emptyFrameTimes(100));
    std::printf("yardstick (empty frame buffer cleared and drawn): median %.2f ms, 90th %.2f ms\n", yardstick.median,
                yardstick.p90);
  }
  bench::TrackedScreen<ColoringGame> shown;
  ColoringGame& screen = shown.game;
  pictures::coloring::ColoringCore& play = screen.play();
  if (!runUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
  measure(screen, std::min(frames, 200), "menu frame (update + draw)", [](int) {});

  bench::ScreenApp<ColoringGame> app(screen);
  const int loopFrames = 120;
  std::printf("menu under the loop: %llu of %d frames drawn (the panel's buttons drift)\n",
              bench::loopFramesDrawn(app, loopFrames), loopFrames);

  click(screen, 1210, 580);  // "Hard"
  if (!runUntil(screen, [&] { return screen.reportedRest() == "painting"; })) return 1;
  play.setFirefliesActive(true);
  std::size_t labels = 0;
  for (const auto& g : play.paintGroups()) labels += g.labels.size();
  std::printf("painting \"%s\": %zu regions, %zu labels, %zu drifting items, %zu fireflies\n",
              play.currentPicture()->name.c_str(), static_cast<std::size_t>(play.regionCount()), labels,
              play.wobbleItems().size(), play.fireflies().size());
  measure(screen, frames, "painting frame, the brush moved every frame",
          [&](int f) { screen.mouseMoved(700 + f % 300, 300 + f % 200); });

  screen.handlesExit();  // the results
  if (!runUntil(screen, [&] { return screen.reportedRest() == "results"; })) return 1;
  screen.handlesExit();  // back to the menu
  if (!runUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
  click(screen, 1660, 580);  // "Free"
  if (!runUntil(screen, [&] { return screen.reportedRest() == "choosing"; })) return 1;
  measure(screen, std::min(frames, 300), "strip frame, hovering over the pictures",
          [&](int f) { screen.mouseMoved(300 + (f * 37) % 1400, 250); });
  return 0;
}
