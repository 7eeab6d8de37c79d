// What the fish's creatures cost.
//
// - Flock update (steering, separation of every pair, sprite stepping) for
//   10, 100 and 500 boids following a free loop, mean of 200 updates; and the
//   largest flock whose update fits in 2 ms, by doubling and then halving.
// - Flee particles: one update of 500 resting particles against 10 touches
//   (every touch tested against every particle), mean of 200.
// - Loading a sprite of 60 frames of 256 x 256 from its folder (the zip cache
//   written on the way) and again from the cache alone.
//
// Headless: textures only record their sizes without a GL context, so the
// load figures are decoding and packing, not the upload.
//
// - With --fish: the whole pond per frame (update and draw) at 1920 x 1080
//   with the generated content; needs an X display (llvmpipe under Xvfb).
//
// Usage: effects_creatures_frame [--fish]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include "app/input/blobTracker.h"
#include "effects/boids/BoidFlock.h"
#include "effects/boids/ifxAnimatedPng.h"
#include "effects/fish/FishEffect.h"
#include "effects/flee/ofxFleeParticles.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofOffscreenContext.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofRandom.h"

using namespace effects;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

double flockUpdateMs(const std::string& root, int boids) {
  write(root + "flock.xml", "<boids><num_boids>" + std::to_string(boids) +
                                "</num_boids><gui_boids_mode>97</gui_boids_mode><textures>frames</textures>"
                                "<gui_boids_vel>12</gui_boids_vel></boids>");
  BoidFlock flock;
  flock.setup("flock.xml", 1440, 810);
  for (int i = 0; i < 20; ++i) flock.update(nullptr, std::nullopt);
  const int n = 200;
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) flock.update(nullptr, std::nullopt);
  return msSince(start) / n;
}

// The whole pond per frame at 1920 x 1080 (update, then draw into the window's
// frame buffer, glFinish), with the generated sample content, mean of 60
// frames after 30 to settle. Needs an X display with GLX.
void fishFrames(const char* self) {
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::printf("fish frame: no GL context (%s)\n", why.c_str());
    return;
  }
  const std::filesystem::path generator =
      std::filesystem::path(self).parent_path().parent_path() / "bin" / "make-sample-content";
  const std::string data = (std::filesystem::temp_directory_path() / "tesmira-fish-bench").string() + "/";
  std::filesystem::remove_all(data);
  const std::string command = "'" + generator.string() + "' '" + data + "' --games fish >/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::printf("fish frame: cannot run %s\n", generator.string().c_str());
    return;
  }
  ofSetDataPathRoot(data);
  ofManualClock clock(1000);
  ofFbo window;
  window.allocate(1920, 1080, GL_RGBA);
  FishEffect fish;
  fish.loadSettings("Fish/settings.xml");
  auto frame = [&] {
    clock.stepFrame(90);
    fish.updateInteraction();
    fish.update();
    window.begin();
    fish.draw();
    window.end();
    glFinish();
  };
  for (int i = 0; i < 30; ++i) frame();
  const int n = 60;
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) frame();
  std::printf("fish frame, 1920x1080, %zu fish, water 256x144: %.1f ms\n", fish.getFlock()->boids.size(),
              msSince(start) / n);
  std::filesystem::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = (std::filesystem::temp_directory_path() / "tesmira-creatures-bench").string() + "/";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  ofSetDataPathRoot(root);
  ofSeedRandom(29);
  ofManualClock clock(1000);

  // 60 frames of 256 x 256 with some texture so the PNGs are not trivial.
  std::filesystem::create_directories(root + "frames");
  for (int f = 0; f < 60; ++f) {
    ofPixels pixels;
    pixels.allocate(256, 256, 4);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) pixels.setColor(x, y, ofColor((x + f) % 256, (y * 3) % 256, (x ^ y) % 256, 255));
    char name[64];
    std::snprintf(name, sizeof name, "frames/f%02d.png", f);
    ofSaveImage(pixels, root + name);
  }
  {
    ifxAnimatedPng sprite;
    const auto start = Clock::now();
    sprite.load("frames", 25);
    std::printf("sprite load, 60 frames of 256x256, from the folder (cache written): %.1f ms\n", msSince(start));
  }
  {
    std::filesystem::rename(root + "frames", root + "frames_moved");
    ifxAnimatedPng sprite;
    const auto start = Clock::now();
    sprite.load("frames", 25);
    std::printf("sprite load, 60 frames of 256x256, from the cache: %.1f ms (%d frames)\n", msSince(start),
                sprite.frameCount);
    std::filesystem::rename(root + "frames_moved", root + "frames");
  }

  for (int boids : {10, 100, 500}) std::printf("flock update, %d boids: %.3f ms\n", boids, flockUpdateMs(root, boids));
  int fits = 10;
  while (fits < 100000 && flockUpdateMs(root, fits * 2) <= 2.0) fits *= 2;
  int low = fits, high = fits * 2;
  while (high - low > std::max(1, low / 20)) {
    const int mid = (low + high) / 2;
    (flockUpdateMs(root, mid) <= 2.0 ? low : high) = mid;
  }
  std::printf("largest flock updating within 2 ms: about %d boids\n", low);

  write(root + "flee.xml",
        "<ofxFleeParticles><particles><path_to_images>frames/f00.png</path_to_images><count>500</count>"
        "<width>20</width><random_width_min>1</random_width_min><random_width_max>1</random_width_max>"
        "<time_to_leave>1</time_to_leave><time_to_return>1</time_to_return></particles>"
        "<window><use_this_resolution>1</use_this_resolution><x>1920</x><y>1080</y></window></ofxFleeParticles>");
  ofxFleeParticles flee;
  flee.setup("flee.xml");
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  // Ten touches off the particles' homes' reach would be unrealistic; put them
  // in a corner so every test runs to the distance check.
  for (int t = 0; t < 10; ++t) tracker.touchDown(100 + t, 1910 - t, 1070);
  for (FleeParticle& p : flee.particles) p.home = p.current = ofVec2f(ofRandom(0, 1700), ofRandom(0, 900));
  const int n = 200;
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) flee.update(&tracker);
  std::printf("flee update, 500 particles, 10 touches: %.3f ms\n", msSince(start) / n);
  std::filesystem::remove_all(root);
  if (argc > 1 && std::string(argv[1]) == "--fish") fishFrames(argv[0]);
  return 0;
}
