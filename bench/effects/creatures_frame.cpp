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
// - With --ripple: one ripple's life in that pond, half a second a line: CPU
//   of the updates and of the pictures, and how far the water moves the
//   picture (needs an X display too).
//
// Usage: effects_creatures_frame [--fish | --ripple]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A GL context and the generated sample content of the pond as the data
// folder; false (said why) without an X display or the generator.
bool samplePond(const char* self, const char* what, std::string& data) {
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::printf("%s: no GL context (%s)\n", what, why.c_str());
    return false;
  }
  const std::filesystem::path generator =
      std::filesystem::path(self).parent_path().parent_path() / "bin" / "make-sample-content";
  data = (std::filesystem::temp_directory_path() / "tesmira-fish-bench").string() + "/";
  std::filesystem::remove_all(data);
  const std::string command = "'" + generator.string() + "' '" + data + "' --games fish >/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::printf("%s: cannot run %s\n", what, generator.string().c_str());
    return false;
  }
  ofSetDataPathRoot(data);
  return true;
}

// The pond on that content, its loop clock stepped by hand, drawn into a
// frame buffer the window's size.
struct BenchPond {
  BenchPond() {
    window.allocate(1920, 1080, GL_RGBA);
    fish.loadSettings("Fish/settings.xml");
  }
  // A loop update at 90 a second.
  void update() {
    clock.stepFrame(90);
    fish.updateInteraction();
    fish.update();
  }
  // The picture into the frame buffer, finished.
  void draw() {
    window.begin();
    fish.draw();
    window.end();
    glFinish();
  }
  ofManualClock clock{1000};
  ofFbo window;
  FishEffect fish;
};

// The whole pond per frame at 1920 x 1080 (update, then draw into the window's
// frame buffer, glFinish), with the generated sample content, mean of 60
// frames after 30 to settle. Needs an X display with GLX.
void fishFrames(const char* self) {
  std::string data;
  if (!samplePond(self, "fish frame", data)) return;
  BenchPond pond;
  FishEffect& fish = pond.fish;
  auto frame = [&] {
    pond.update();
    pond.draw();
  };
  for (int i = 0; i < 30; ++i) frame();
  const int n = 60;
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) frame();
  std::printf("fish frame, 1920x1080, %zu fish, water 256x144: %.1f ms\n", fish.getFlock()->boids.size(),
              msSince(start) / n);
  std::filesystem::remove_all(data);
}

// CPU time of the whole process (the renderer's threads too), milliseconds.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// How far (native pixels) the water moves the picture at most, and at the
// median texel: its slopes read back, times the render's scale.
std::pair<float, float> pictureShift(ofxWaterSimulation& water) {
  ofFbo& field = water.getCurrentField();
  std::vector<float> rgb(static_cast<std::size_t>(field.getWidth() * field.getHeight()) * 3);
  field.begin();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, static_cast<GLsizei>(field.getWidth()), static_cast<GLsizei>(field.getHeight()), GL_RGB,
               GL_FLOAT, rgb.data());
  field.end();
  std::vector<float> shifts;
  for (std::size_t i = 0; i < rgb.size(); i += 3) shifts.push_back(std::max(std::fabs(rgb[i + 1]), std::fabs(rgb[i + 2])));
  std::sort(shifts.begin(), shifts.end());
  const auto scale = static_cast<float>(water.getSettings().waveHeightScale);
  return {shifts.back() * scale, shifts[shifts.size() / 2] * scale};
}

// One ripple's life in the pond, as the program's loop runs it: 90 updates
// a second of the loop clock, a picture whenever the pond asks for one (drawn
// whole), from an impulse in the middle until the water settles (the pond's
// own idle ripples held off by a press of the mouse). Each half second: CPU
// of the whole process in the updates (the flock's and the water's steps)
// and in the pictures, and how far the water moves the picture.
void rippleLife(const char* self) {
  std::string data;
  if (!samplePond(self, "ripple", data)) return;
  BenchPond pond;
  FishEffect& fish = pond.fish;
  double updateMs = 0, drawMs = 0;
  int pictures = 0;
  auto frame = [&] {
    const double t0 = processCpuMs();
    pond.update();
    const double t1 = processCpuMs();
    updateMs += t1 - t0;
    if (fish.needsDraw()) {
      pond.draw();
      drawMs += processCpuMs() - t1;
      ++pictures;
    }
  };
  for (int i = 0; i < 90; ++i) frame();
  updateMs = drawMs = 0;
  pictures = 0;
  for (int i = 0; i < 90; ++i) frame();
  std::printf("calm pond, 1 s: updates %.0f ms, pictures %.0f ms (%d)\n", updateMs, drawMs, pictures);
  // A held mouse button keeps the pond from idling (and its own ripples
  // away); the press makes the ripple.
  fish.mousePressed(960, 540, 0);
  updateMs = drawMs = 0;
  pictures = 0;
  int frames = 0;
  double shownUpdates = 0, shownDraws = 0;
  int shownPictures = 0;
  std::printf("ripple in the middle (CPU of the whole process, half a second a line):\n");
  while (frames == 0 || (fish.getWater()->hasWaves() && frames < 90 * 30)) {
    frame();
    ++frames;
    if (frames % 45 == 0 || !fish.getWater()->hasWaves()) {
      const auto [most, median] = pictureShift(*fish.getWater());
      std::printf("  %4.1f s  updates %4.0f ms  pictures %4.0f ms (%2d, %3.0f ms each)  shift at most %5.2f px, median %4.2f px\n",
                  frames / 90.0, updateMs - shownUpdates, drawMs - shownDraws, pictures - shownPictures,
                  pictures > shownPictures ? (drawMs - shownDraws) / (pictures - shownPictures) : 0.0, most, median);
      shownUpdates = updateMs;
      shownDraws = drawMs;
      shownPictures = pictures;
    }
  }
  fish.mouseReleased(960, 540, 0);
  std::printf("ripple: %.2f s of waves; updates %.0f ms, pictures %.0f ms (%d): %.0f %% of a core while waves run\n",
              frames / 90.0, updateMs, drawMs, pictures, (updateMs + drawMs) / (frames / 90.0) / 10.0);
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
  if (argc > 1 && std::string(argv[1]) == "--ripple") rippleLife(argv[0]);
  return 0;
}
