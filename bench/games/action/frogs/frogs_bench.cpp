// Frogs pond screen benchmark.
//
//   frogs_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu at rest under the window loop: how many of N loop frames
//    are drawn (the screen draws only what changes, so none).
// 2. A yardstick (an empty frame buffer cleared and drawn onto the window)
//    and the menu frame drawn anyway.
// 3. A four-player match of task 11 nobody touches under the window loop:
//    how many of N loop frames are drawn (only those that show the drift).
// 4. The same match, every zone with a finger aiming its frog, as it plays
//    and with every leaf's ripple showing:
//    update + draw of the screen into its 1920 x 1080 frame buffer and onto
//    the window, timed per frame (waiting for GL to finish each frame). The
//    game runs at 90 frames per second, so a frame has 11.1 ms.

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
#include "games/action/frogs/FrogsGame.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/FrogsContent.h"

namespace {

using bench::centreOf;
using bench::runUntil;
using bench::Stats;
using bench::stats;

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 600).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("frogs frame")) return 0;
  bench::BenchContent content(writeFrogsContent);
  if (!content.ready()) return 1;

  {
    bench::TrackedScreen<action::frogs::FrogsGame> shown;
    action::frogs::FrogsGame& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the pond's menu never came to rest\n");
      return 1;
    }

    // 1. The menu at rest under the loop.
    bench::ScreenApp<action::frogs::FrogsGame> app(game);
    std::printf("menu at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // Yardstick: the least any screen on the shared game screen draws.
    bench::printYardstick(std::min(frames, 100));

    // For comparison: the menu frame drawn anyway (the frame buffer, the
    // pond and the menu over it).
    bench::FrameSamples menuTimes;
    for (int f = 0; f < std::min(frames, 100); ++f) bench::timeFrame(game, menuTimes);
    const Stats menu = stats(menuTimes.frames);
    std::printf("menu frame drawn anyway (update + draw): median %.2f ms, 90th %.2f ms\n", menu.median, menu.p90);

    // 2. Four players: the players' flower to its last stop, then play.
    ofxInteractive& scene = *game.gameScene();
    const ofVec2f flower = centreOf(scene.getObject("menu", "nenupharFlower"));
    tracker.touchDown(1000, flower.x, flower.y);
    for (float y = flower.y; y <= 830; y += 10) {
      tracker.touchMoved(1000, flower.x, y);
      game.update();
      game.draw();
    }
    tracker.touchUp(1000, flower.x, 830);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centreOf(scene.getObject("menu", "play"));
    tracker.touchDown(1001, play.x, play.y);
    tracker.touchUp(1001, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "match"; }) || game.session().zones().size() != 4) {
      std::printf("no four-player match\n");
      return 1;
    }
    // The match nobody touches: drawn only in the frames that show the
    // leaves' drift (in parts where partial frames are on).
    std::printf("match nobody touches: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // A finger on every frog, aiming at its zone's next leaf.
    int id = 1100;
    for (const auto& zone : game.session().zones()) {
      const ofVec2f frog = zone->frog().point();
      const ofVec2f next = zone->leaves()[1].home;
      tracker.touchDown(++id, frog.x, frog.y);
      tracker.touchMoved(id, (frog.x + next.x) / 2, (frog.y + next.y) / 2 + 30);
    }
    // The match as it plays (ripples only where a hint plays), then with
    // every leaf's ripple and pulse kept playing.
    for (const bool everyRipple : {false, true}) {
      bench::FrameSamples samples;
      std::size_t leaves = 0;
      for (int f = 0; f < frames; ++f) {
        leaves = 0;
        for (const auto& zone : game.session().zones()) {
          for (action::frogs::Nenuphar& leaf : zone->leaves()) {
            if (everyRipple) {
              leaf.wave.play();
              leaf.waveHide.play();
              leaf.pulse.play();
            }
            ++leaves;
          }
        }
        bench::timeFrame(game, samples);
      }
      const std::string what = "four-player match frame, " + std::to_string(leaves) + " leaves with labels, " +
                               (everyRipple ? "every ripple showing" : "ripples as they come") +
                               ", four aiming guides";
      bench::reportFrames(what.c_str(), samples);
    }
    for (int i = 1101; i <= id; ++i) tracker.touchUp(i, 0, 0);
    game.handlesExit();
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came back after the match\n");
      return 1;
    }
    std::printf("menu at rest after a match: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames),
                frames);
  }
  return 0;
}
