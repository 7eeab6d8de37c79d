// The kept sky (KeptSky.h) against the sky pass, pixels read back from GL:
// while the board turns under a still camera the frames copy the kept sky
// and equal, pixel for pixel, frames whose sky is drawn afresh; whatever the
// sky's pixels depend on changing draws it afresh again.

#include "Scene3dTestSupport.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace boardgames;

namespace {

using Picture = std::vector<unsigned char>;

Picture readTarget(int width, int height) {
  Picture pixels(std::size_t(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::size_t differingPixels(const Picture& a, const Picture& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
  }
  return count;
}

// A window-sized target the passes draw into whole, or a smaller frame
// buffer the window's viewport is placed in (rows down), as a screen does.
struct KeptSkyTarget {
  const char* name;
  int windowWidth, windowHeight;
  int width, height;  // the target
  int x, y;           // the target's corner in the window
};

class KeptSkyGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
  }
  void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

  void setUpTarget(const KeptSkyTarget& t) {
    target = t;
    renderer = std::make_unique<BoardRenderer>();
    scene = std::make_unique<BoardScene>();
    renderer->setup(*scene, t.windowWidth, t.windowHeight);
    scene->view().setMode(0);
    scene->view().setBoardRotation(true);
    clock.stepFrames(150, 60, [&] { scene->updateView(); });
    const PieceLayout layout = chessStartLayout();
    scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
    ofFbo::Settings settings;
    settings.width = t.width;
    settings.height = t.height;
    settings.useDepth = true;
    buffer = std::make_unique<ofFbo>();
    buffer->allocate(settings);
  }
  void place() {
    if (target.width != target.windowWidth || target.height != target.windowHeight) {
      renderer->placeViewport(-target.x, -target.y, target.windowWidth, target.windowHeight, true);
    }
  }
  // The frame as the renderer draws it, read back.
  // The target first holds an old picture, which the frame must cover.
  Picture frame(const BoardFrameInputs& inputs) {
    buffer->begin();
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    place();
    renderer->drawScene(*scene, inputs);
    Picture pixels = readTarget(target.width, target.height);
    buffer->end();
    return pixels;
  }
  // The same frame with the sky drawn by its pass, behind the main pass.
  Picture freshFrame(const BoardFrameInputs& inputs) {
    buffer->begin();
    place();
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->drawMainPass(*scene, inputs);
    renderer->drawSkyboxPass(*scene, inputs, true);
    renderer->finishFrame();
    Picture pixels = readTarget(target.width, target.height);
    buffer->end();
    return pixels;
  }

  // Open to the table of changes below.
 public:
  GeneratedBoardContent content;
  ofManualClock clock{1000};
  KeptSkyTarget target{};
  std::unique_ptr<BoardScene> scene;
  std::unique_ptr<BoardRenderer> renderer;
  std::unique_ptr<ofFbo> buffer;
};

const KeptSkyTarget kKeptSkyTargets[] = {
    {"whole window", 480, 270, 480, 270, 0, 0},
    {"fitted part, sides cut off", 400, 180, 320, 180, 40, 0},
    {"fitted part, top and bottom cut off", 320, 240, 320, 180, 0, 30},
    {"a target larger than the window", 400, 200, 480, 270, 0, 0},
};

}  // namespace

TEST_F(KeptSkyGlTest, FramesOfABoardTurnCopyTheSkyAndEqualFramesDrawnFresh) {
  for (const KeptSkyTarget& t : kKeptSkyTargets) {
    SCOPED_TRACE(t.name);
    setUpTarget(t);
    BoardFrameInputs inputs;
    inputs.skyBoxPowerG = 0.1f;
    inputs.boardActive[(4 - 1) * 8 + 4] = true;
    scene->view().rotateBoard(false);
    Picture first, last;
    int copied = 0, frames = 0;
    while (scene->view().isTurning() && frames < 400) {
      clock.stepFrames(1, 60, [&] { scene->updateView(); });
      const Picture drawn = frame(inputs);
      copied += renderer->skyWasCopied();
      EXPECT_EQ(renderer->skyWasCopied(), frames > 0) << "frame " << frames;
      EXPECT_EQ(differingPixels(drawn, freshFrame(inputs)), 0u) << "frame " << frames;
      if (frames == 0) first = drawn;
      last = drawn;
      ++frames;
    }
    EXPECT_FALSE(scene->view().isTurning());
    EXPECT_GT(copied, 10);
    // The turn changed the picture (or equal frames would prove nothing).
    EXPECT_GT(differingPixels(first, last), std::size_t(t.width * t.height / 20));
  }
}

// From a still camera whose sky is kept, each change draws the sky afresh:
// the frame equals the fresh one and differs from the one before the change.
TEST_F(KeptSkyGlTest, WhatTheSkyDependsOnChangingDrawsItAfresh) {
  const struct {
    const char* name;
    std::function<void(KeptSkyGlTest&, BoardFrameInputs&)> change;
  } changes[] = {
      {"the camera moves", [](KeptSkyGlTest& test, BoardFrameInputs&) {
         test.scene->view().setMode(1);
         test.clock.stepFrames(5, 60, [&] { test.scene->updateView(); });
       }},
      {"the warning glow", [](KeptSkyGlTest&, BoardFrameInputs& inputs) { inputs.skyBoxPowerR = 0.3f; }},
      {"the window's size", [](KeptSkyGlTest& test, BoardFrameInputs&) {
         test.target.windowWidth += 60;
         test.target.x += 30;
         test.renderer->resize(*test.scene, test.target.windowWidth, test.target.windowHeight);
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    setUpTarget(kKeptSkyTargets[1]);
    BoardFrameInputs inputs;
    frame(inputs);
    const Picture before = frame(inputs);
    ASSERT_TRUE(renderer->skyWasCopied());
    change.change(*this, inputs);
    const Picture after = frame(inputs);
    EXPECT_EQ(differingPixels(after, freshFrame(inputs)), 0u);
    EXPECT_GT(differingPixels(after, before), 0u);
  }
}
