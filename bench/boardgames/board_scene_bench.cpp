// How fast the 3D board draws and picks.
//
// The chess sample content is generated into a temporary folder; the scene
// is set up at 1920x1080 in the game view with the 32 pieces of the start
// position, drawing into a plain GL framebuffer of that size. Timed:
//   - "frame": clear, skybox pass and main pass, then glFinish;
//   - "pick": the selection pass and the one-pixel read-back (which waits
//     for GL), at the centre of a piece.
// Prints the mean and the best milliseconds of each.
//
// Usage: board_scene_bench [FRAMES [PICKS [PICTURE.ppm]]]   (default 120 60)
// The picture, when named, is the last whole frame as a binary PPM.
// Needs an X display with GLX (under Xvfb the renderer is Mesa's llvmpipe,
// so the figures measure the CPU).

#include "boardgames/scene3d/BoardRenderer.h"
#include "ofDataPath.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "tools/boardgames/BoardGameContent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace boardgames;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Timing {
  double total = 0, best = 1e9;
  int count = 0;
  void add(double ms) {
    total += ms;
    best = std::min(best, ms);
    ++count;
  }
  double mean() const { return count ? total / count : 0; }
};

double millisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

ofVec3f cellCentre(int row, int column) { return ofVec3f(-265.0f + 76.0f * column, 0, -267.0f + 76.0f * row); }

void writePicture(const std::string& path) {
  std::vector<unsigned char> rgba(std::size_t(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", kWidth, kHeight);
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) std::fwrite(&rgba[(std::size_t(y) * kWidth + x) * 4], 1, 3, f);
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
  const int picks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
  const std::string picture = argc > 3 ? argv[3] : "";
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "board_scene_bench: no GL context: %s\n", why.c_str());
    return 1;
  }
  ofSetLogLevel(OF_LOG_WARNING);
  std::string folder = (std::filesystem::temp_directory_path() / "tesmira-board-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  boardcontent::writeBoardScene3dContent(ContentFolder(folder), "Chess", false);
  ofSetDataPathRoot(folder + "/Chess/");

  GLuint framebuffer = 0, renderbuffers[2];
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(2, renderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);

  {
    ofManualClock clock(1000);
    BoardScene scene;
    BoardRenderer renderer;
    renderer.setup(scene, kWidth, kHeight);
    scene.view().setMode(0);
    clock.stepFrames(150, 60, [&] { scene.updateView(); });

    const char* back[8] = {"models/tour.obj", "models/cavalier.obj", "models/fou.obj",      "models/dame.obj",
                           "models/roi.obj",  "models/fou.obj",      "models/cavalier.obj", "models/tour.obj"};
    std::vector<std::string> paths;
    std::vector<int> players;
    std::vector<ofVec3f> positions;
    for (int player = 1; player <= 2; ++player) {
      const int backRow = player == 1 ? 7 : 0, pawnRow = player == 1 ? 6 : 1;
      for (int c = 0; c < 8; ++c) {
        paths.push_back(back[c]), players.push_back(player), positions.push_back(cellCentre(backRow, c));
        paths.push_back("models/pion.obj"), players.push_back(player), positions.push_back(cellCentre(pawnRow, c));
      }
    }
    const std::vector<int> ids = scene.placePieceMeshes(paths, players, positions);

    BoardFrameInputs inputs;
    inputs.boardActive[(4 - 1) * 8 + 4] = true;
    inputs.impulseSelectionLight = 0.5f;
    renderer.drawScene(scene, inputs);  // warm-up: shader variants, texture upload
    glFinish();
    Timing frameTiming, skyTiming, mainTiming;
    for (int i = 0; i < frames; ++i) {
      clock.stepFrame(60);
      scene.updateView();
      const auto start = std::chrono::steady_clock::now();
      renderer.drawScene(scene, inputs);
      glFinish();
      frameTiming.add(millisSince(start));
    }
    if (!picture.empty()) writePicture(picture);
    // The two passes apart, each after a clear of its own.
    for (int i = 0; i < frames / 2; ++i) {
      glEnable(GL_DEPTH_TEST);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glFinish();
      auto start = std::chrono::steady_clock::now();
      renderer.drawSkyboxPass(scene, inputs);
      glFinish();
      skyTiming.add(millisSince(start));
      start = std::chrono::steady_clock::now();
      renderer.drawMainPass(scene, inputs);
      glFinish();
      mainTiming.add(millisSince(start));
      renderer.finishFrame();
    }

    const ofVec3f target = scene.worldToWindow(positions[3] + ofVec3f(0, 40, 0), kWidth, kHeight);
    Timing pickTiming;
    int hits = 0;
    for (int i = 0; i < picks; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const PickResult hit = renderer.pick(scene, target.x, target.y, kWidth, kHeight);
      pickTiming.add(millisSince(start));
      hits += hit.pieceId() == ids[3];
    }
    std::printf("board scene, 32 pieces, %dx%d, renderer %s\n", kWidth, kHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  frame (skybox + main pass): mean %.2f ms, best %.2f ms over %d frames\n", frameTiming.mean(),
                frameTiming.best, frames);
    std::printf("    of which skybox pass: mean %.2f ms, main pass: mean %.2f ms\n", skyTiming.mean(),
                mainTiming.mean());
    std::printf("  pick (selection pass + read-back): mean %.2f ms, best %.2f ms over %d picks (%d hit the queen)\n",
                pickTiming.mean(), pickTiming.best, picks, hits);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, renderbuffers);
  glDeleteFramebuffers(1, &framebuffer);
  ofSetDataPathRoot("data/");
  std::filesystem::remove_all(folder);
  return 0;
}
