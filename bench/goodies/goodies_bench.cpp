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
#include "games/action/goodies/Goodies.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/GoodiesContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

using bench::Stats;
using bench::stats;

using GoodiesApp = bench::ScreenApp<action::Goodies>;

bool runUntil(action::Goodies& game, const std::function<bool()>& done, int limit = 40000) {
  for (int i = 0; i < limit && !done(); ++i) {
    game.update();
    if (game.needsDraw()) game.draw();
    usleep(500);
  }
  return done();
}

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
  int frames = 300;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("goodies frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-goodies-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeGoodiesContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  for (const int sets : {1, 10}) {
    setMultiplier(sets);
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::Goodies game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    if (sets == 1) {
      GoodiesApp app(game);
      ofAppGlutWindow window;
      window.startApp(&app);
      window.runFrame();
      const uint64_t before = window.getFramesDrawn();
      for (int f = 0; f < frames; ++f) window.runFrame();
      std::printf("menu at rest: %llu of %d loop frames drawn\n",
                  static_cast<unsigned long long>(window.getFramesDrawn() - before), frames);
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
        std::printf("yardstick, an empty frame buffer (%s) cleared and drawn: median %.2f ms, 90th %.2f ms\n",
                    deep ? "RGBA16 with depth and stencil" : "RGBA", b.median, b.p90);
      }
    }
    ofxInteractiveObject* play = game.gameScene()->getObject("menu", "play");
    const ofVec2f at = ofVec2f(play->getPosition().x, play->getPosition().y) + play->getSize() * 0.5f;
    tracker.touchDown(1000, at.x, at.y);
    tracker.touchUp(1000, at.x, at.y);
    if (!runUntil(game, [&] { return game.state() == action::GoodiesState::Play; })) {
      std::printf("no match with %d sets\n", sets);
      return 1;
    }
    std::vector<double> times, updates;
    for (int f = 0; f < frames; ++f) {
      const Clock::time_point start = Clock::now();
      game.update();
      updates.push_back(millisSince(start));
      game.draw();
      glFinish();  // waits for the frame's drawing to finish
      times.push_back(millisSince(start));
    }
    const Stats frame = stats(times), update = stats(updates);
    std::printf(
        "play frame, %zu pills, four gluttons and the timer: median %.2f ms, 90th %.2f ms, worst %.2f ms over %d "
        "frames (%.0f fps at the median; the target is 90)\n",
        game.pills()->pills().size(), frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
    std::printf("  of which update: median %.2f ms, 90th %.2f ms, worst %.2f ms\n", update.median, update.p90,
                update.worst);
  }
  fs::remove_all(root);
  return 0;
}
