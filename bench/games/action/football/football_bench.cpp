// Table football screen benchmark.
//
//   football_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. Play at rest under the window loop: how many of N loop frames are
//    drawn (the screen draws only what changes, so none).
// 2. Yardsticks: an empty 1920 x 1080 frame buffer cleared and drawn onto
//    the window, and one full-frame picture (the pitch) drawn into a
//    1920 x 1080 frame buffer like the game's: the least a frame of a game
//    with a full-frame picture costs.
// 3. Play with the ball rolling and a finger dragging a red player to and
//    fro: the update alone (the scene, the physics world and the rules),
//    the match's own update (physics and rules), and update + draw of the
//    screen (the 2048 x 2048 shadow pass, the 16-bit frame buffer with
//    depth, the lit ball, scoreboards, ten figures) onto the window, timed
//    per frame (waiting for GL to finish each frame). The game runs at 90
//    frames per second, so a frame has 11.1 ms.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/FrameSamples.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "bench/support/Yardstick.h"
#include "games/action/football/FootBall.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/FootBallContent.h"

namespace {

using bench::Clock;
using bench::millisSince;
using bench::runUntil;
using bench::Stats;
using bench::stats;

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 600).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("football frame")) return 0;
  bench::BenchContent content(writeFootBallContent);
  if (!content.ready()) return 1;

  {
    bench::TrackedScreen<action::football::FootBall> shown;
    action::football::FootBall& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "play"; })) {
      std::printf("play never came to rest\n");
      return 1;
    }

    // 1. Play at rest under the loop.
    bench::ScreenApp<action::football::FootBall> app(game);
    std::printf("play at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);

    // 2. Yardsticks.
    {
      bench::printYardstick(std::min(frames, 100));
      ofFbo deep;
      ofFbo::Settings settings;
      settings.width = 1920;
      settings.height = 1080;
      settings.internalformat = GL_RGBA16;
      settings.useDepth = true;
      settings.useStencil = true;
      deep.allocate(settings);
      ofxInteractiveObject* pitch = game.gameScene()->getObject("background", "field");
      std::vector<double> pitchTimes;
      for (int f = 0; f < std::min(frames, 100) && pitch != nullptr; ++f) {
        deep.begin();
        ofClear(255, 255, 255, 255);
        glFinish();
        const Clock::time_point start = Clock::now();
        pitch->draw();
        glFinish();
        pitchTimes.push_back(millisSince(start));
        deep.end();
      }
      const Stats p = stats(pitchTimes);
      std::printf("yardstick, the pitch picture alone into a 1920x1080 16-bit frame buffer: median %.2f ms, 90th %.2f ms\n",
                  p.median, p.p90);
    }

    // 3. Play: the ball rolling, a finger dragging a red defender.
    action::football::FootBallMatch& match = game.match();
    const ofVec2f home(460, 340);
    tracker.touchDown(1000, home.x, home.y);
    game.updateInteraction();
    game.update();
    bench::FrameSamples samples;
    std::vector<double> ruleTimes;
    for (int f = 0; f < frames; ++f) {
      if (f % 120 == 0) {
        match.field().ball().setPosition(960, 540);
        match.field().ball().setVelocity(12, 7);
      }
      const float t = static_cast<float>(f) * 0.05f;
      tracker.touchMoved(1000, home.x + 150 * std::sin(t), home.y + 100 * std::cos(t));
      bench::timeFrame(game, samples);
      // The match's own update once more: physics and rules without the scene.
      const Clock::time_point rules = Clock::now();
      match.update();
      ruleTimes.push_back(millisSince(rules));
    }
    tracker.touchUp(1000, home.x, home.y);
    const Stats frame = stats(samples.frames), update = stats(samples.updates), rules = stats(ruleTimes);
    std::printf(
        "play frame (2048x2048 shadow pass, 16-bit frame buffer with depth, lit ball, ten figures, a finger and "
        "the rolling ball): median %.2f ms, 90th %.2f ms, worst %.2f ms over %d frames (%.0f fps at the median; "
        "the target is 90)\n",
        frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
    std::printf("  of which update (scene, physics, rules): median %.3f ms, 90th %.3f ms\n", update.median,
                update.p90);
    std::printf("  the match's update alone (physics and rules): median %.3f ms, 90th %.3f ms\n", rules.median,
                rules.p90);
    std::printf("  state at the end: %s, score %d:%d\n", action::football::footBallStates().name(match.state()),
                match.scoreLeft(), match.scoreRight());
  }
  return 0;
}
