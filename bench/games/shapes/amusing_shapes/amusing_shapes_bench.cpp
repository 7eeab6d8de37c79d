// Amusing shapes benchmark.
//
//   amusing_shapes_bench [--frames N]
//
// 1. The items series (the first and last three admissible 6-sets of the
//    underscored covers searched for when play starts): 24, 30, 64 and 5000
//    covers whose every 6-set is admissible (134,596, 593,775 and far more
//    masks between the ends), the sample content's 24 (six items, four
//    covers each), and 1000 covers whose sets are rare (five own suffixes,
//    the rest all alike: the search runs out and sets are drawn). Headless.
// 2. With an X display (a GL context of its own), the screen on the sample
//    content: the start menu at rest under the window loop (how many of N
//    loop frames are drawn: none, the screen draws only what changes); a
//    colour level of 24 covers with a finger dragging a cover every frame;
//    the belt moving between two levels (the belt drawn twice, the old
//    boxes and covers riding out, the new ones in). Update + draw of the
//    screen into its 1920 x 1080 frame buffer and onto the window, timed per
//    frame (waiting for GL to finish). The game runs at 90 frames per
//    second, so a frame has 11.1 ms.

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
#include "bench/support/ObjectCentre.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "bench/support/Yardstick.h"
#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "games/shapes/amusing_shapes/ShapesLevel.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/shapes/AmusingShapesContent.h"

namespace {

using bench::centreOf;
using bench::Clock;
using bench::millisSince;
using bench::runUntil;
using bench::Stats;
using bench::stats;

// `count` underscored covers whose suffixes occur in no other name, and 24
// plain ones.
shapes::amusing_shapes::SeriesNames allAdmissible(int count) {
  shapes::amusing_shapes::SeriesNames names;
  names.boxes = {"box"};
  char buffer[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(buffer, sizeof buffer, "c%04d_n%04dz", i, i);
    names.covers.push_back(buffer);
  }
  for (int i = 0; i < 24; ++i) names.covers.push_back("plain" + std::to_string(i));
  return names;
}

shapes::amusing_shapes::SeriesNames rareSets() {
  shapes::amusing_shapes::SeriesNames names;
  names.boxes = {"box"};
  for (int i = 0; i < 5; ++i) names.covers.push_back("d" + std::to_string(i) + "_p" + std::to_string(i));
  for (int i = 0; i < 995; ++i) names.covers.push_back("c" + std::to_string(i) + "_s");
  return names;
}

shapes::amusing_shapes::SeriesNames sampleLike() {
  shapes::amusing_shapes::SeriesNames names;
  const char* items[] = {"cat", "dog", "fish", "bird", "frog", "bear"};
  for (const char* item : items) {
    names.boxes.push_back(item);
    for (int v = 0; v < 4; ++v) names.covers.push_back("v" + std::to_string(v) + "-shape_" + item);
  }
  for (const char* item : items) {
    for (int n = 1; n <= 4; ++n) names.covers.push_back(item + std::to_string(n));
  }
  return names;
}

void timeSeries(const char* what, const shapes::amusing_shapes::SeriesNames& names, int runs) {
  std::vector<double> times;
  std::size_t levels = 0;
  for (int r = 0; r < runs; ++r) {
    ofSeedRandom(r + 1);
    const Clock::time_point start = Clock::now();
    levels = shapes::amusing_shapes::makeItemsLevels(names).size();
    times.push_back(millisSince(start));
  }
  const Stats s = stats(times);
  std::printf("items series, %s: median %.2f ms, worst %.2f ms over %d runs (%zu levels)\n", what, s.median, s.worst,
              runs, levels);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 600).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  {
    // Yardstick: the standard library's own walk over the same masks.
    std::vector<double> times;
    for (int r = 0; r < 21; ++r) {
      std::vector<bool> mask(24, false);
      std::fill(mask.end() - 6, mask.end(), true);
      long walked = 0;
      const Clock::time_point start = Clock::now();
      do ++walked;
      while (std::next_permutation(mask.begin(), mask.end()));
      times.push_back(millisSince(start));
      if (walked != 134596) return 1;
    }
    std::printf("yardstick, std::next_permutation over the 134,596 masks of 24 choose 6: median %.2f ms\n",
                stats(times).median);
  }
  timeSeries("24 covers, every 6-set admissible (134,596 masks)", allAdmissible(24), 21);
  timeSeries("30 covers, every 6-set admissible (593,775 masks)", allAdmissible(30), 5);
  timeSeries("64 covers, every 6-set admissible (74,974,368 masks)", allAdmissible(64), 5);
  timeSeries("5000 covers, every 6-set admissible", allAdmissible(5000), 5);
  timeSeries("the sample content's 24 covers (4,096 admissible sets)", sampleLike(), 21);
  timeSeries("1000 covers, admissible sets rare (drawn)", rareSets(), 5);

  if (!bench::offscreenContext("amusing shapes frames")) return 0;
  bench::BenchContent content(writeAmusingShapesContent);
  if (!content.ready()) return 1;

  {
    bench::TrackedScreen<shapes::amusing_shapes::AmusingShapes> shown;
    shapes::amusing_shapes::AmusingShapes& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }

    // The menu at rest under the loop.
    bench::ScreenApp<shapes::amusing_shapes::AmusingShapes> app(game);
    std::printf("menu at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // Yardstick: the least any screen on the shared game screen draws.
    bench::printYardstick(std::min(frames, 100));

    // The colour mode (knob to its middle slot), then play.
    ofxInteractive& scene = *game.gameScene();
    const ofVec2f knob = centreOf(scene.getObject("menu", "level"));
    tracker.touchDown(2000, knob.x, knob.y);
    for (float dy = 10; dy <= 100; dy += 10) tracker.touchMoved(2000, knob.x, knob.y + dy);
    tracker.touchUp(2000, knob.x, knob.y + 100);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centreOf(scene.getObject("menu", "play"));
    tracker.touchDown(2001, play.x, play.y);
    tracker.touchUp(2001, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "game"; }) || game.game().covers().size() != 24) {
      std::printf("no colour level of 24 covers\n");
      return 1;
    }

    // A finger drags a cover to and fro over the level every frame.
    {
      const ofVec2f at = centreOf(game.game().covers().front().object);
      tracker.touchDown(2002, at.x, at.y);
      auto dragFrames = [&](const char* what, int count) {
        bench::FrameSamples samples;
        for (int f = 0; f < count; ++f) {
          tracker.touchMoved(2002, at.x + static_cast<float>(f % 40) * 5, at.y + 60);
          bench::timeFrame(game, samples);
        }
        bench::reportFrames(what, samples, 2, false);
      };
      dragFrames("colour level, 24 covers, one dragged every frame", frames);
      // For comparison: the same without the full-frame field under it.
      ofxInteractiveObject* field = scene.getObject("background", "background");
      const ofColor shown = field->getColor();
      field->setTargetColor(ofColor(255, 0), true);
      dragFrames("  the same without the field", std::min(frames, 100));
      field->setTargetColor(shown, true);
      tracker.touchUp(2002, at.x, at.y + 60);
    }

    // The level won by a child who knows the colours, then the belt frames
    // until the next level's covers have landed.
    runUntil(game, [&] { return game.reportedRest() == "game"; });
    int id = 2100;
    while (!game.game().winShown()) {
      const shapes::amusing_shapes::CoverItem* next = nullptr;
      ofxInteractiveObject* box = nullptr;
      for (const shapes::amusing_shapes::CoverItem& c : game.game().covers()) {
        for (ofxInteractiveObject* b : game.game().boxes()) {
          if (next == nullptr && c.object->getName().find(b->getName()) != std::string::npos) {
            next = &c;
            box = b;
          }
        }
      }
      if (next == nullptr) break;
      const ofVec2f from = centreOf(next->object), to = centreOf(box);
      tracker.touchDown(++id, from.x, from.y);
      game.update();
      tracker.touchMoved(id, to.x, to.y);
      game.update();
      tracker.touchUp(id, to.x, to.y);
      game.update();
    }
    if (!runUntil(game, [&] { return game.game().isAnimationRunning("conveyor_move", false); })) {
      std::printf("the belt never moved\n");
      return 1;
    }
    bench::FrameSamples samples;
    while (game.game().isAnimationRunning("conveyor_move", false) || game.game().coversAppearing()) {
      bench::timeFrame(game, samples);
    }
    bench::reportFrames("between two colour levels: the belt, 4 boxes and 20 covers riding out, the next ones in",
                        samples, 2, false);
  }
  return 0;
}
