// The paint-reveal screen in the running program: opened from the menu's
// second page it shows a picture's bottom image; rubbing uncovers the top
// image, which closes again by itself (the screen is at rest again once it
// has); "next" brings another picture, covered; ESC returns to the menu.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

using test_support::SceneRect;

// The picture above the buttons (design frame).
const SceneRect kPicture{0, 0, 1920, 850};

// The sample pictures' colours (tools/effects/PaintContent.cpp).
const Rgba kTops[] = {{250, 210, 40, 255}, {240, 90, 150, 255}, {110, 210, 250, 255}};
const Rgba kBottoms[] = {{30, 40, 100, 255}, {20, 90, 50, 255}, {80, 45, 30, 255}};

int distance(const Rgba& a, const Rgba& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class PaintProgram : public ProgramUnderTest {
 protected:
  PaintProgram() { contentGames = "paint"; }

  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (HasFatalFailure()) return;
    useDisplay(1920, 1080);
    fasterClosing();
  }

  // The sample mask loses 4 / 1000 of its brightness a drawn frame, so a
  // rubbed picture closes after some 250 frames, which software GL on two
  // cores draws in a minute. This installation's mask loses 12 / 1000: the
  // picture still closes by itself, in a third of the frames.
  void fasterClosing() {
    TiXmlDocument doc;
    const std::string file = (data() / "Paint/mask.xml").string();
    ASSERT_TRUE(doc.LoadFile(file)) << file;
    TiXmlElement* decay = doc.RootElement() ? doc.RootElement()->FirstChildElement("decay") : nullptr;
    ASSERT_NE(decay, nullptr) << file;
    decay->Clear();
    decay->LinkEndChild(new TiXmlText("12"));
    ASSERT_TRUE(doc.SaveFile());
  }

  // Share of the box closer to picture k's top image than to its bottom
  // image: uncovered, fully or in part.
  double uncoveredIn(SceneRect box, int k) {
    return shareIn(box, [k](const Rgba& c) { return distance(c, kTops[k]) < distance(c, kBottoms[k]); });
  }
  // The picture whose bottom image fills most of the screen above the
  // buttons, or -1.
  int shownBottom() {
    for (int k = 0; k < 3; ++k) {
      if (shareIn(kPicture, kBottoms[k], 29) > 0.8) return k;
    }
    return -1;
  }
  // Rubs back and forth over the box (600..1300, 420..660), then holds the
  // button at (800, 500); the caller releases it.
  void rub() {
    moveScene({600, 420});
    std::this_thread::sleep_for(200ms);
    pressScene({600, 420});
    for (int pass = 0; pass < 6; ++pass) {
      const float y = 420 + pass * 48.0f;
      for (int i = 0; i <= 14; ++i) {
        moveScene({pass % 2 == 0 ? 600 + i * 50.0f : 1300 - i * 50.0f, y});
        std::this_thread::sleep_for(40ms);
      }
    }
    moveScene({800, 500});
  }
};

}  // namespace

TEST_F(PaintProgram, RubbingRevealsTheTopPictureWhichClosesAgainAndNextCoversAnother) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("paint")) << output();

  // The buttons have flown in: the screen takes taps.
  ASSERT_TRUE(waitForOutput("Paint: picture at rest", patience)) << output();
  int picture = -1;
  ASSERT_TRUE(waitUntil([&] { return (picture = shownBottom()) >= 0; }, 15s)) << "no bottom picture on screen";

  rub();
  // Held still, the spot under the pointer opens fully.
  const bool revealed = waitUntil([&] { return uncoveredIn({770, 470, 60, 60}, picture) > 0.8; }, 30s);
  const std::size_t released = outputMark();
  releaseScene();
  EXPECT_TRUE(revealed) << "the rubbed area does not show the top picture";
  // The uncovered area closes by itself; the screen says so by being at
  // rest again (the bottom image's small white label is all that stays
  // nearer the top colours). The last frame may reach the screen just after
  // the line.
  ASSERT_TRUE(waitForOutput("Paint: picture at rest", patience, released)) << output().substr(released);
  EXPECT_TRUE(waitUntil([&] { return uncoveredIn(kPicture, picture) < 0.002; }, 10s))
      << uncoveredIn(kPicture, picture);

  // "next" (bottom right) brings another picture, covered; the screen is at
  // rest again once the button's click has played.
  const std::size_t tapped = outputMark();
  clickScene(1800, 960);
  ASSERT_TRUE(waitForOutput("Paint: picture at rest", patience, tapped)) << output().substr(tapped);
  int next = -1;
  EXPECT_TRUE(waitUntil([&] { return (next = shownBottom()) >= 0 && next != picture; }, 15s)) << next;
  for (const Rgba& top : kTops) EXPECT_LT(shareIn(kPicture, top, 29), 0.005);

  const std::size_t mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: paint", 15s, mark)) << output();
}
