// Seasons game benchmark.
//
//   seasons_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The menu at rest under the window loop: how many of N loop frames are
//    drawn (the menu draws only what changes, so none).
// 2. The menu frame drawn anyway, then each season in play (summer, autumn,
//    winter, spring) with a finger moving over the picture (ripples, fleeing
//    leaves, rubbed snow, the spring trail): updateInteraction + update +
//    draw of the screen into its 1920 x 1080 frame buffer and onto the
//    window, timed per frame (waiting for GL to finish each frame): mean,
//    95th percentile and worst. The game runs at 90 frames per second, so a
//    frame has 11.1 ms.
// 3. One winter tap (the snow's copy read back from the graphics card).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/FrameTimes.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/SeasonsContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

struct Stats {
  double mean = 0, p95 = 0, worst = 0;
};

Stats stats(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
  s.p95 = v[v.size() * 95 / 100];
  s.worst = v.back();
  return s;
}

class SeasonsApp : public ofBaseApp {
 public:
  explicit SeasonsApp(action::SeasonsGame& game) : game_(game) {}
  void update() override {
    game_.updateInteraction();
    game_.update();
  }
  void draw() override { game_.draw(); }
  bool needsDraw() override { return game_.needsDraw(); }

 private:
  action::SeasonsGame& game_;
};

void step(action::SeasonsGame& game) {
  game.updateInteraction();
  game.update();
  if (game.needsDraw()) game.draw();
}

bool runUntil(action::SeasonsGame& game, const std::function<bool()>& done, int limit = 40000) {
  for (int i = 0; i < limit && !done(); ++i) {
    step(game);
    usleep(500);
  }
  return done();
}

ofVec2f centre(ofxInteractiveObject* o) {
  return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("seasons frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-seasons-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeSeasonsContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::SeasonsGame game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the season menu never came to rest\n");
      return 1;
    }

    // 1. The menu at rest under the loop.
    SeasonsApp app(game);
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
      std::printf("yardstick, an empty frame buffer cleared and drawn: mean %.2f ms, 95th %.2f ms\n", b.mean, b.p95);
    }

    // 2. Frames drawn anyway: the menu, then each season in play.
    const auto measure = [&](const char* what, bool finger) {
      std::vector<double> times, updates;
      if (finger) tracker.touchDown(2000, 300, 300);
      for (int f = 0; f < frames; ++f) {
        if (finger) {
          const float t = static_cast<float>(f) / static_cast<float>(frames);
          tracker.touchMoved(2000, 300 + 1300 * t, 300 + 400 * std::sin(t * 12.0f));
        }
        const Clock::time_point start = Clock::now();
        game.updateInteraction();
        game.update();
        updates.push_back(millisSince(start));
        game.draw();
        glFinish();
        times.push_back(millisSince(start));
      }
      if (finger) tracker.touchUp(2000, 1600, 300);
      const Stats frame = stats(times), update = stats(updates);
      std::printf("%s: update + draw mean %.2f ms, 95th %.2f ms, worst %.2f ms over %d frames (update alone: mean %.2f ms, 95th %.2f ms)\n",
                  what, frame.mean, frame.p95, frame.worst, frames, update.mean, update.p95);
    };
    measure("menu frame drawn anyway", false);

    const struct {
      action::SeasonsMenu::Button button;
      const char* rest;
    } seasons[] = {{action::SeasonsMenu::Summer, "summer"},
                   {action::SeasonsMenu::Autumn, "autumn"},
                   {action::SeasonsMenu::Winter, "winter"},
                   {action::SeasonsMenu::Spring, "spring"}};
    for (const auto& s : seasons) {
      const ofVec2f b = centre(game.menu().button(s.button));
      tracker.touchDown(1000, b.x, b.y);
      tracker.touchUp(1000, b.x, b.y);
      if (!runUntil(game, [&] { return game.reportedRest() == s.rest; })) {
        std::printf("%s never came to rest\n", s.rest);
        return 1;
      }
      measure((std::string(s.rest) + " in play, a finger moving").c_str(), true);
      if (s.button == action::SeasonsMenu::Winter) {
        const ofVec3f c = game.lyingItems().empty() ? ofVec3f(260, 400, 0) : game.lyingItems().front()->centre();
        const Clock::time_point start = Clock::now();
        game.pressAt(c.x, c.y, 5);
        glFinish();
        std::printf("one winter tap (the snow read back): %.2f ms\n", millisSince(start));
      }
      game.handlesExit();
      if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
        std::printf("the menu did not come back after %s\n", s.rest);
        return 1;
      }
    }
  }
  fs::remove_all(root);
  return 0;
}
