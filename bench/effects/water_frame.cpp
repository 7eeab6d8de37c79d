// What one frame of the water surface and of the blur mask costs.
//
// Water: a 1920x1080 surface with a 96x54 mesh; for each grid size and
// iteration count, every frame adds an impulse (as a touch would), runs
// update (the simulation steps, the buffer turns, the stretch to the
// surface), fills the colour map from a picture and renders into a 1920x1080
// frame buffer, then waits for GL to finish. Blur mask: a stroke into the
// mask, render (decay, blur, mix) and the result drawn into the frame buffer.
// Prints milliseconds per frame (mean of the timed frames after a warm-up),
// the update alone as well,
// and the largest grid that stays within 11.1 ms (90 frames a second).
//
// Usage: effects_water_frame [frames]   (default 60)
// Needs an X display with GLX; under Xvfb the renderer is Mesa's llvmpipe, so
// the figures measure the CPU.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = "/tmp/tesmira-water-bench-" + name;
  std::ofstream(path) << text;
  return path;
}

std::string waterSettings(int gridW, int gridH, int iterations) {
  return "<ofxWaterSimulation><gridWidth>" + std::to_string(gridW) + "</gridWidth><gridHeight>" +
         std::to_string(gridH) +
         "</gridHeight><gridGeomW>96</gridGeomW><gridGeomH>54</gridGeomH><surfaceWidth>1920</surfaceWidth>"
         "<surfaceHeight>1080</surfaceHeight><viscosity>0.015</viscosity><modeSimulation>1</modeSimulation>"
         "<waveHeightScale>40</waveHeightScale><reflectPower>35</reflectPower><interactPower>60</interactPower>"
         "<borderBlock>1</borderBlock><iterationStep>" +
         std::to_string(iterations) + "</iterationStep><borderDistortion>1</borderDistortion></ofxWaterSimulation>";
}

// Mean milliseconds of `frames` calls of `frame` after 5 untimed ones.
template <class F>
double timeFrames(int frames, F frame) {
  for (int i = 0; i < 5; ++i) frame(i);
  glFinish();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    frame(i);
    glFinish();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "needs an X display with GLX: %s\n", why.c_str());
    return 1;
  }
  ofSetDataPathRoot(std::string(TESMIRA_SOURCE_DIR) + "/effects/");

  ofFbo screen;
  screen.allocate(1920, 1080, GL_RGBA);
  ofFbo picture;  // what the owner draws under the water
  picture.allocate(1920, 1080, GL_RGBA);
  picture.begin();
  ofClear(20, 60, 120, 255);
  for (int i = 0; i < 40; ++i) {
    ofSetColor(40 + i * 5, 200 - i * 3, 90 + i * 2, 255);
    ofDrawRectangle(static_cast<float>(i * 48), static_cast<float>((i * 37) % 900), 120, 120);
  }
  picture.end();
  ofSetColor(255);

  std::printf("water, 1920x1080 surface, 96x54 mesh (ms per frame: update + colour map + render)\n");
  const std::pair<int, int> grids[] = {{64, 36}, {128, 72}, {256, 144}, {512, 288}};
  for (int iterations : {1, 4}) {
    std::string largest = "none";
    for (const auto& [gw, gh] : grids) {
      effects::ofxWaterSimulation water;
      water.setup(writeFile("water.xml", waterSettings(gw, gh, iterations)), 0, 0);
      if (!water.isReady()) return 1;
      const double ms = timeFrames(frames, [&](int i) {
        water.addImpulse(200 + (i * 97) % 1500, 150 + (i * 53) % 800, 2);
        water.update();
        water.beginColorMap();
        picture.draw(0, 0);
        water.endColorMap();
        screen.begin();
        water.render(true);
        screen.end();
      });
      // The update alone (simulation, turns, stretch), for the breakdown.
      const double updateMs = timeFrames(frames, [&](int i) {
        water.addImpulse(200 + (i * 97) % 1500, 150 + (i * 53) % 800, 2);
        water.update();
      });
      // The render alone (the picture through the water into the frame).
      const double renderMs = timeFrames(frames, [&](int) {
        screen.begin();
        water.render(true);
        screen.end();
      });
      std::printf("  grid %3dx%-3d  %d iteration%s  %7.2f ms  (update alone %6.2f ms, render alone %6.2f ms)\n", gw,
                  gh, iterations, iterations == 1 ? " " : "s", ms, updateMs, renderMs);
      if (ms <= 11.1) largest = std::to_string(gw) + "x" + std::to_string(gh);
    }
    std::printf("  largest grid within 11.1 ms at %d iteration%s: %s\n", iterations, iterations == 1 ? "" : "s",
                largest.c_str());
  }

  effects::ofxBlurMask mask;
  mask.setup(writeFile("mask.xml", "<ofxBlurMask><decay>4</decay><blur r=\"1.5\" it=\"2\"/></ofxBlurMask>"), 1920,
             1080);
  mask.beginSourceA();
  picture.draw(0, 0);
  mask.endSourceA();
  const double maskMs = timeFrames(frames, [&](int i) {
    mask.beginMask();
    ofSetColor(255);
    ofDrawCircle(static_cast<float>(20 + (i * 7) % 120), 45, 4);
    mask.endMask();
    screen.begin();
    mask.render(false);
    ofEnableAlphaBlending();
    mask.draw();
    ofDisableAlphaBlending();
    screen.end();
  });
  std::printf("blur mask 1920x1080 (mask 160x90, blur 2 iterations): render + mix + result drawn %7.2f ms\n", maskMs);
  return 0;
}
