// Picture puzzles benchmark.
//
//   puzzles_bench [--frames N]
//
// 1. Bringing a 4000 x 3000 picture in: its decode and bicubic scaling into
//    the crop window (as the add-image screen loads it), and the save of the
//    1068 crop with its 350 thumbnail into the store.
// With an X display (software GL is fine), the puzzles' screen on its
// sample content and sample store:
// 2. update + draw of the main menu (the carousel of six pictures) into the
//    1920 x 1080 frame buffer and onto the window, per frame, with the row
//    flicked so that it scrolls every frame;
// 3. the same for a 6x6 game (36 pieces, hint shown) with one piece dragged
//    every frame;
// 4. how many of N loop frames are drawn while nothing moves (expected:
//    none). A frame has 11.1 ms at 90 frames per second.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/FrameTimes.h"
#include "games/pictures/puzzles/CarouselManager.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "games/pictures/puzzles/Puzzles.h"
#include "ofAppGlutWindow.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/WorkFolderSeed.h"
#include "tools/pictures/PuzzlesContent.h"

namespace fs = std::filesystem;
using bench::Clock;
using bench::millisSince;
using bench::stats;
using pictures::Puzzles;

namespace {

template <class Done>
bool frameUntil(Puzzles& screen, Done done, int limit = 20000) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    screen.update();
    if (screen.needsDraw()) screen.draw();
    usleep(1000);
  }
  return done();
}

ofVec2f middleOf(Puzzles& screen, const std::string& layer, const std::string& name) {
  ofxInteractiveObject* o = screen.gameScene()->getObject(layer, name);
  return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() / 2;
}

void tap(Puzzles& screen, ofVec2f p) {
  screen.mousePressed(int(p.x), int(p.y), 0);
  screen.mouseReleased(int(p.x), int(p.y), 0);
}

template <class Step>
void measure(Puzzles& screen, int frames, const char* what, Step step) {
  std::vector<double> times, updates;
  for (int f = 0; f < frames; ++f) {
    step(f);
    const Clock::time_point start = Clock::now();
    screen.update();
    updates.push_back(millisSince(start));
    screen.draw();
    glFinish();
    times.push_back(millisSince(start));
  }
  const bench::Stats frame = stats(times), update = stats(updates);
  std::printf("%s: median %.2f ms, 90th %.2f ms, worst %.2f ms over %d frames (%.0f fps at the median)\n", what,
              frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
  std::printf("  of which update: median %.3f ms, 90th %.3f ms\n", update.median, update.p90);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  char pattern[] = "/tmp/tesmira-puzzles-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writePuzzlesContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");
  setenv("TESMIRA_PROGRAMDATA", (root / "programdata").c_str(), 1);
  const std::string work = (root / "programdata/Quarn Games/Tesmira/").string();
  seedWorkFolder((root / "data").string(), work, {{"Puzzles/sample_store", "Puzzles", true}});

  // 1. A big picture in and out of the store.
  {
    ofPixels big;
    big.allocate(4000, 3000, 3);
    for (int y = 0; y < 3000; ++y)
      for (int x = 0; x < 4000; ++x) big.setColor(x, y, ofColor(x % 256, y % 256, (x + y) % 256));
    const std::string path = (root / "big.png").string();
    ofSaveImage(big, path);
    std::vector<double> loads, saves;
    for (int i = 0; i < 5; ++i) {
      Clock::time_point start = Clock::now();
      ofImage image;
      image.setUseTexture(false);
      image.load(path);
      const pictures::store::PreviewLayout layout = pictures::store::layoutPreview(
          static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight()));
      ofPixels scaled = image.getPixelsRef();
      scaled.resize(layout.width, layout.height, OF_INTERPOLATE_BICUBIC);
      loads.push_back(millisSince(start));
      start = Clock::now();
      std::string error;
      pictures::store::save(scaled, pictures::store::cropOrigin(layout, layout.position), work, L"big.png", &error);
      saves.push_back(millisSince(start));
    }
    std::printf("4000x3000 picture: load and scale median %.1f ms; save of crop and thumbnail median %.1f ms\n",
                stats(loads).median, stats(saves).median);
  }

  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("puzzles frame: needs an X display (skipped)\n");
    fs::remove_all(root);
    return 0;
  }
  {
    blobTracker tracker;
    tracker.setScreenSize(1920, 1080);
    Puzzles screen;
    screen.windowResized(1920, 1080);
    screen.setTracker(&tracker);
    if (!frameUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
    pictures::CarouselManager& carousel = pictures::CarouselManager::getInstance();
    std::printf("%d pictures in the carousel\n", carousel.tileCount());
    measure(screen, frames, "menu frame, the carousel scrolling", [&](int f) {
      // A flick every 60 frames keeps the row moving.
      if (f % 60 == 0) {
        const int dir = (f / 60) % 2 ? 1 : -1;
        screen.mousePressed(900, 250, 0);
        screen.mouseDragged(900 + dir * 40, 250, 0);
        screen.mouseReleased(900 + dir * 40, 250, 0);
      }
    });
    if (!frameUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
    tap(screen, middleOf(screen, "main_menu", "level_selector_hard"));
    tap(screen, middleOf(screen, "main_menu", "play"));
    if (!frameUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    tap(screen, middleOf(screen, "game", "button_hint"));
    if (!frameUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    const pictures::PuzzleBoard& board = screen.game().board();
    const ofVec2f piece = board.pieces()[static_cast<size_t>(board.zOrder().back())].centre();
    std::printf("6x6 game: %zu pieces\n", board.pieces().size());
    screen.mousePressed(int(piece.x), int(piece.y), 0);
    measure(screen, frames, "6x6 game frame, hint shown, one piece dragged every frame", [&](int f) {
      screen.mouseDragged(int(piece.x) + (f % 80) - 40, int(piece.y), 0);
    });
    screen.mouseReleased(int(piece.x), int(piece.y), 0);
    if (!frameUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    bench::ScreenApp<Puzzles> app(screen);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    const uint64_t before = window.getFramesDrawn();
    const int restFrames = 300;
    for (int f = 0; f < restFrames; ++f) window.runFrame();
    std::printf("at rest: %llu of %d loop frames drawn\n",
                static_cast<unsigned long long>(window.getFramesDrawn() - before), restFrames);
  }
  fs::remove_all(root);
  return 0;
}
