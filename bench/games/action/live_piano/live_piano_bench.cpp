// Live piano screen benchmark.
//
//   live_piano_bench [--frames N] [--shots FOLDER]
//
// With an X display (a GL context of its own):
// 1. The intro's zoom: update + draw of the screen into its 1920 x 1080
//    frame buffer, timed per frame (waiting for GL to finish each frame).
// 2. Free play with two fingers on the keys and a pad pressed now and then
//    (keys pressed and lifted, a character singing, the lights going): the
//    same timing. The game runs at 90 frames per second, so a frame has
//    11.1 ms.
// 3. The piano at rest under the window loop: how many of N loop frames are
//    drawn (none should be).
// With --shots the frame buffer during the zoom and during play is saved as
// PNG files into FOLDER.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "bench/support/SceneGameBench.h"
#include "games/action/live_piano/LivePianoGame.h"
#include "ofAppGlutWindow.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/LivePianoContent.h"

namespace fs = std::filesystem;

namespace {

using bench::report;
using bench::runUntil;
using bench::timedFrame;

ofVec2f centre(ofxInteractiveObject* o) { return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f; }

void shot(action::live_piano::LivePianoGame& game, const std::string& folder, const std::string& name) {
  bench::saveFrameBuffer(game.frameBuffer(), folder, name);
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
  if (!bench::offscreenContext("live piano frame")) return 0;
  bench::BenchContent content(&writeLivePianoContent);
  if (!content.ready()) return 1;

  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    action::live_piano::LivePianoGame game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    if (!runUntil(game, [&] { return game.isReady(); })) {
      std::printf("the piano never loaded\n");
      return 1;
    }
    std::vector<double> zoom;
    while (game.core().state() == action::live_piano::PianoState::Zoom) {
      zoom.push_back(timedFrame(game));
      if (zoom.size() == 40) shot(game, shots, "piano-zoom");
    }
    report("intro zoom frame", zoom);
    if (!runUntil(game, [&] { return game.reportedRest() == "play"; })) {
      std::printf("the piano never came to rest\n");
      return 1;
    }

    ofxInteractive& scene = *game.gameScene();
    const char* const notes[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
    const char* const pads[] = {"cow", "pig", "piano"};
    std::vector<double> playing;
    for (int f = 0; f < frames; ++f) {
      const int step = f / 12;
      if (f % 12 == 0) {
        tracker.touchUp(1, 0, 0);
        tracker.touchUp(2, 0, 0);
        const ofVec2f a = centre(scene.getObject("piano_body", notes[step % 7])) + ofVec2f(0, 100);
        const ofVec2f b = step % 5 == 4 ? centre(scene.getObject(pads[step % 3], "pad"))
                                        : centre(scene.getObject("piano_body", notes[(step + 3) % 7])) + ofVec2f(0, 100);
        tracker.touchDown(1, a.x, a.y);
        tracker.touchDown(2, b.x, b.y);
      }
      if (f % 12 == 8) {
        tracker.touchUp(1, 0, 0);
        tracker.touchUp(2, 0, 0);
      }
      playing.push_back(timedFrame(game));
      if (f == 3) shot(game, shots, "piano-play");
    }
    report("free play frame, two fingers on keys and pads", playing);
    tracker.touchUp(1, 0, 0);
    tracker.touchUp(2, 0, 0);
    runUntil(game, [&] { return game.reportedRest() == "play"; });
    game.draw();

    bench::ScreenApp<action::live_piano::LivePianoGame> app(game);
    ofAppGlutWindow window;
    window.startApp(&app);
    window.runFrame();
    window.runFrame();
    const uint64_t before = window.getFramesDrawn();
    for (int f = 0; f < frames; ++f) window.runFrame();
    std::printf("piano at rest: %llu of %d loop frames drawn\n",
                static_cast<unsigned long long>(window.getFramesDrawn() - before), frames);
  }
  return 0;
}
