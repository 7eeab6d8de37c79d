// Goodies game benchmark.
//
//   goodies_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu at rest under the window loop: how many of N loop frames
//    are drawn (the screen draws only what changes, so none).
// 2. Play with 4 pills (one set) and with 40 (the multiplier at 10): update
//    + draw of the screen into its 1920 x 1080 frame buffer (depth, 16 bits a
//    channel) and onto the window, timed per frame (waiting for GL to finish
//    each frame), as the match begins and the pills still push each other
//    apart; and update alone. The game runs at 90 frames per second, so a
//    frame has 11.1 ms.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "games/action/goodies/Goodies.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/GoodiesContent.h"

namespace {

using bench::runUntil;
using bench::Stats;
using bench::stats;

void setMultiplier(int sets) {
  ofxXmlSettings settings;
  settings.loadFile("goodies/settings.xml");
  settings.pushTag("goodiesSettings");
  settings.setValue("gudiesCountMultipler", sets);
  settings.popTag();
  settings.saveFile();
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 300).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("goodies frame")) return 0;
  bench::BenchContent content(writeGoodiesContent);
  if (!content.ready()) return 1;

  for (const int sets : {1, 10}) {
    setMultiplier(sets);
    bench::TrackedScreen<action::goodies::Goodies> shown;
    action::goodies::Goodies& game = shown.game;
    blobTracker& tracker = shown.tracker;
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    if (sets == 1) {
      bench::ScreenApp<action::goodies::Goodies> app(game);
      std::printf("menu at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, frames), frames);
      // Yardsticks: the least a screen on the shared game screen draws, a
      // 1920 x 1080 frame buffer cleared and drawn onto the window, with 8
      // and with 16 bits a channel (this game's, with depth).
      for (const bool deep : {false, true}) {
        ofFbo bare;
        ofFbo::Settings s;
        s.width = 1920;
        s.height = 1080;
        s.internalformat = deep ? GL_RGBA16 : GL_RGBA;
        s.useDepth = s.useStencil = deep;
        bare.allocate(s);
        const Stats b = stats(bench::emptyFrameTimes(bare, std::min(frames, 100)));
        std::printf("yardstick, an empty frame buffer (%s) cleared and drawn: median %.2f ms, 90th %.2f ms\n",
                    deep ? "RGBA16 with depth and stencil" : "RGBA", b.median, b.p90);
      }
    }
    const ofVec2f at = bench::centreOf(game.gameScene()->getObject("menu", "play"));
    tracker.touchDown(1000, at.x, at.y);
    tracker.touchUp(1000, at.x, at.y);
    if (!runUntil(game, [&] { return game.match().state() == action::goodies::GoodiesState::Play; })) {
      std::printf("no match with %d sets\n", sets);
      return 1;
    }
    bench::FrameSamples samples;
    for (int f = 0; f < frames; ++f) bench::timeFrame(game, samples);
    const Stats frame = stats(samples.frames), update = stats(samples.updates);
    std::printf(
        "play frame, %zu pills, four gluttons and the timer: median %.2f ms, 90th %.2f ms, worst %.2f ms over %d "
        "frames (%.0f fps at the median; the target is 90)\n",
        game.match().pills()->pills().size(), frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
    std::printf("  of which update: median %.2f ms, 90th %.2f ms, worst %.2f ms\n", update.median, update.p90,
                update.worst);
  }
  return 0;
}
