// Colouring game benchmark.
//
//   coloring_bench [--frames N]
//
// 1. Reading one picture's index map (1000 lines of 1000 characters), the
//    median of 50 reads.
// 2. With an X display (software GL is fine): the colouring game's screen on
//    its sample content.
//    - The menu, update + draw per frame.
//    - A picture of the hard level being painted: the scene with the picture,
//      the twelve pots drifting with their badges, the region labels, every
//      rising firefly and the swimming ones, the progress bar and the brush;
//      update + draw of the whole screen into its 1920 x 1080 frame buffer
//      and onto the window, waiting for GL to finish each frame, with the
//      pointer moving the brush every frame.
//    - The strip of free mode.
//    - How many of N loop frames the menu draws under the window loop (its
//      options panel's buttons drift for ever, so it draws them all).
// The game runs at 90 frames per second, so a frame has 11.1 ms.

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
#include "bench/support/FrameTimes.h"
#include "games/pictures/coloring/ColoringGame.h"
#include "games/pictures/coloring/IndexMap.h"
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
#include "tools/app_shell/AppShellContent.h"
#include "tools/content/ContentBuild.h"
#include "tools/pictures/ColoringContent.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using pictures::ColoringGame;

namespace {

using bench::millisSince;

using bench::Stats;
using bench::stats;

class ScreenApp : public ofBaseApp {
 public:
  explicit ScreenApp(ColoringGame& screen) : screen_(screen) {}
  void update() override { screen_.update(); }
  void draw() override { screen_.draw(); }
  bool needsDraw() override { return screen_.needsDraw(); }

 private:
  ColoringGame& screen_;
};

template <class Done>
bool frameUntil(ColoringGame& screen, Done done, int limit = 20000) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    screen.update();
    if (screen.needsDraw()) screen.draw();
    usleep(1000);
  }
  return done();
}

void click(ColoringGame& screen, int x, int y) {
  screen.mouseMoved(x, y);
  screen.mousePressed(x, y, 0);
  screen.mouseReleased(x, y, 0);
}

// Update + draw per frame; `each` runs before the update.
template <class Each>
void measure(ColoringGame& screen, int frames, const char* what, Each each) {
  std::vector<double> times, updates;
  for (int f = 0; f < frames; ++f) {
    each(f);
    const Clock::time_point start = Clock::now();
    screen.update();
    updates.push_back(millisSince(start));
    screen.draw();
    glFinish();
    times.push_back(millisSince(start));
  }
  const Stats frame = stats(times), update = stats(updates);
  std::printf(
      "%s: median %.2f ms, 90th %.2f ms, worst %.2f ms over %d frames (%.0f fps at the median; the target is 90)\n",
      what, frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
  std::printf("  of which update: median %.3f ms, 90th %.3f ms\n", update.median, update.p90);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  char pattern[] = "/tmp/tesmira-coloring-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeAppShellContent(build, {});
  writeColoringContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  {
    std::vector<double> times;
    pictures::IndexMap map;
    for (int i = 0; i < 50; ++i) {
      const Clock::time_point start = Clock::now();
      map.load("games_data/Coloring/indexesMaps/butterfly.txt");
      times.push_back(millisSince(start));
    }
    const Stats read = stats(times);
    std::printf("index map read (1000 x 1000): median %.2f ms, 90th %.2f ms\n", read.median, read.p90);
  }

  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("colouring frame: needs an X display (skipped)\n");
    fs::remove_all(root);
    return 0;
  }
  {
    // A yardstick: an empty 1920 x 1080 frame buffer cleared and drawn onto
    // the window, which every frame of the screen costs at least.
    ofFbo empty;
    empty.allocate(1920, 1080, GL_RGBA);
    std::vector<double> times;
    for (int f = 0; f < 100; ++f) {
      const Clock::time_point start = Clock::now();
      empty.begin();
      ofClear(0, 0, 0, 255);
      empty.end();
      empty.draw(0, 0, 1920, 1080);
      glFinish();
      times.push_back(millisSince(start));
    }
    const Stats yardstick = stats(times);
    std::printf("yardstick (empty frame buffer cleared and drawn): median %.2f ms, 90th %.2f ms\n", yardstick.median,
                yardstick.p90);
  }
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  ColoringGame screen;
  screen.windowResized(1920, 1080);
  screen.setTracker(&tracker);
  pictures::ColoringPlay& play = screen.play();
  if (!frameUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
  measure(screen, std::min(frames, 200), "menu frame (update + draw)", [](int) {});

  ScreenApp app(screen);
  ofAppGlutWindow window;
  window.startApp(&app);
  window.runFrame();
  const uint64_t before = window.getFramesDrawn();
  const int loopFrames = 120;
  for (int f = 0; f < loopFrames; ++f) window.runFrame();
  std::printf("menu under the loop: %llu of %d frames drawn (the panel's buttons drift)\n",
              static_cast<unsigned long long>(window.getFramesDrawn() - before), loopFrames);

  click(screen, 1210, 580);  // "Hard"
  if (!frameUntil(screen, [&] { return screen.reportedRest() == "painting"; })) return 1;
  play.setFirefliesActive(true);
  std::size_t labels = 0;
  for (const auto& g : play.paintGroups()) labels += g.labels.size();
  std::printf("painting \"%s\": %zu regions, %zu labels, %zu drifting items, %zu fireflies\n",
              play.currentPicture()->name.c_str(), static_cast<std::size_t>(play.regionCount()), labels,
              play.wobbleItems().size(), play.fireflies().size());
  measure(screen, frames, "painting frame, the brush moved every frame",
          [&](int f) { screen.mouseMoved(700 + f % 300, 300 + f % 200); });

  screen.handlesExit();  // the results
  if (!frameUntil(screen, [&] { return screen.reportedRest() == "results"; })) return 1;
  screen.handlesExit();  // back to the menu
  if (!frameUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
  click(screen, 1660, 580);  // "Free"
  if (!frameUntil(screen, [&] { return screen.reportedRest() == "choosing"; })) return 1;
  measure(screen, std::min(frames, 300), "strip frame, hovering over the pictures",
          [&](int f) { screen.mouseMoved(300 + (f * 37) % 1400, 250); });
  fs::remove_all(root);
  return 0;
}
