// Balloon race screen benchmark.
//
//   balloons_bench [--frames N] [--shots FOLDER]
//
// With an X display (a GL context of its own):
// 1. The menu under the window loop: how many of N loop frames are drawn
//    (the logo and the buttons drift, so every one).
// 2. A four-player race with every pump pumping: update + draw of the
//    screen into its 1920 x 1080 frame buffer and onto the window, timed per
//    frame (waiting for GL to finish each frame). The game runs at 90 frames
//    per second, so a frame has 11.1 ms.
// With --shots the frame buffer of the menu and of the race is saved as PNG
// files into FOLDER.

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
#include "games/action/balloons/FunnyBalloonsGame.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/BalloonsContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

using bench::Stats;
using bench::stats;

class BalloonsApp : public ofBaseApp {
 public:
  explicit BalloonsApp(action::FunnyBalloonsGame& game) : game_(game) {}
  void update() override {
    game_.updateInteraction();
    game_.update();
  }
  void draw() override { game_.draw(); }
  bool needsDraw() override { return game_.needsDraw(); }

 private:
  action::FunnyBalloonsGame& game_;
};

bool runUntil(action::FunnyBalloonsGame& game, const std::function<bool()>& done, int limit = 40000) {
  for (int i = 0; i < limit && !done(); ++i) {
    game.updateInteraction();
    game.update();
    if (game.needsDraw()) game.draw();
    usleep(1000);
  }
  return done();
}

ofVec2f centre(ofxInteractiveObject* o) {
  return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
}

void shot(action::FunnyBalloonsGame& game, const std::string& folder, const std::string& name) {
  if (folder.empty() || game.frameBuffer() == nullptr) return;
  ofPixels pixels;
  game.frameBuffer()->readToPixels(pixels);
  const std::string path = folder + "/" + name + ".png";
  if (ofSaveImage(pixels, path)) std::printf("saved %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  std::string shots;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--shots") == 0) shots = fs::absolute(argv[i + 1]).string();
  }
  ofSetLogLevel(OF_LOG_WARNING);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("balloons frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-balloons-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeBalloonsContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::FunnyBalloonsGame game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    game.draw();
    shot(game, shots, "balloons-menu");

    BalloonsApp app(game);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    const uint64_t before = window.getFramesDrawn();
    for (int f = 0; f < frames; ++f) window.runFrame();
    std::printf("menu (drifting): %llu of %d loop frames drawn\n",
                static_cast<unsigned long long>(window.getFramesDrawn() - before), frames);

    // Four players: the pip to its last stop, then play.
    ofxInteractiveObject* pip = game.gameScene()->getObject("menu", "pip");
    const ofVec2f from = centre(pip);
    tracker.touchDown(900, from.x, from.y);
    for (int i = 1; i <= 30; ++i) {
      tracker.touchMoved(900, from.x, from.y + 7.0f * i);
      game.updateInteraction();
      game.update();
    }
    tracker.touchUp(900, from.x, from.y + 210);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centre(game.gameScene()->getObject("menu", "play"));
    tracker.touchDown(901, play.x, play.y);
    tracker.touchUp(901, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "race"; }) || game.race().pumps().size() != 4) {
      std::printf("no four-player race (%zu pumps)\n", game.race().pumps().size());
      return 1;
    }
    std::vector<double> times;
    int id = 1000;
    for (int f = 0; f < frames; ++f) {
      if (f % 10 == 0) {
        for (auto& pump : game.race().pumps()) {
          const ofVec2f at = centre(pump.layer()->getObject("pump1"));
          tracker.touchDown(++id, at.x, at.y);
          tracker.touchUp(id, at.x, at.y);
        }
      }
      const Clock::time_point start = Clock::now();
      game.updateInteraction();
      game.update();
      game.draw();
      glFinish();
      times.push_back(millisSince(start));
    }
    shot(game, shots, "balloons-race");
    const Stats s = stats(times);
    std::printf(
        "four-player race frame, every pump pumping: median %.2f ms, 90th %.2f ms, worst %.2f ms over %d frames "
        "(%.0f fps at the median; the target is 90)\n",
        s.median, s.p90, s.worst, frames, 1000.0 / std::max(0.001, s.median));
  }
  fs::remove_all(root);
  return 0;
}
