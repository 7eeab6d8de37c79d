// Guess-the-sound on real pixels: the picture of a turn lies under the
// particles, and once the child has chased them and the rest scattered, its
// own colour fills the frame.

#include <vector>

#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tools/action/GuessSoundContent.h"

using namespace action::guess_sound;

namespace guess_sound_test {
namespace {

class GuessSoundPixels : public GuessSoundTest {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    GuessSoundTest::SetUp();
  }
  // The share of the frame's pixels within a few steps of `colour`.
  double share(const Rgba& colour) {
    game->draw();
    std::vector<unsigned char> rgba;
    game->frameBuffer()->readToRGBA(rgba);
    std::size_t near = 0, all = rgba.size() / 4;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
      near += std::abs(rgba[i] - colour.r) <= 6 && std::abs(rgba[i + 1] - colour.g) <= 6 &&
              std::abs(rgba[i + 2] - colour.b) <= 6;
    }
    return all == 0 ? 0 : static_cast<double>(near) / static_cast<double>(all);
  }
};

TEST_F(GuessSoundPixels, AfterTheScatterThePicturesColourFillsTheFrame) {
  // Software GL is slow: a changed frame is drawn every 15th frame only.
  drawEvery = 15;
  open();
  choose("tools");
  Rgba hammer{};
  for (const GuessSoundSamplePicture& p : guessSoundSamplePictures()) {
    if (std::string(p.name) == "hammer") hammer = p.colour;
  }
  const double covered = share(hammer);
  EXPECT_LT(covered, 0.5) << "the particles hide most of the picture";
  chase();
  ASSERT_NE(core().revealTime(), 0u);
  ASSERT_TRUE(until([&] { return !core().particlesMoving(); }));
  const double shown = share(hammer);
  EXPECT_GT(shown, 0.85) << "before the chase " << covered;
}

}  // namespace
}  // namespace guess_sound_test
