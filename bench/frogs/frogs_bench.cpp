// Frogs pond screen benchmark.
//
//   frogs_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu at rest under the window loop: how many of N loop frames
//    are drawn (the screen draws only what changes, so none).
// 2. A yardstick (an empty frame buffer cleared and drawn onto the window)
//    and the menu frame drawn anyway.
// 3. A four-player match of task 11, every zone past its intro with a finger
//    aiming its frog, as it plays and with every leaf's ripple showing:
//    update + draw of the screen into its 1920 x 1080 frame buffer and onto
//    the window, timed per frame (waiting for GL to finish each frame). The
//    game runs at 90 frames per second, so a frame has 11.1 ms.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/FrameTimes.h"
#include "games/action/frogs/FrogsGame.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/FrogsContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

using bench::Stats;
using bench::stats;

// The loop's app: the pond screen and nothing else.
using PondApp = bench::ScreenApp<action::FrogsGame>;

bool runUntil(action::FrogsGame& game, const std::function<bool()>& done, int limit = 20000) {
  for (int i = 0; i < limit && !done(); ++i) {
    game.update();
    if (game.needsDraw()) game.draw();
    usleep(1000);
  }
  return done();
}

ofVec2f centre(ofxInteractiveObject* o) {
  return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("frogs frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-frogs-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeFrogsContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::FrogsGame game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the pond's menu never came to rest\n");
      return 1;
    }

    // 1. The menu at rest under the loop.
    PondApp app(game);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    const uint64_t before = window.getFramesDrawn();
    for (int f = 0; f < frames; ++f) window.runFrame();
    std::printf("menu at rest: %llu of %d loop frames drawn\n",
                static_cast<unsigned long long>(window.getFramesDrawn() - before), frames);

    // Yardstick: the least any screen on the shared game screen draws, a
    // 1920 x 1080 frame buffer cleared and drawn onto the window.
    {
      ofFbo bare;
      bare.allocate(1920, 1080, GL_RGBA);
      std::vector<double> bareTimes;
      for (int f = 0; f < std::min(frames, 100); ++f) {
        const Clock::time_point start = Clock::now();
        bare.begin();
        ofClear(0, 0, 0, 255);
        bare.end();
        bare.draw(0, 0, 1920, 1080);
        glFinish();
        bareTimes.push_back(millisSince(start));
      }
      const Stats b = stats(bareTimes);
      std::printf("yardstick, an empty frame buffer cleared and drawn: median %.2f ms, 90th %.2f ms\n", b.median,
                  b.p90);
    }

    // For comparison: the menu frame drawn anyway (the frame buffer, the
    // pond and the menu over it).
    std::vector<double> menuTimes;
    for (int f = 0; f < std::min(frames, 100); ++f) {
      const Clock::time_point start = Clock::now();
      game.update();
      game.draw();
      glFinish();
      menuTimes.push_back(millisSince(start));
    }
    const Stats menu = stats(menuTimes);
    std::printf("menu frame drawn anyway (update + draw): median %.2f ms, 90th %.2f ms\n", menu.median, menu.p90);

    // 2. Four players: the players' flower to its last stop, then play.
    ofxInteractive& scene = *game.gameScene();
    const ofVec2f flower = centre(scene.getObject("menu", "nenupharFlower"));
    tracker.touchDown(1000, flower.x, flower.y);
    for (float y = flower.y; y <= 830; y += 10) {
      tracker.touchMoved(1000, flower.x, y);
      game.update();
      game.draw();
    }
    tracker.touchUp(1000, flower.x, 830);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centre(scene.getObject("menu", "play"));
    tracker.touchDown(1001, play.x, play.y);
    tracker.touchUp(1001, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "match"; }) || game.session().zones().size() != 4) {
      std::printf("no four-player match\n");
      return 1;
    }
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
      std::vector<double> times, updates;
      std::size_t leaves = 0;
      for (int f = 0; f < frames; ++f) {
        leaves = 0;
        for (const auto& zone : game.session().zones()) {
          for (action::Nenuphar& leaf : zone->leaves()) {
            if (everyRipple) {
              leaf.wave.play();
              leaf.waveHide.play();
              leaf.pulse.play();
            }
            ++leaves;
          }
        }
        const Clock::time_point start = Clock::now();
        game.update();
        updates.push_back(millisSince(start));
        game.draw();
        glFinish();  // waits for the frame's drawing to finish
        times.push_back(millisSince(start));
      }
      const Stats frame = stats(times);
      const Stats update = stats(updates);
      std::printf(
          "four-player match frame, %zu leaves with labels, %s, four aiming guides: median %.2f ms, 90th %.2f ms, "
          "worst %.2f ms over %d frames (%.0f fps at the median; the target is 90)\n",
          leaves, everyRipple ? "every ripple showing" : "ripples as they come", frame.median, frame.p90, frame.worst,
          frames, 1000.0 / frame.median);
      std::printf("  of which update: median %.2f ms, 90th %.2f ms\n", update.median, update.p90);
    }
  }
  fs::remove_all(root);
  return 0;
}
