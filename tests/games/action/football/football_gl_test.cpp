// Table football on real pixels (software GL under an X display): no ball
// and no shadow while the ball is transparent, a ball and its shadow once
// it has landed, and scoreboard numbers without leading zeros.

#include <algorithm>
#include <cstdlib>

#include "ofFbo.h"
#include "ofOffscreenContext.h"
#include "tests/games/action/football/FootBallFixture.h"
#include "tests/support/LogRecorder.h"
#include "tools/content/Backdrop.h"

using namespace action::football;

namespace {

class FootBallGLTest : public football_test::FootBallTest {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    FootBallTest::SetUp();
  }
  // The frame buffer's picture, 8-bit RGBA, top row first.
  std::vector<unsigned char> picture() {
    std::vector<unsigned char> rgba;
    game->frameBuffer()->readToRGBA(rgba);
    return rgba;
  }
  static const unsigned char* pixel(const std::vector<unsigned char>& rgba, int x, int y) {
    return &rgba[(static_cast<std::size_t>(y) * 1920 + static_cast<std::size_t>(x)) * 4];
  }
  // Pixels of the rectangle that differ from the pitch's colour.
  static int offPitch(const std::vector<unsigned char>& rgba, int x0, int y0, int w, int h) {
    const Rgba pitch = backdropColour("football_game");
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char* p = pixel(rgba, x, y);
        if (std::abs(p[0] - pitch.r) > 6 || std::abs(p[1] - pitch.g) > 6 || std::abs(p[2] - pitch.b) > 6) ++count;
      }
    }
    return count;
  }
  // How many columns of the rectangle hold dark (text) pixels.
  static int inkedColumns(const std::vector<unsigned char>& rgba, int x0, int y0, int w, int h) {
    int columns = 0;
    for (int x = x0; x < x0 + w; ++x) {
      for (int y = y0; y < y0 + h; ++y) {
        const unsigned char* p = pixel(rgba, x, y);
        if (p[0] < 90 && p[1] < 90 && p[2] < 90) {
          ++columns;
          break;
        }
      }
    }
    return columns;
  }
};

}  // namespace

TEST_F(FootBallGLTest, NoBallOrShadowUntilTheBallShowsThenBoth) {
  open();
  ASSERT_EQ(match().state(), FootBallState::CameraFlight);
  frame();
  ASSERT_EQ(match().ball().alpha, 0);
  EXPECT_EQ(offPitch(picture(), 800, 380, 320, 320), 0) << "the centre spot shows the pitch alone";
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  frame();
  const std::vector<unsigned char> played = picture();
  EXPECT_GT(offPitch(played, 890, 470, 140, 140), 5000) << "the ball covers the centre spot";
  // The light stands left of the centre: the shadow falls to the right of
  // the ball, darker than the pitch.
  const Rgba pitch = backdropColour("football_game");
  int shaded = 0;
  for (int x = 1030; x < 1100; ++x) {
    const unsigned char* p = pixel(played, x, 540);
    if (p[0] < pitch.r - 10 && p[1] < pitch.g - 10 && p[2] < pitch.b - 10) ++shaded;
  }
  EXPECT_GT(shaded, 5) << "no shadow beside the ball";
}

TEST_F(FootBallGLTest, ScoreboardNumbersHaveNoLeadingZeros) {
  openToPlay();
  match().setScores(7, 12);
  frame();
  const std::vector<unsigned char> rgba = picture();
  // The sample's scoreboards: (700, 20) and (1020, 20), 200 x 90.
  const int seven = inkedColumns(rgba, 700, 20, 200, 90);
  const int twelve = inkedColumns(rgba, 1020, 20, 200, 90);
  EXPECT_GT(seven, 5);
  EXPECT_LT(seven * 10, twelve * 7) << "one digit is drawn narrower than two";
}

// The debug view marks the left goal red and the right goal blue.
TEST_F(FootBallGLTest, TheDebugViewMarksTheGoals) {
  football_test::ContentSwap settings("FootBall/settings.xml",
                                      "<footBallSettings><isDrawDebug>1</isDrawDebug></footBallSettings>");
  openToPlay();
  frame();
  const std::vector<unsigned char> rgba = picture();
  const unsigned char* left = pixel(rgba, 55, 540);    // inside the left goal rectangle
  const unsigned char* right = pixel(rgba, 1845, 540);  // inside the right one
  EXPECT_GT(left[0], left[2]) << "reddish";
  EXPECT_GT(right[2], right[0]) << "bluish";
}

// The sample content is complete: from the loading screen into play no
// line reports an error or a warning (the depth-of-field shaders of the
// cameras, the players file, the models and fonts all load).
TEST_F(FootBallGLTest, TheSampleContentLoadsWithoutAnErrorLine) {
  LogRecorder log;
  testing::internal::CaptureStdout();
  openToPlay();
  frame();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("error"), std::string::npos) << out;
  for (const LogRecorder::Entry& e : log.entries()) {
    EXPECT_LT(e.level, OF_LOG_WARNING) << ofFormatLogLine(e.level, e.module, e.message);
  }
}
