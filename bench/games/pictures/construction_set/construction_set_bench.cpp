// Construction set benchmark.
//
//   construction_set_bench [--frames N]
//
// With an X display (software GL is fine): the construction set's screen on
// its sample content, in the game with the ring open and 60 shapes placed
// over the screen, two of them held by fingers (selected, with their frames
// and handles).
// 1. update + draw of the whole screen into its 1920 x 1080 frame buffer and
//    onto the window, per frame, waiting for GL to finish each frame: with
//    the held shapes still, and with one of them dragged every frame;
// 2. the fingers lifted and the selection run out: how many of N loop frames
//    are drawn while nothing moves (expected: none).
// The game runs at 90 frames per second, so a frame has 11.1 ms.

#include <unistd.h>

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
#include "bench/support/SceneGameBench.h"
#include "bench/support/TrackedScreen.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/pictures/ConstructionSetContent.h"

using pictures::construction_set::ConstructionSet;

namespace {

using bench::runUntil;
using bench::Stats;
using bench::stats;

// The middle of an object on screen, its layer's turn included.
ofVec2f middleOf(ConstructionSet& screen, const std::string& layerName, const std::string& name) {
  ofxInteractiveObject* o = screen.gameScene()->getObject(layerName, name);
  ofxInteractiveLayer* layer = screen.gameScene()->getLayer(layerName);
  const ofVec3f p = o->getPosition() + o->getPivot(), pivot = layer->getPivot();
  return ofVec2f(p.x, p.y).getRotated(layer->getRotation().z, ofVec2f(pivot.x, pivot.y));
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 600).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("construction set frame")) return 0;
  bench::BenchContent content(writeConstructionSetContent);
  if (!content.ready()) return 1;

  bench::TrackedScreen<ConstructionSet> shown;
  ConstructionSet& screen = shown.game;
  blobTracker& tracker = shown.tracker;
  const pictures::construction_set::ConstructionSetCore& game = screen.game();
  if (!runUntil(screen, [&] { return screen.reportedRest() == "start menu"; })) return 1;
  // For comparison: the start menu drawn every frame (the frame buffer, the
  // scene's full-screen pictures and the blit onto the window).
  {
    bench::FrameSamples samples;
    for (int f = 0; f < std::min(frames, 100); ++f) bench::timeFrame(screen, samples);
    const Stats menu = stats(samples.frames);
    std::printf("start menu frame (update + draw): median %.2f ms, 90th %.2f ms\n", menu.median, menu.p90);
  }
  const ofVec2f play = middleOf(screen, "menu", "play");
  screen.mousePressed(int(play.x), int(play.y), 0);
  screen.mouseReleased(int(play.x), int(play.y), 0);
  if (!runUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
  const ofVec2f toggle = middleOf(screen, "barrel", "select_shape_top");
  screen.mousePressed(int(toggle.x), int(toggle.y), 0);
  screen.mouseReleased(int(toggle.x), int(toggle.y), 0);
  if (!runUntil(screen, [&] { return game.ringShown() && screen.reportedRest() == "game"; })) return 1;

  // 60 shapes out of the six ring shapes, on a grid beside the ring.
  const char* kinds[] = {"circle", "square", "tile", "ball", "block", "brick"};
  int made = 0;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 10; ++col, ++made) {
      const ofVec2f from = middleOf(screen, "shape_ring", kinds[made % 6]);
      const float x = col < 5 ? 80 + col * 100 : 1340 + (col - 5) * 100;
      const float y = 100 + row * 170;
      // The game applies a finger's motion once per update.
      screen.mousePressed(int(from.x), int(from.y), 0);
      screen.mouseDragged(int(from.x) + 1, int(from.y) + 1, 0);
      screen.update();
      screen.mouseDragged(int(x), int(y), 0);
      screen.update();
      screen.mouseReleased(int(x), int(y), 0);
      screen.update();
    }
  }
  // Two fingers hold two shapes (selected), then the selection of the rest
  // runs out.
  const ofVec3f held1 = game.shapes().front()->position(), held2 = game.shapes().back()->position();
  tracker.touchDown(501, held1.x, held1.y);
  tracker.touchDown(502, held2.x, held2.y);
  usleep(2100 * 1000);
  screen.update();
  int selected = 0;
  for (const auto& s : game.shapes()) selected += s->selected() ? 1 : 0;
  std::printf("%zu shapes placed, %d selected, ring %s\n", game.shapes().size(), selected,
              game.ringShown() ? "open" : "closed");

  for (int dragged = 0; dragged < 2; ++dragged) {
    bench::FrameSamples samples;
    for (int f = 0; f < frames; ++f) {
      if (dragged) tracker.touchMoved(501, held1.x + static_cast<float>(f % 40), held1.y);
      bench::timeFrame(screen, samples);
    }
    const std::string what =
        std::string("game frame, ring open, 60 shapes, 2 selected") + (dragged ? ", one dragged every frame" : ", still");
    bench::reportFrames(what.c_str(), samples, 3);
  }

  // At rest: the fingers lift, the selection runs out, the loop runs.
  tracker.touchUp(501, held1.x + 39, held1.y);
  tracker.touchUp(502, held2.x, held2.y);
  if (!runUntil(screen, [&] { return screen.reportedRest() == "game"; })) return 1;
  bench::ScreenApp<ConstructionSet> app(screen);
  const int restFrames = 300;
  std::printf("at rest: %llu of %d loop frames drawn\n", bench::loopFramesDrawn(app, restFrames), restFrames);
  return 0;
}
