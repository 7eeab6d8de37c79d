// The paint screen on real pixels: which input paints into the mask, a touch
// on the bar outside a letterboxed frame, and the frame it draws.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/paint/PaintEffect.h"
#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "tests/effects/PaintContentGLTest.h"
#include "tests/support/TempFolder.h"

using namespace effects;

namespace {

class PaintGLTest : public paint_test::PaintContentGLTest {
 protected:
  void SetUp() override {
    PaintContentGLTest::SetUp();
    if (HasFatalFailure()) return;
    clock.fixFrameRate(60);
    tracker.setScreenSize(1920, 1080);
  }
  void TearDown() override {
    ofInputState::get().releaseAll();
    PaintContentGLTest::TearDown();
  }
  std::unique_ptr<PaintEffect> make(int nativeW = 1920, int nativeH = 1080) {
    const std::string xml =
        "<native_width>" + std::to_string(nativeW) + "</native_width><native_height>" + std::to_string(nativeH) +
        "</native_height><image><top>Paint/pictures/sun_top.jpg</top><bottom>Paint/pictures/sun_bottom.jpg</bottom>"
        "</image><mask_path>Paint/mask.xml</mask_path>"
        "<prev_button>Paint/objects/buttons/prev_button.xml</prev_button>"
        "<next_button>Paint/objects/buttons/next_button.xml</next_button>"
        "<sound_clicked_button>Paint/objects/buttons/click_sound.xml</sound_clicked_button>"
        "<anim_path>Paint/animations.xml</anim_path>";
    auto effect = std::make_unique<PaintEffect>();
    effect->setSecondTracker(&tracker);
    effect->loadSettings(folder.write("settings.xml", xml));
    return effect;
  }
  // The blurred mask's red channel (mask pixels, one per 12 x 12) after a
  // frame's painting and render.
  std::vector<unsigned char> paintedMask(PaintEffect& effect) {
    clock.stepFrame(60);
    effect.updateInteraction();
    effect.update();
    effect.getMask()->render(false);
    std::vector<unsigned char> rgba;
    effect.getMask()->getBlurredMask().readToRGBA(rgba);
    std::vector<unsigned char> red;
    for (std::size_t i = 0; i < rgba.size(); i += 4) red.push_back(rgba[i]);
    return red;
  }
  static int at(const std::vector<unsigned char>& mask, int maskWidth, int nativeX, int nativeY) {
    return mask[std::size_t(nativeY / 12) * maskWidth + nativeX / 12];
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  TempFolder folder;
};

}  // namespace

TEST_F(PaintGLTest, TouchesPaintAndTheMouseOnlyWithoutThem) {
  auto effect = make();
  effect->update();  // ready: input reaches it from now on
  effect->mousePressed(960, 540, 0);

  // The mouse alone paints where it is.
  std::vector<unsigned char> mask = paintedMask(*effect);
  EXPECT_GT(at(mask, 160, 960, 540), 100);
  EXPECT_EQ(at(mask, 160, 300, 300), 0);

  // With a touch down only the touch paints, even with the button held.
  effect->getMask()->beginMask();
  ofClear(0, 0, 0, 0);
  effect->getMask()->endMask();
  tracker.touchDown(3, 300, 300);
  mask = paintedMask(*effect);
  EXPECT_GT(at(mask, 160, 300, 300), 100);
  EXPECT_EQ(at(mask, 160, 960, 540), 0);
}

TEST_F(PaintGLTest, ATouchOnTheBarOfALetterboxedFramePaintsNothing) {
  // 2560 x 1080 on the 1920 x 1080 screen: a bar of 135 px above the frame.
  auto effect = make(2560, 1080);
  tracker.touchDown(1, 960, 0);
  tracker.touchDown(2, 100, 1079);
  std::vector<unsigned char> mask = paintedMask(*effect);
  for (std::size_t i = 0; i < mask.size(); ++i) ASSERT_EQ(mask[i], 0) << "mask pixel " << i;
  // A touch inside the frame does paint.
  tracker.touchDown(3, 960, 540);
  mask = paintedMask(*effect);
  EXPECT_GT(at(mask, 213, 1280, 540), 100);
}

TEST_F(PaintGLTest, TheFrameShowsTheBottomPictureWithTheTopWhereRubbed) {
  auto effect = make();
  // The pictures are held as textures only: their decoded pixels went after
  // the upload, and the frame below is drawn from the textures.
  const PaintPicture* picture = effect->getCurrentPicture();
  ASSERT_NE(picture, nullptr);
  for (const ofImage* image : {&picture->top, &picture->bottom}) {
    EXPECT_TRUE(image->isAllocated());
    EXPECT_FALSE(image->getPixelsRef().isAllocated());
    EXPECT_EQ(image->getWidth(), 1920);
  }
  clock.stepFrame(60);
  effect->update();  // draws the top picture into source A
  effect->mousePressed(600, 300, 0);
  for (int i = 0; i < 3; ++i) effect->updateInteraction();
  ofFbo screen;
  screen.allocate(1920, 1080, GL_RGBA);
  screen.begin();
  effect->draw();
  screen.end();
  std::vector<unsigned char> rgba;
  screen.readToRGBA(rgba);
  auto pixel = [&](int x, int y) { return &rgba[(std::size_t(y) * 1920 + x) * 4]; };
  // Bottom (30, 40, 100) away from the stroke; under the one blurred disc
  // mostly the top (250, 210, 40).
  EXPECT_NEAR(pixel(1500, 300)[0], 30, 12);
  EXPECT_NEAR(pixel(1500, 300)[2], 100, 12);
  EXPECT_GT(pixel(600, 300)[0], 150);
  EXPECT_LT(pixel(600, 300)[2], 75);
}
