// Balloon race screen benchmark.
//
//   balloons_bench [--frames N] [--shots FOLDER]
//
// With an X display (a GL context of its own):
// 1. The menu under the window loop: how many of N loop frames are drawn
//    (the logo and the buttons drift, so every one).
// 2. A four-player race, every pump waiting for its child, under the window
//    loop: how many of N loop frames are drawn (nothing moves: none).
// 3. The same race with every pump pumping: update + draw of the
//    screen into its 1920 x 1080 frame buffer and onto the window, timed per
//    frame (waiting for GL to finish each frame). The game runs at 90 frames
//    per second, so a frame has 11.1 ms.
// With --shots the frame buffer of the menu and of the race is saved as PNG
// files into FOLDER.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/ObjectCentre.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "games/action/balloons/FunnyBalloonsGame.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/BalloonsContent.h"

namespace {

using bench::centreOf;
using bench::runUntil;

}  // namespace

int main(int argc, char** argv) {
  const bench::BenchArguments arguments = bench::benchArguments(argc, argv, 300);
  const int frames = arguments.frames;
  const std::string& shots = arguments.shots;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("balloons frame")) return 0;
  bench::BenchContent content(writeBalloonsContent);
  if (!content.ready()) return 1;

  {
    bench::TrackedScreen<action::balloons::FunnyBalloonsGame> shown;
    action::balloons::FunnyBalloonsGame& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    game.draw();
    bench::saveFrameBuffer(game.frameBuffer(), shots, "balloons-menu");

    bench::ScreenApp<action::balloons::FunnyBalloonsGame> app(game, true);
    std::printf("menu (drifting): %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // Four players: the pip to its last stop, then play.
    ofxInteractiveObject* pip = game.gameScene()->getObject("menu", "pip");
    const ofVec2f from = centreOf(pip);
    tracker.touchDown(900, from.x, from.y);
    for (int i = 1; i <= 30; ++i) {
      tracker.touchMoved(900, from.x, from.y + 7.0f * i);
      game.updateInteraction();
      game.update();
    }
    tracker.touchUp(900, from.x, from.y + 210);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centreOf(game.gameScene()->getObject("menu", "play"));
    tracker.touchDown(901, play.x, play.y);
    tracker.touchUp(901, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "race"; }) || game.race().pumps().size() != 4) {
      std::printf("no four-player race (%zu pumps)\n", game.race().pumps().size());
      return 1;
    }
    std::printf("four-player race at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames),
                frames);
    std::vector<double> times;
    int id = 1000;
    for (int f = 0; f < frames; ++f) {
      if (f % 10 == 0) {
        for (auto& pump : game.race().pumps()) {
          const ofVec2f at = centreOf(pump.layer()->getObject("pump1"));
          tracker.touchDown(++id, at.x, at.y);
          tracker.touchUp(id, at.x, at.y);
        }
      }
      times.push_back(bench::timedFrame(game));
    }
    bench::saveFrameBuffer(game.frameBuffer(), shots, "balloons-race");
    bench::report("four-player race frame, every pump pumping", times);
  }
  return 0;
}
