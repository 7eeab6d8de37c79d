// A game's scenes loaded from a content folder as a game screen loads them:
// the loading scene at once, then the game scene behind it, one frame after
// another (update, the loading bar's step, the loading scene drawn into a
// 1920x1080 frame buffer) until the bar has finished. Frames run as fast as
// they can: the window loop's frame rate is not part of the figure.
//
//   scene_load_bench <data folder> <game scene> [<loading scene>] [--cold]
//
// e.g. scene_load_bench build/bin/data Chess/game.xml Chess/load.xml --cold
// --cold removes both scenes' zip caches first, so every file is read from
// disk and the caches are written again (as on a first start). Prints the
// wall and CPU time of the game scene's load and the number of frames.
// Needs an X display (./test's Xvfb will do).

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/FrameTimes.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"

namespace fs = std::filesystem;

namespace {

double processCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void removeCache(const fs::path& data, const std::string& scene) {
  if (!scene.empty()) fs::remove(data / ofxInteractive::cacheNameFor(scene));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool cold = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--cold") {
      cold = true;
    } else {
      args.emplace_back(argv[i]);
    }
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: scene_load_bench <data folder> <game scene> [<loading scene>] [--cold]\n");
    return 2;
  }
  if (!std::getenv("DISPLAY") || !ofOffscreenContext::make()) {
    std::printf("scene_load_bench: needs an X display (skipped)\n");
    return 0;
  }
  const fs::path data = fs::absolute(args[0]);
  const std::string gameFile = args[1];
  const std::string loadFile = args.size() > 2 ? args[2] : std::string();
  ofSetDataPathRoot(data.string() + "/");
  ofSetLogLevel(OF_LOG_WARNING);
  if (cold) {
    removeCache(data, gameFile);
    removeCache(data, loadFile);
  }

  ofFbo target;
  target.allocate(1920, 1080, GL_RGBA);
  ofxInteractive loading;
  if (!loadFile.empty()) {
    loading.load(loadFile);
    loading.updateUntilLoaded();
  }

  const double cpuStart = processCpuMillis();
  const bench::Clock::time_point start = bench::Clock::now();
  ofxInteractive game;
  if (!loadFile.empty()) game.setLoadingScreen(&loading);
  game.load(gameFile);
  int frames = 0;
  for (bool ready = false; !ready; ++frames) {
    game.update();
    ready = loadFile.empty() ? game.isLoaded() : game.updateLoadingScreen();
    target.begin();
    ofClear(0, 0, 0, 255);
    game.drawLoadingScreen();
    target.end();
  }
  glFinish();
  const double wall = bench::millisSince(start);
  const double cpu = processCpuMillis() - cpuStart;
  int objects = 0;
  for (ofxInteractiveLayer* layer : game.getLayers()) objects += static_cast<int>(layer->getObjects().size());
  std::printf("%s%s: %d objects loaded in %.0f ms (%.0f ms CPU, all threads), %d frames\n", gameFile.c_str(),
              cold ? " (cold)" : "", objects, wall, cpu, frames);
  return 0;
}
