// Scene benchmark: a scene of 200 image objects loaded cold (no zip cache,
// every file read from disk and the cache written) and from its cache, and
// the per-frame cost of updating and drawing it once loaded.
//
//   scene_bench [--objects N] [--frames N] [--runs N]
//
// With an X display (DISPLAY set) textures are uploaded and frames drawn into
// a 1920x1080 frame buffer through a real GL context; without one the
// toolkit's null mode is measured (decoding, XML, archive, easing only).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ofDataPath.h"
#include "bench/support/FrameTimes.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// 200 distinct 128x128 RGBA pictures in 4 layers of 50 objects, each object
// easing toward a target so update has work to do.
void writeScene(const fs::path& root, int objects) {
  const int perLayer = 50;
  fs::create_directories(root / "Bench/img");
  std::vector<std::string> layers;
  for (int layer = 0; layer * perLayer < objects; ++layer) {
    std::string layerXml = "<ofxInteractiveLayer><name>layer" + std::to_string(layer) + "</name><objects>";
    for (int i = layer * perLayer; i < std::min(objects, (layer + 1) * perLayer); ++i) {
      std::string id = std::to_string(i);
      ofPixels pixels;
      pixels.allocate(128, 128, 4);
      for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
          pixels.setColor(x, y,
                          ofColor((x + i * 7) & 255, (y + i * 13) & 255, (x ^ y) & 255, (x + y) < 200 ? 255 : 128));
        }
      }
      ofSaveImage(pixels, (root / "Bench/img" / ("p" + id + ".png")).string());
      std::string object = "<ofxInteractiveObject><name>o" + id +
                           "</name><type_resource>image</type_resource><fileName>Bench\\img\\p" + id +
                           ".png</fileName><color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"" +
                           std::to_string((i * 97) % 1792) + "\" y=\"" + std::to_string((i * 53) % 952) +
                           "\"/><blendMode>Alpha</blendMode><speedLerpAnimation>150</speedLerpAnimation>"
                           "</ofxInteractiveObject>";
      writeFile(root / "Bench/obj" / ("o" + id + ".xml"), object);
      layerXml += "<obj>Bench\\obj\\o" + id + ".xml</obj>";
    }
    layerXml += "</objects></ofxInteractiveLayer>";
    writeFile(root / "Bench/layers" / ("l" + std::to_string(layer) + ".xml"), layerXml);
    layers.push_back("Bench\\layers\\l" + std::to_string(layer) + ".xml");
  }
  std::string scene = "<ofxInteractive><native_resolution w=\"1920\" h=\"1080\"/><layers>";
  for (const std::string& layer : layers) scene += "<layer>" + layer + "</layer>";
  writeFile(root / "Bench/game.xml", scene + "</layers></ofxInteractive>");
}

struct LoadResult {
  double millis;
  double cpuMillis;  // every thread of the process, so the loader's too
  int updates;
};

double processCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Until the scene counts as loaded and its loader thread (which writes the
// cache of a cold load) has ended.
LoadResult loadScene(ofxInteractive& scene) {
  const double cpuStart = processCpuMillis();
  Clock::time_point start = Clock::now();
  scene.load("Bench\\game.xml");
  int updates = 0;
  while (!scene.isLoaded()) {
    scene.update();
    ++updates;
  }
  scene.waitForThread(false);
  return {millisSince(start), processCpuMillis() - cpuStart, updates};
}

}  // namespace

int main(int argc, char** argv) {
  int objects = 200;
  int frames = 300;
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    int value = std::atoi(argv[i + 1]);
    if (option == "--objects") objects = value;
    if (option == "--frames") frames = value;
    if (option == "--runs") runs = value;
  }
  ofSetLogLevel(OF_LOG_WARNING);

  bool gl = std::getenv("DISPLAY") != nullptr && ofOffscreenContext::make();
  fs::path root = fs::temp_directory_path() / ("tesmira-scene-bench-" + std::to_string(::getpid()));
  fs::create_directories(root);
  ofSetDataPathRoot(root.string() + "/");
  writeScene(root, objects);
  fs::path cache = root / "Bench/game.zip";

  std::vector<double> cold, cached, coldCpu, cachedCpu;
  int coldUpdates = 0, cachedUpdates = 0;
  for (int run = 0; run < runs; ++run) {
    fs::remove(cache);
    {
      ofxInteractive scene;
      LoadResult result = loadScene(scene);
      cold.push_back(result.millis);
      coldCpu.push_back(result.cpuMillis);
      coldUpdates = result.updates;
    }
    {
      ofxInteractive scene;
      LoadResult result = loadScene(scene);
      cached.push_back(result.millis);
      cachedCpu.push_back(result.cpuMillis);
      cachedUpdates = result.updates;
    }
  }

  ofxInteractive scene;
  loadScene(scene);
  ofFbo target;
  if (gl) target.allocate(1920, 1080, GL_RGBA);
  std::vector<double> frameTimes;
  for (int frame = 0; frame < frames; ++frame) {
    // Keep the objects moving so the easing has work every frame.
    if (frame % 30 == 0) {
      for (ofxInteractiveLayer* layer : scene.getLayers()) {
        for (ofxInteractiveObject* object : layer->getObjects()) {
          ofVec3f base = object->getBasePosition();
          object->setTargetPosition(base + ofVec3f(static_cast<float>(frame % 60), 0, 0), false);
        }
      }
    }
    Clock::time_point start = Clock::now();
    scene.update();
    if (gl) {
      target.begin();
      ofClear(0, 0, 0, 255);
      scene.draw();
      target.end();
      glFinish();
    } else {
      scene.draw();
    }
    frameTimes.push_back(millisSince(start));
  }

  std::printf("scene of %d image objects (128x128 RGBA), %s\n", objects,
              gl ? "GL context (textures uploaded, frames drawn into a 1920x1080 frame buffer)"
                 : "no display: null mode (no textures, draw calls are no-ops)");
  std::printf("cold load (no cache, cache written):  median %8.1f ms over %d runs, %d updates\n", median(cold), runs,
              coldUpdates);
  std::printf("load from the zip cache:              median %8.1f ms over %d runs, %d updates\n", median(cached), runs,
              cachedUpdates);
  std::printf("CPU time of a load (all threads): cold median %.1f ms, cached median %.1f ms\n", median(coldCpu),
              median(cachedCpu));
  std::printf("cache size: %.1f KiB\n", fs::exists(cache) ? fs::file_size(cache) / 1024.0 : 0.0);
  std::sort(frameTimes.begin(), frameTimes.end());
  double sum = 0;
  for (double t : frameTimes) sum += t;
  std::printf("update+draw per frame:                 mean %6.3f ms, median %6.3f ms, p95 %6.3f ms over %d frames\n",
              sum / frameTimes.size(), median(frameTimes), frameTimes[frameTimes.size() * 95 / 100], frames);
  fs::remove_all(root);
  return 0;
}
