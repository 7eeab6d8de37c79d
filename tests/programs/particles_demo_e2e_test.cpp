// The particle demo in the running program: started from the menu's second
// page, a drag leaves particles, another preset changes the picture, ESC goes
// back to the menu; in "color_paint" a stroke's stamp stays on the screen,
// also that of a stroke pressed where the pointer has just jumped, after a
// preset was chosen. Each touch waits for the demo's own at-rest line
// ("ParticlesDemo: presets at rest", in draw mode "drawing at rest").

#include <gtest/gtest.h>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

const std::string presetsAtRest = "ParticlesDemo: presets at rest";
const std::string drawingAtRest = "ParticlesDemo: drawing at rest";

class ParticlesDemoProgram : public ProgramUnderTest {
 protected:
  ParticlesDemoProgram() { contentGames = "particlesDemo,color_paint"; }

  // Share of the screen within `radius` scene pixels of `at` that is lit
  // (any channel above 40): particles or their stamps.
  double litShareAround(ScenePoint at, float radius) {
    return shareIn({at.x - radius, at.y - radius, 2 * radius, 2 * radius},
                   [](const Rgba& c) { return std::max({c.r, c.g, c.b}) > 40; });
  }

  // A display of its own: windows of other tests running at the same time
  // cannot cover the program, and the screenshots show only it.
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  // Taps the design-frame point and waits for the demo to come to rest
  // again (`restLine` after the tap): the change is shown.
  void tapAndRest(ScenePoint at, const std::string& restLine) {
    const std::size_t mark = outputMark();
    clickScene(at.x, at.y);
    EXPECT_TRUE(waitForLineCount(restLine, 1, patience, mark)) << output();
  }
  // Presses at `from` once the program has seen the pointer there, drags to
  // `to` and runs `whileHeld` at the end before releasing; then waits for
  // the demo to rest again (`restLine`): the stroke let go and shown.
  void stroke(ScenePoint from, ScenePoint to, const std::string& restLine, const std::function<void()>& whileHeld) {
    const std::size_t mark = outputMark();
    moveScene(from);
    std::this_thread::sleep_for(300ms);  // a frame sees the pointer away from the panel
    pressScene(from);
    for (int i = 1; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12;
      moveScene({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      std::this_thread::sleep_for(30ms);
    }
    whileHeld();
    releaseScene();
    EXPECT_TRUE(waitForLineCount(restLine, 1, patience, mark)) << output();
  }
  // The pointer jumps to `from` and presses there at once, in one request
  // to the server (a touch screen's pointer does so), drags to `to` and
  // is held there until the stroke lights it, then let go.
  void jumpAndStroke(ScenePoint from, ScenePoint to) {
    int x = 0, y = 0;
    toScreen(from, x, y);
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    for (int i = 1; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12;
      moveScene({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    EXPECT_TRUE(waitUntil([&] { return litShareAround(to, 60) > 0.2; }, patience)) << litShareAround(to, 60);
    releaseScene();
  }
};

// The panel's effect buttons: 90 px pictures at 2 %, 8 %, 14 % ... of the
// width and 3 % of the height.
ScenePoint effectButton(int index) { return {1920.0f * (2 + 6 * index) / 100 + 45, 1080.0f * 3 / 100 + 45}; }

}  // namespace

TEST_F(ParticlesDemoProgram, DragLeavesParticlesPresetsChangeThePictureAndEscapeReturns) {
  start();
  ASSERT_TRUE(open("particlesDemo", presetsAtRest)) << output();
  // The demo's picture in place of the menu's light one: dark where the
  // stroke goes. Not blank: the panel and the first preset's light in the
  // middle.
  const ScenePoint end{1500, 850};
  EXPECT_TRUE(waitUntil([&] { return litShareAround(end, 60) < 0.05; }, patience)) << litShareAround(end, 60);
  EXPECT_TRUE(waitUntil([&] { return screenColours() > 20; }, patience)) << screenColours();
  EXPECT_TRUE(waitUntil([&] { return litShareAround({960, 540}, 60) > 0.3; }, patience));

  stroke({1300, 850}, end, presetsAtRest, [&] {
    EXPECT_TRUE(waitUntil([&] { return litShareAround(end, 60) > 0.2; }, patience)) << litShareAround(end, 60);
  });

  // The third preset (a ring of stars that follows the pointer) has no light
  // of its own in the middle: the picture there goes dark.
  tapAndRest(effectButton(2), presetsAtRest);
  EXPECT_TRUE(waitUntil([&] { return litShareAround({960, 540}, 60) < 0.05; }, patience)) << litShareAround({960, 540}, 60);
  // Chosen on the panel, its stars follow a stroke.
  const ScenePoint far{500, 850};
  EXPECT_LT(litShareAround(far, 60), 0.05);
  stroke({700, 850}, far, presetsAtRest, [&] {
    EXPECT_TRUE(waitUntil([&] { return litShareAround(far, 60) > 0.05; }, patience)) << litShareAround(far, 60);
  });

  const std::size_t mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: particlesDemo", patience, mark)) << output();
  EXPECT_TRUE(program.isRunning());
}

TEST_F(ParticlesDemoProgram, ColorPaintKeepsTheStampOfAStroke) {
  start();
  ASSERT_TRUE(open("color_paint", drawingAtRest)) << output();
  const ScenePoint end{1400, 800};
  stroke({1200, 800}, end, drawingAtRest, [&] { waitUntil([&] { return litShareAround(end, 80) > 0.2; }, patience); });
  // The particles live 1.5 s; once they are gone (nothing moves there any
  // more) the stamp is still there.
  EXPECT_TRUE(waitForStill({end.x - 80, end.y - 80, 160, 160}, patience));
  EXPECT_GT(litShareAround(end, 80), 0.1);
  // "clear" (the panel's second control button) blackens it.
  tapAndRest({1920.0f * 0.88f + 45, 1080.0f * 0.03f + 45}, drawingAtRest);
  EXPECT_TRUE(waitUntil([&] { return litShareAround(end, 80) < 0.02; }, patience)) << litShareAround(end, 80);

  // "rainbow line" chosen on the panel (its button lights up while the
  // pointer rests on it), then a stroke pressed where the pointer jumps:
  // it paints, and its stamp stays.
  const ScenePoint rainbow = effectButton(1);
  tapAndRest(rainbow, drawingAtRest);
  EXPECT_TRUE(waitUntil(
      [&] {
        return shareIn({rainbow.x - 40, rainbow.y - 40, 80, 80},
                       [](const Rgba& c) { return std::max({c.r, c.g, c.b}) > 200; }) > 0.5;
      },
      patience));
  const ScenePoint last{1400, 400};
  jumpAndStroke({1200, 400}, last);
  EXPECT_TRUE(waitForStill({last.x - 80, last.y - 80, 160, 160}, patience));
  EXPECT_GT(litShareAround(last, 80), 0.1);
}
