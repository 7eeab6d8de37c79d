// Microbes screen benchmark.
//
//   microbes_bench [--frames N] [--shots FOLDER]
//
// With an X display (a GL context of its own):
// 1. The menu under the window loop: how many of N loop frames are drawn
//    (the menu and the background balls drift, so every one).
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
#include <functional>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/FrameTimes.h"
#include "games/action/microbes/MicrobesGame.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/MicrobesContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double microsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

using bench::Stats;
using bench::stats;

using MicrobesApp = bench::ScreenApp<action::MicrobesGame>;

bool runUntil(action::MicrobesGame& game, const std::function<bool()>& done, int limit = 40000) {
  for (int i = 0; i < limit && !done(); ++i) {
    game.update();
    if (game.needsDraw()) game.draw();
    usleep(1000);
  }
  return done();
}

void shot(action::MicrobesGame& game, const std::string& folder, const std::string& name) {
  if (folder.empty() || game.frameBuffer() == nullptr) return;
  ofPixels pixels;
  game.frameBuffer()->readToPixels(pixels);
  const std::string path = folder + "/" + name + ".png";
  if (ofSaveImage(pixels, path)) std::printf("saved %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  std::string shots;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--shots") == 0) shots = fs::absolute(argv[i + 1]).string();
  }
  ofSetLogLevel(OF_LOG_WARNING);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("microbes frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-microbes-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeMicrobesContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");
  ofSeedRandom(3);

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::MicrobesGame game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    game.draw();
    shot(game, shots, "microbes-menu");

    // 1. The menu under the loop.
    MicrobesApp app(game);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    const uint64_t before = window.getFramesDrawn();
    for (int f = 0; f < frames; ++f) window.runFrame();
    std::printf("menu (drifting): %llu of %d loop frames drawn\n",
                static_cast<unsigned long long>(window.getFramesDrawn() - before), frames);

    // Yardstick: the least any screen on the shared game screen draws, a
    // 1920 x 1080 frame buffer cleared and drawn onto the window; and the
    // menu frame (background, balls, menu) for comparison.
    {
      ofFbo bare;
      bare.allocate(1920, 1080, GL_RGBA);
      std::vector<double> bareTimes, menuTimes;
      for (int f = 0; f < std::min(frames, 100); ++f) {
        Clock::time_point start = Clock::now();
        bare.begin();
        ofClear(0, 0, 0, 255);
        bare.end();
        bare.draw(0, 0, 1920, 1080);
        glFinish();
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
    ofxInteractiveObject* play = game.gameScene()->getObject("menu", "button_play");
    const ofVec3f p = play->getPosition();
    const ofVec2f size = play->getSize();
    game.handlePress(static_cast<int>(p.x + size.x / 2), static_cast<int>(p.y + size.y / 2), true, true);
    if (!runUntil(game, [&] { return game.reportedRest() == "game"; })) {
      std::printf("no game\n");
      return 1;
    }
    for (int i = 0; i < 2000 && game.swarm().microbes().size() < 50; ++i) {
      game.handlePress(static_cast<int>(ofRandom(40, 1880)), static_cast<int>(ofRandom(40, 1040)), true, false);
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
    shot(game, shots, "microbes-game");
    const Stats u = stats(updates), d = stats(frameTimes);
    std::printf(
        "game frame with %zu microbes (world step, swarm and balls update, drawing): median %.0f us, 90th %.0f us, "
        "worst %.0f us over %d frames (%.0f fps at the median; the target is 90)\n",
        game.swarm().microbes().size(), d.median, d.p90, d.worst, frames, 1e6 / std::max(1.0, d.median));
    std::printf("  of which update: median %.0f us, 90th %.0f us\n", u.median, u.p90);

    // 3. Burst them all (once old enough) for the win panel.
    for (int i = 0; i < 40; ++i) game.update();
    for (int round = 0; round < 2000 && !game.swarm().microbes().empty(); ++round) {
      for (const auto& m : game.swarm().microbes()) {
        if (!m->alive()) continue;
        const ofVec2f at = m->centre();
        game.handlePress(static_cast<int>(at.x), static_cast<int>(at.y), false, false);
        break;
      }
      game.update();
      usleep(1000);
    }
    if (runUntil(game, [&] { return game.state() == action::MicrobesGameState::Won && game.winPanel().grown(); })) {
      game.draw();
      shot(game, shots, "microbes-won");
    }
  }
  fs::remove_all(root);
  return 0;
}
