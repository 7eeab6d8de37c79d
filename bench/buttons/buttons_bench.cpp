// Buttons game benchmark.
//
//   buttons_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu and then the free table at rest under the window loop:
//    how many of N loop frames are drawn (the screen draws only what
//    changes, so none).
// 2. A yardstick (an empty frame buffer cleared and drawn onto the window).
// 3. The free table (four plates, rugs and 60 tokens) while a finger drags a
//    plate with its 15 tokens round in a circle: update + draw of the screen
//    into its 1920 x 1080 frame buffer and onto the window, timed per frame
//    (waiting for GL to finish each frame), and update alone. The game runs
//    at 90 frames per second, so a frame has 11.1 ms.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/shapes/buttons/Buttons.h"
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
#include "tools/shapes/ButtonsContent.h"
#include "tools/content/ContentBuild.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
  double median = 0, p90 = 0, worst = 0;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Stats s;
  if (v.empty()) return s;
  s.median = v[v.size() / 2];
  s.p90 = v[v.size() * 9 / 10];
  s.worst = v.back();
  return s;
}

// The loop's app: the buttons screen and nothing else.
class TableApp : public ofBaseApp {
 public:
  explicit TableApp(shapes::Buttons& game) : game_(game) {}
  void update() override { game_.update(); }
  void draw() override { game_.draw(); }
  bool needsDraw() override { return game_.needsDraw(); }

 private:
  shapes::Buttons& game_;
};

bool runUntil(shapes::Buttons& game, const std::function<bool()>& done, int limit = 20000) {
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
    std::printf("buttons frame: needs an X display (skipped)\n");
    return 0;
  }
  char pattern[] = "/tmp/tesmira-buttons-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeButtonsContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    shapes::Buttons game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.reportedRest() == "menu"; })) {
      std::printf("the menu never came to rest\n");
      return 1;
    }
    TableApp app(game);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    const auto framesDrawnAtRest = [&] {
      window.runFrame();
      const uint64_t before = window.getFramesDrawn();
      for (int f = 0; f < frames; ++f) window.runFrame();
      return static_cast<unsigned long long>(window.getFramesDrawn() - before);
    };
    std::printf("menu at rest: %llu of %d loop frames drawn\n", framesDrawnAtRest(), frames);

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

    const auto drawnAnyway = [&](const char* what) {
      std::vector<double> t;
      for (int f = 0; f < std::min(frames, 100); ++f) {
        const Clock::time_point start = Clock::now();
        game.update();
        game.draw();
        glFinish();
        t.push_back(millisSince(start));
      }
      const Stats s = stats(t);
      std::printf("%s drawn anyway (update + draw): median %.2f ms, 90th %.2f ms\n", what, s.median, s.p90);
    };
    drawnAnyway("menu frame");

    // The game-type knob to "free", then play.
    ofxInteractive& scene = *game.gameScene();
    const ofVec2f knob = centre(scene.getObject("menu", "game_type"));
    const ofVec2f free = shapes::ButtonsMenu::gameTypeStops()[3] + (knob - shapes::ButtonsMenu::gameTypeStops()[0]);
    tracker.touchDown(1000, knob.x, knob.y);
    for (float y = knob.y; y <= free.y; y += 10) {
      tracker.touchMoved(1000, knob.x, y);
      game.update();
      game.draw();
    }
    tracker.touchUp(1000, knob.x, free.y);
    runUntil(game, [&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centre(scene.getObject("menu", "play"));
    tracker.touchDown(1001, play.x, play.y);
    tracker.touchUp(1001, play.x, play.y);
    if (!runUntil(game, [&] { return game.reportedRest() == "play"; }) || game.game().tokens().size() != 60) {
      std::printf("no free table\n");
      return 1;
    }
    std::printf("free table at rest: %llu of %d loop frames drawn\n", framesDrawnAtRest(), frames);
    drawnAnyway("free table frame");

    // A finger on the first plate's rim, clear of its tokens, drags it round.
    const shapes::ButtonsPlate& plate = *game.game().plates()[0];
    const ofVec2f rim(plate.position.x + 145, plate.position.y);
    tracker.touchDown(1002, rim.x, rim.y);
    game.update();
    std::vector<double> times, updates;
    for (int f = 0; f < frames; ++f) {
      const float a = static_cast<float>(f) * 0.05f;
      tracker.touchMoved(1002, rim.x + 80 * std::sin(a), rim.y + 80 * (1 - std::cos(a)));
      const Clock::time_point start = Clock::now();
      game.update();
      updates.push_back(millisSince(start));
      game.draw();
      glFinish();
      times.push_back(millisSince(start));
    }
    tracker.touchUp(1002, rim.x, rim.y);
    const Stats frame = stats(times);
    const Stats update = stats(updates);
    std::printf(
        "free table frame, 4 plates and rugs, 60 tokens, a plate with 15 dragged: median %.2f ms, 90th %.2f ms, "
        "worst %.2f ms over %d frames (%.0f fps at the median; the target is 90)\n",
        frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
    std::printf("  of which update: median %.3f ms, 90th %.3f ms\n", update.median, update.p90);
  }
  fs::remove_all(root);
  return 0;
}
