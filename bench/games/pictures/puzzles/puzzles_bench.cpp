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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/BenchArguments.h"
#include "bench/support/FrameSamples.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/ObjectCentre.h"
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "games/pictures/puzzles/CarouselManager.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "games/pictures/puzzles/Puzzles.h"
#include "ofImage.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/content/WorkFolderSeed.h"
#include "tools/pictures/PuzzlesContent.h"

using bench::Clock;
using bench::millisSince;
using bench::runUntil;
using bench::stats;
using pictures::puzzles::Puzzles;

namespace {

ofVec2f middleOf(Puzzles& screen, const std::string& layer, const std::string& name) {
  return bench::centreOf(screen.gameScene()->getObject(layer, name));
}

void tap(Puzzles& screen, ofVec2f p) {
  screen.mousePressed(int(p.x), int(p.y), 0);
  screen.mouseReleased(int(p.x), int(p.y), 0);
}

template <class Step>
void measure(Puzzles& screen, int frames, const char* what, Step step) {
  bench::FrameSamples samples;
  for (int f = 0; f < frames; ++f) {
    step(f);
    bench::timeFrame(screen, samples);
  }
  bench::reportFrames(what, samples, 3, false);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 300).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  bench::BenchContent content(writePuzzlesContent);
  if (!content.ready()) return 1;
  const std::filesystem::path& root = content.root();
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
      const pictures::puzzles::store::PreviewLayout layout = pictures::puzzles::store::layoutPreview(
          static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight()));
      ofPixels scaled = image.getPixelsRef();
      scaled.resize(layout.width, layout.height, OF_INTERPOLATE_BICUBIC);
      loads.push_back(millisSince(start));
      start = Clock::now();
      std::string error;
      pictures::puzzles::store::save(scaled, pictures::puzzles::store::cropOrigin(layout, layout.position), work,
                                     L"big.png", &error);
      saves.push_back(millisSince(start));
    }
    std::printf("4000x3000 picture: load and scale median %.1f ms; save of crop and thumbnail median %.1f ms\n",
                stats(loads).median, stats(saves).median);
  }

  if (!bench::offscreenContext("puzzles frame")) return 0;
  {
    bench::TrackedScreen<Puzzles> shown;
    Puzzles& screen = shown.game;
    if (!runUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
    pictures::puzzles::CarouselManager& carousel = pictures::puzzles::CarouselManager::getInstance();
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
    if (!runUntil(screen, [&] { return screen.reportedRest() == "menu"; })) return 1;
    tap(screen, middleOf(screen, "main_menu", "level_selector_hard"));
    tap(screen, middleOf(screen, "main_menu", "play"));
    if (!runUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    tap(screen, middleOf(screen, "game", "button_hint"));
    if (!runUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    const pictures::puzzles::PuzzleBoard& board = screen.game().board();
    const ofVec2f piece = board.pieces()[static_cast<size_t>(board.zOrder().back())].centre();
    std::printf("6x6 game: %zu pieces\n", board.pieces().size());
    screen.mousePressed(int(piece.x), int(piece.y), 0);
    measure(screen, frames, "6x6 game frame, hint shown, one piece dragged every frame", [&](int f) {
      screen.mouseDragged(int(piece.x) + (f % 80) - 40, int(piece.y), 0);
    });
    screen.mouseReleased(int(piece.x), int(piece.y), 0);
    if (!runUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
    bench::ScreenApp<Puzzles> app(screen);
    const int restFrames = 300;
    std::printf("at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, restFrames), restFrames);
  }
  return 0;
}
