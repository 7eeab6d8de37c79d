// The colouring screen on real pixels, in its 1920 x 1080 frame buffer: the
// progress bar shows the painted share of the picture, the results line
// reads on its ground, and the strip draws only inside its band however far
// it is dragged.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "games/pictures/coloring/ColoringGame.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tools/content/Backdrop.h"

namespace coloring_test {
namespace {


struct Pixel {
  int r, g, b;
};

// The game's frame buffer read once, for many pixels of one frame.
struct Frame {
  std::vector<unsigned char> rgba;
  Pixel at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * 1920 + static_cast<std::size_t>(x)) * 4;
    return Pixel{rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

class ColoringScreenGL : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    clock.fixFrameRate(60);
    ofSeedRandom(11);
    screen = std::make_unique<ColoringGame>();
    screen->windowResized(1920, 1080);
    ASSERT_TRUE(until([&] { return screen->reportedRest() == "menu"; }));
  }
  // Frames on the stepped clock until `done`; the scene's loader thread
  // reads in real time meanwhile. While it loads (in update) one frame in 30
  // is drawn: a whole frame on software GL costs more than the update and
  // takes the cores the loader thread needs.
  bool until(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit && !done(); ++i) {
      clock.stepFrame(60);
      screen->update();
      if (screen->isReady() || i % 30 == 0) screen->draw();
      if (!screen->isReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  Frame shot() {
    Frame frame;
    screen->frameBuffer()->readToRGBA(frame.rgba);
    return frame;
  }
  Pixel at(int x, int y) { return shot().at(x, y); }
  static bool near(const Pixel& p, Rgba c, int tolerance = 6) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
  }
  void click(int x, int y) {
    screen->mouseMoved(x, y);
    screen->mousePressed(x, y, 0);
    screen->mouseReleased(x, y, 0);
  }

  ofManualClock clock{1000};
  std::unique_ptr<ColoringGame> screen;
};

TEST_F(ColoringScreenGL, TheProgressBarShowsThePaintedShare) {
  click(1210, 580);  // "Hard"
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "painting"; }));
  ColoringCore& play = screen->play();
  ofxInteractiveObject* first = nullptr;
  for (ofxInteractiveObject* o : play.pictureLayer()->getObjects()) {
    first = o;
    break;
  }
  ASSERT_NE(first, nullptr);
  const int regions = play.regionCount();
  ASSERT_GE(regions, 3);
  play.setPaint(4);  // red, the first region's paint in every picture
  click(740, 300);
  ASSERT_TRUE(
      until([&] { return first->getColor() == first->getTargetColor() && screen->reportedRest() == "painting"; }));
  ASSERT_FLOAT_EQ(play.progress(), 1.0f / static_cast<float>(regions));
  // The bar spans 610..1309 at y 1025..1064: filled (green) up to the share,
  // empty (grey) after it.
  const Rgba filled{90, 200, 110, 255}, empty{210, 210, 210, 255};
  const int edge = 610 + 700 / regions;
  EXPECT_TRUE(near(at(615, 1045), filled));
  EXPECT_TRUE(near(at(edge - 5, 1045), filled));
  EXPECT_TRUE(near(at(edge + 5, 1045), empty));
  EXPECT_TRUE(near(at(1300, 1045), empty));
  // The region itself shows red.
  EXPECT_TRUE(near(at(560, 160), Rgba{255, 0, 0, 255}));
}

// The results line ("Успешность 20%" after one region of four or five) is
// drawn white at (960, 600): it reads whole only on a dark ground. Its
// glyphs show, and the ground around the line, above, below and beside it,
// is dark wherever the line passes (over regions and the gaps between).
TEST_F(ColoringScreenGL, TheResultsLineReadsWhiteOnADarkGround) {
  click(1210, 580);  // "Hard"
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "painting"; }));
  screen->play().setPaint(4);  // red, the first region's paint
  click(740, 300);
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "painting"; }));
  ASSERT_TRUE(screen->handlesExit());  // the picture in progress ends the series
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "results"; }));
  ASSERT_FLOAT_EQ(screen->play().successTextCentre().y, 600);
  screen->draw();
  const Frame frame = shot();
  auto luminance = [](const Pixel& p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; };
  int glyphs = 0;
  for (int y = 575; y < 635; ++y) {
    for (int x = 760; x < 1160; ++x) {
      const Pixel p = frame.at(x, y);
      if (p.r >= 230 && p.g >= 230 && p.b >= 230) ++glyphs;
    }
  }
  EXPECT_GT(glyphs, 150) << "the line is drawn";
  for (int x = 740; x <= 1180; x += 4) {
    for (int y : {565, 645}) EXPECT_LE(luminance(frame.at(x, y)), 110) << x << "," << y;
  }
  for (int y = 565; y <= 645; y += 4) {
    for (int x : {740, 1180}) EXPECT_LE(luminance(frame.at(x, y)), 110) << x << "," << y;
  }
}

TEST_F(ColoringScreenGL, TheStripDrawsOnlyInsideItsBand) {
  click(1660, 580);  // "Free"
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "choosing"; }));
  // The first picture (ball, 320 x 200) sits at 300..619 x 182..381, its
  // words across its middle: its fill is read above them.
  const Rgba ball{240, 120, 110, 255};
  EXPECT_TRUE(near(at(460, 222), ball, 12));
  // Dragged 250 px to the left, its left part passes the band's edge (x 233).
  screen->mousePressed(900, 282, 0);
  screen->mouseDragged(775, 282, 0);
  screen->mouseDragged(650, 282, 0);
  screen->draw();
  EXPECT_TRUE(near(at(300, 282), ball, 12)) << "inside the band";
  const Rgba backdrop = backdropColour("coloring");
  EXPECT_TRUE(near(at(200, 282), backdrop)) << "outside the band the backdrop shows";
  EXPECT_FALSE(near(at(200, 282), ball, 12));
}

}  // namespace
}  // namespace coloring_test
