// How much of a frame the two players' panels of a board screen take.
//
// The panels' sample content (layer "small_board" and fonts) is generated
// into a temporary folder; two panels (one turned for the far side, both with
// a name, a status message and a full small board, the first with a running
// clock) draw into a 1920x1080 frame buffer. Timed: both panels' draw, then
// glFinish, and the clear alone for comparison. Prints the mean and the best
// milliseconds per frame.
//
// Usage: board_hud_bench [FRAMES]   (default 300)
// Needs an X display with GLX (under Xvfb the renderer is Mesa's llvmpipe,
// so the figures measure the CPU).

#include "boardgames/hud/BoardHud.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "tools/boardgames/BoardHudContent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

using boardgames::BoardHud;

namespace {

double millisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "board_hud_bench: no GL context: %s\n", why.c_str());
    return 1;
  }
  ofSetLogLevel(OF_LOG_WARNING);
  std::string folder = (std::filesystem::temp_directory_path() / "tesmira-hud-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  {
    ContentBuild build(folder);
    boardcontent::writeBoardHudContent(build, false);
    build.finish();
  }
  ofSetDataPathRoot(folder + "/");
  {
    ofxInteractive scene;
    scene.load("Chess/game.xml");
    for (int i = 0; i < 20000 && !scene.isLoaded(); ++i) {
      scene.update();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ofxInteractiveLayer* layer = scene.getLayer("small_board");
    if (!scene.isLoaded() || !layer) {
      std::fprintf(stderr, "board_hud_bench: the panels' content did not load\n");
      return 1;
    }
    ofManualClock clock(1000);
    clock.fixFrameRate(90);
    const ofRectangle smallBoard(boardcontent::kSmallBoardX, boardcontent::kSmallBoardY, boardcontent::kSmallBoardSize,
                                 boardcontent::kSmallBoardSize);
    BoardHud first, second;
    first.setup(layer, layer->getObject("board1"), smallBoard, false, 420, false);
    second.setup(layer, layer->getObject("board2"), smallBoard, false, 420, true);
    second.setFlipped(true);
    const std::string text = "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR";
    for (BoardHud* hud : {&first, &second}) {
      hud->setBoardText(text);
      hud->setStatus(BoardHud::Check);
    }
    first.setName(L"Александра Константиновна");
    second.setName(L"Борис");
    first.setClock(300);
    first.toggleClock();

    ofFbo fbo;
    fbo.allocate(1920, 1080, GL_RGBA);
    auto drawFrame = [&](bool panels) {
      fbo.begin();
      ofClear(0, 0, 0, 0);
      if (panels) {
        first.update();
        second.update();
        first.draw();
        second.draw();
      }
      fbo.end();
      glFinish();
    };
    for (int i = 0; i < 10; ++i) drawFrame(true);  // warm-up: glyphs, textures
    double total = 0, best = 1e9, clearTotal = 0;
    for (int i = 0; i < frames; ++i) {
      clock.stepFrame(90);
      auto start = std::chrono::steady_clock::now();
      drawFrame(true);
      const double ms = millisSince(start);
      total += ms;
      best = std::min(best, ms);
      start = std::chrono::steady_clock::now();
      drawFrame(false);
      clearTotal += millisSince(start);
    }
    std::printf("two board panels, 1920x1080 frame buffer, renderer %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  frame (clear + both panels + glFinish): mean %.3f ms, best %.3f ms over %d frames\n", total / frames,
                best, frames);
    std::printf("  of which the clear alone: mean %.3f ms\n", clearTotal / frames);
  }
  ofSetDataPathRoot("data/");
  std::filesystem::remove_all(folder);
  return 0;
}
