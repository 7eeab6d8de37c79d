// How long one lesson frame takes: the shared lesson update (tutor, voices,
// base animations, controls, script, pieces) and draw (veil, tutor, board
// with 64 marked cells, controls, 32 pieces, 6 toys, praise, end panel and
// stage title) into a 1920x1080 frame buffer, against the 11.1 ms a frame
// may take at 90 frames per second.
//
//   lesson_bench [--frames N]
//
// The lesson content is the sample content's chess scene, written into a
// temporary folder. Needs an X display with GLX (under Xvfb the renderer is
// Mesa's llvmpipe, so the figures measure the CPU).

#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonOperations.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "tools/content/ContentBuild.h"
#include "tools/lessons/LessonContent.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMillis = 1000.0 / 90.0;

// A lesson at full load that never changes stage.
class BenchLesson : public lessons::LearnTask {
 public:
  void update() override { lessons::lessonUpdate(*this); }
  void draw() override { lessons::lessonDraw(*this); }
  void setupStage(int, bool) override {}
  void resetStage(int) override {}
};

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * (values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
  }
  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "lesson_bench: no GL context: %s\n", why.c_str());
    return 1;
  }
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  char pattern[] = "/tmp/tesmira-lesson-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string root = pattern;
  {
    ContentBuild build(root + "/data");
    writeLessonContent(build, LessonGame::Chess);
    build.finish();
  }
  ofSetDataPathRoot(root + "/data/");
  ofSeedRandom(3);

  int result = 0;
  {
    ofxInteractive scene;
    scene.load("Chess/game.xml");
    scene.resize(1920, 1080);
    for (int i = 0; i < 20000 && !scene.isLoaded(); ++i) {
      scene.update();
      if (!scene.isLoaded()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    BenchLesson lesson;
    lesson.setup(&scene, "bench", L"\u0428\u0430\u0445 \u0438 \u043C\u0430\u0442");
    lesson.placeStartPosition(true, true);
    for (int i = 0; i < 6; ++i) {
      auto* toy = new lessons::LessonPiece(&scene, "");
      lesson.pieces.push_back(toy);
      lesson.board->placePiece(toy, i, 3 + (i % 2));
    }
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 8; ++row) lesson.board->markCell(column, row, true);
    }
    lesson.showPieces();
    lesson.selectedPiece = lesson.pieces[0];

    ofFbo fbo;
    fbo.allocate(1920, 1080, GL_RGBA);
    // The floor: a frame that only clears the frame buffer.
    std::vector<double> emptyTimes;
    for (int i = 0; i < 60; ++i) {
      const auto start = Clock::now();
      fbo.begin();
      ofClear(20, 30, 40, 255);
      fbo.end();
      glFinish();
      emptyTimes.push_back(millis(Clock::now() - start));
    }
    std::vector<double> updateTimes, drawTimes, frameTimes;
    for (int i = 0; i < frames + 30; ++i) {
      // Praise, end panel and stage title come and go, as in a lesson.
      if (i % 240 == 0) lesson.showRight();
      if (i % 240 == 60) lesson.showStageTitle();
      const auto start = Clock::now();
      lesson.update();
      const auto updated = Clock::now();
      fbo.begin();
      ofClear(20, 30, 40, 255);
      lesson.draw();
      fbo.end();
      glFinish();
      const auto drawn = Clock::now();
      if (i < 30) continue;  // warm-up: uploads, glyphs
      updateTimes.push_back(millis(updated - start));
      drawTimes.push_back(millis(drawn - updated));
      frameTimes.push_back(millis(drawn - start));
    }
    // Where the draw time goes: the same frame in its three parts, each
    // finished on its own.
    std::vector<double> baseTimes, pieceTimes, overlayTimes;
    for (int i = 0; i < 60; ++i) {
      fbo.begin();
      ofClear(20, 30, 40, 255);
      auto start = Clock::now();
      lesson.LessonBase::draw();
      glFinish();
      baseTimes.push_back(millis(Clock::now() - start));
      start = Clock::now();
      for (lessons::LessonPiece* piece : lesson.pieces) {
        piece->draw(lesson.board->x, lesson.board->y, lesson.board->cellWidth, lesson.board->cellHeight);
      }
      glFinish();
      pieceTimes.push_back(millis(Clock::now() - start));
      start = Clock::now();
      lesson.drawWin();
      lesson.drawEndTask();
      lesson.drawStageTitle();
      glFinish();
      overlayTimes.push_back(millis(Clock::now() - start));
      fbo.end();
    }
    const double median = percentile(frameTimes, 0.5);
    std::printf("frames: %d; 64 marked cells, %zu pieces (6 toys)\n", frames, lesson.pieces.size());
    std::printf("empty    median %.3f ms (clear only)\n", percentile(emptyTimes, 0.5));
    std::printf("update   median %.3f ms\n", percentile(updateTimes, 0.5));
    std::printf("draw     median %.3f ms\n", percentile(drawTimes, 0.5));
    std::printf("  veil, tutor, board, marks, controls  %.3f ms\n", percentile(baseTimes, 0.5));
    std::printf("  pieces and toys                      %.3f ms\n", percentile(pieceTimes, 0.5));
    std::printf("  praise, end panel, stage title       %.3f ms\n", percentile(overlayTimes, 0.5));
    std::printf("frame    median %.3f ms, 95th percentile %.3f ms; budget at 90 fps %.1f ms: %s\n", median,
                percentile(frameTimes, 0.95), kFrameBudgetMillis, median <= kFrameBudgetMillis ? "within" : "OVER");
    result = 0;
  }
  std::filesystem::remove_all(root);
  return result;
}
