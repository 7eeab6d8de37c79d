// Microbes screen benchmark.
//
//   microbes_bench [--frames N] [--shots FOLDER]
//
// With an X display (a GL context of its own):
// 1. The menu under the window loop: how many of N loop frames are drawn
//    (the menu and the background balls drift, shown at the drift turns
//    only: a few of each second's frames).
// 2. A game with fifty microbes: one frame = the screen's update (one Box2D
//    step of the fifty bodies, the swarm's and the balls' update) and its
//    drawing into the 1920 x 1080 frame buffer and onto the window, timed
//    per frame in microseconds (waiting for GL to finish each frame). The
//    game runs at 90 frames per second, so a frame has 11.1 ms.
// With --shots the frame buffer of the menu, the game and the win panel is
// saved as PNG files into FOLDER.

#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "bench/support/Yardstick.h"
#include "games/action/microbes/MicrobesGame.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/MicrobesContent.h"

namespace {

using bench::Clock;
using bench::runUntil;
using bench::Stats;
using bench::stats;

// This bench counts in microseconds.
double microsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const bench::BenchArguments arguments = bench::benchArguments(argc, argv, 600);
  const int frames = arguments.frames;
  const std::string& shots = arguments.shots;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("microbes frame")) return 0;
  bench::BenchContent content(writeMicrobesContent);
  if (!content.ready()) return 1;
  ofSeedRandom(3);

  {
    bench::TrackedScreen<action::microbes::MicrobesGame> shown;
    action::microbes::MicrobesGame& game = shown.game;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    game.draw();
    bench::saveFrameBuffer(game.frameBuffer(), shots, "microbes-menu");

    // 1. The menu under the loop.
    bench::ScreenApp<action::microbes::MicrobesGame> app(game);
    std::printf("menu (drifting): %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // Yardstick: the least any screen on the shared game screen draws, a
    // 1920 x 1080 frame buffer cleared and drawn onto the window; and the
    // menu frame (background, balls, menu) for comparison.
    {
      ofFbo bare;
      bare.allocate(1920, 1080, GL_RGBA);
      std::vector<double> bareTimes, menuTimes;
      for (int f = 0; f < std::min(frames, 100); ++f) {
        Clock::time_point start = Clock::now();
        bench::emptyFrame(bare);
        bareTimes.push_back(microsSince(start));
        start = Clock::now();
        game.update();
        game.draw();
        glFinish();
        menuTimes.push_back(microsSince(start));
      }
      const Stats b = stats(bareTimes), m = stats(menuTimes);
      std::printf("yardstick, an empty frame buffer cleared and drawn: median %.0f us, 90th %.0f us\n", b.median, b.p90);
      std::printf("menu frame (update + draw): median %.0f us, 90th %.0f us\n", m.median, m.p90);
    }

    // 2. Play, then fill the swarm up to fifty.
    const ofVec2f play = bench::centreOf(game.gameScene()->getObject("menu", "button_play"));
    game.session().handlePress(static_cast<int>(play.x), static_cast<int>(play.y), true, true);
    if (!runUntil(game, [&] { return game.reportedRest() == "game"; })) {
      std::printf("no game\n");
      return 1;
    }
    for (int i = 0; i < 2000 && game.session().swarm().microbes().size() < 50; ++i) {
      game.session().handlePress(static_cast<int>(ofRandom(40, 1880)), static_cast<int>(ofRandom(40, 1040)), true, false);
    }
    std::vector<double> updates, frameTimes;
    for (int f = 0; f < frames; ++f) {
      const Clock::time_point start = Clock::now();
      game.update();
      updates.push_back(microsSince(start));
      game.draw();
      glFinish();
      frameTimes.push_back(microsSince(start));
    }
    bench::saveFrameBuffer(game.frameBuffer(), shots, "microbes-game");
    const Stats u = stats(updates), d = stats(frameTimes);
    std::printf(
        "game frame with %zu microbes (world step, swarm and balls update, drawing): median %.0f us, 90th %.0f us, "
        "worst %.0f us over %d frames (%.0f fps at the median; the target is 90)\n",
        game.session().swarm().microbes().size(), d.median, d.p90, d.worst, frames, 1e6 / std::max(1.0, d.median));
    std::printf("  of which update: median %.0f us, 90th %.0f us\n", u.median, u.p90);

    // 3. Burst them all (once old enough) for the win panel.
    for (int i = 0; i < 40; ++i) game.update();
    for (int round = 0; round < 2000 && !game.session().swarm().microbes().empty(); ++round) {
      for (const auto& m : game.session().swarm().microbes()) {
        if (!m->alive()) continue;
        const ofVec2f at = m->centre();
        game.session().handlePress(static_cast<int>(at.x), static_cast<int>(at.y), false, false);
        break;
      }
      game.update();
      usleep(1000);
    }
    if (runUntil(game, [&] { return game.state() == action::microbes::MicrobesGameState::Won && game.session().winPanel().grown(); })) {
      game.draw();
      bench::saveFrameBuffer(game.frameBuffer(), shots, "microbes-won");
    }
  }
  return 0;
}
