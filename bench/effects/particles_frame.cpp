// How much one frame of the particle system costs.
//
// A point emitter (velocity 0.3 px a frame in all directions, life far longer
// than the run) fills the system up to N particles and is then stopped, so N
// holds while the frames are timed. Each timed frame: the loop clock moves
// 1/90 s, then ofxParticlesSystem::update (emitters and particles, deflection
// included), then ofxParticlesSystem::draw into a 1920x1080 RGBA frame buffer
// with a 32x32 soft picture per particle, then glFinish. Run once without a
// deflector and once with a static 16-point deflector (every particle is
// tested against its 16 edges every frame).
//
// Prints the mean update and draw milliseconds per frame, the cost per 1,000
// particles and the largest count whose frame fits in 11.1 ms (90 frames a
// second), taken from the measured cost per particle. Each case runs with
// particles drawn 32 px wide (the fill of a software renderer dominates) and
// 2 px wide (what is left is the cost of handing the particles to GL).
//
// Usage: effects_particles_frame [N ...]   (default: 2000 10000 50000)
// Under Xvfb the renderer is Mesa's llvmpipe, so the draw figures measure the CPU.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "effects/particles/ofxParticlesSystem.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"

namespace {

constexpr int kFrames = 60;
constexpr double kFrameBudgetMs = 1000.0 / 90.0;

std::string config(bool deflector, int picture) {
  std::ostringstream out;
  out << "<ofxEmitter><fps>90</fps><emitter><shape><type>point</type><center_x>960</center_x>"
         "<center_y>540</center_y></shape><colors><color><blend>1</blend></color></colors>"
         "<emission><order>1</order><emission_angle>0</emission_angle><emission_range>360</emission_range>"
         "</emission><modification><life>100</life><number>100</number><size>100</size><velocity>100</velocity>"
         "<weight>100</weight><spin>100</spin><visibility>100</visibility></modification><particles><particle>"
         "<image>glow.png</image><life>100000</life><number>2000</number>"
         "<size><point time=\"0\" value=\""
      << picture << "\"/><point time=\"1\" value=\"" << picture / 4.0
      << "\"/></size>"
         "<velocity><point time=\"0\" value=\"0.3\"/><point time=\"1\" value=\"0.3\"/></velocity>"
         "<alpha><point time=\"0\" value=\"200\"/><point time=\"1\" value=\"0\"/></alpha>"
         "<color><point time=\"0\" r=\"255\" g=\"200\" b=\"100\"/><point time=\"1\" r=\"255\" g=\"50\" "
         "b=\"0\"/></color>"
         "<weight><point time=\"0\" value=\"0\"/><point time=\"1\" value=\"0\"/></weight>"
         "<spin><point time=\"0\" value=\"1\"/><point time=\"1\" value=\"1\"/></spin>"
         "<visibility>100</visibility><size_variation>20</size_variation><angle_type angle=\"360\">random</angle_type>"
         "<blend_type>add</blend_type></particle></particles></emitter>";
  if (deflector) {
    out << "<deflector><friction>0.9</friction><center_x>0</center_x><center_y>0</center_y>";
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * M_PI * i / 16;
      out << "<polygon_point x=\"" << 150 * std::cos(a) << "\" y=\"" << 150 * std::sin(a) << "\"/>";
    }
    out << "</deflector><static_deflector x=\"1500\" y=\"540\" id=\"0\"/>";
  }
  out << "<static_emitter x=\"960\" y=\"540\" id=\"0\"/></ofxEmitter>";
  return out.str();
}

void writeGlow(const std::string& path) {
  ofPixels pixels;
  pixels.allocate(32, 32, 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
      pixels.setColor(x, y, ofColor(255, 255, 255, static_cast<int>(255 * std::max(0.0f, 1 - d))));
    }
  }
  ofSaveImage(pixels, path);
}

struct Result {
  double updateMs, drawMs;
};

Result run(int count, bool deflector, int picture, ofManualClock& clock, ofFbo& fbo) {
  std::ofstream(ofToDataPath("bench.xml")) << config(deflector, picture);
  effects::ofxParticlesSystem system;
  system.setup("bench.xml", 1920, 1080);
  // Fill: at most 1000 particles per update, so let whole seconds pass.
  while (static_cast<int>(system.getParticles().size()) < count) {
    clock.advanceMillis(1000);
    system.update();
  }
  system.stopEmitter("static_emitter_0");
  using Clock = std::chrono::steady_clock;
  double update = 0, draw = 0;
  for (int i = 0; i < kFrames; ++i) {
    clock.advanceMicros(11111);
    auto t0 = Clock::now();
    system.update();
    auto t1 = Clock::now();
    fbo.begin();
    ofClear(0, 0, 0, 0);
    ofEnableAlphaBlending();
    system.draw();
    fbo.end();
    glFinish();
    auto t2 = Clock::now();
    update += std::chrono::duration<double, std::milli>(t1 - t0).count();
    draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  return {update / kFrames, draw / kFrames};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {2000, 10000, 50000};

  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "needs an X display with GLX: %s\n", why.c_str());
    return 1;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tesmira-particles-bench";
  std::filesystem::create_directories(folder);
  ofSetDataPathRoot(folder.string() + "/");
  writeGlow(ofToDataPath("glow.png"));
  ofSeedRandom(1);
  ofManualClock clock(1000);
  clock.fixFrameRate(90);
  ofFbo fbo;
  fbo.allocate(1920, 1080, GL_RGBA);

  std::printf("%-10s %-10s %-8s %10s %10s %10s %14s %12s\n", "particles", "deflector", "picture", "update ms",
              "draw ms", "frame ms", "ms per 1000", "max @90fps");
  for (int picture : {32, 2}) {
    for (bool deflector : {false, true}) {
      for (int count : counts) {
        const Result r = run(count, deflector, picture, clock, fbo);
        const double frame = r.updateMs + r.drawMs;
        const double per1000 = frame / count * 1000;
        std::printf("%-10d %-10s %-8d %10.2f %10.2f %10.2f %14.3f %12d\n", count, deflector ? "16 points" : "none",
                    picture, r.updateMs, r.drawMs, frame, per1000, static_cast<int>(kFrameBudgetMs / per1000 * 1000));
        std::fflush(stdout);
      }
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
