// The fish pond in the running program: opened from the menu's second page
// the pond shows with its fish, the fish move between two shots, a click
// ripples the water there (the pond's own line says where), and ESC returns
// to the menu.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

// The sample content's colours (tools/effects/FishContent.cpp).
const Rgba kPond{40, 120, 150, 255};
const Rgba kFish[] = {{255, 120, 30, 255}, {210, 120, 30, 255}, {250, 220, 40, 255}};

int distance(const Rgba& a, const Rgba& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
bool isFish(const Rgba& c) {
  for (const Rgba& f : kFish)
    if (distance(c, f) < 60) return true;
  return false;
}

class FishProgram : public ProgramUnderTest {
 protected:
  FishProgram() { contentGames = "fish"; }

  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  double pondShare() {
    return shareIn({}, [](const Rgba& c) { return distance(c, kPond) < 40; });
  }
  // Where the fish are: the share of the screen they cover and their centre.
  struct Fish {
    double share = 0;
    ScenePoint centre;
    bool operator!=(const Fish& o) const {
      return share != o.share || std::abs(centre.x - o.centre.x) >= 1 || std::abs(centre.y - o.centre.y) >= 1;
    }
  };
  Fish fish() {
    Fish f;
    f.share = shareIn({}, isFish, &f.centre);
    return f;
  }
  // Share of the pixels within 100 scene pixels of (x, y) that are neither
  // the still pond's colour nor a fish: the water's shading there.
  double wavesNear(float x, float y) {
    return shareIn({x - 100, y - 100, 200, 200}, [](const Rgba& c) { return distance(c, kPond) > 25 && !isFish(c); });
  }
};

}  // namespace

TEST_F(FishProgram, ThePondShowsFishSwimAClickRipplesAndEscapeLeaves) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("fish")) << output();

  ASSERT_TRUE(waitUntil([&] { return pondShare() > 0.5; }, 30s)) << "no pond on screen: " << pondShare();
  Fish before;
  ASSERT_TRUE(waitUntil([&] { return (before = fish()).share > 0; }, 15s)) << "no fish on screen";
  EXPECT_TRUE(waitUntil(
      [&] {
        const Fish after = fish();
        return after != before && after.share > 0;
      },
      15s))
      << "the fish do not move";

  // A click makes a ripple at its point of the pond: the pond says so, and
  // then the water is shaded there.
  ASSERT_TRUE(waitForOutput("Fish: pond at rest", patience)) << output();
  const float x = 600, y = 400;
  const std::size_t clicked = outputMark();
  clickScene(x, y);
  // The window is a pixel larger than the screen each way, so the point may
  // land a pixel off; an idle ripple elsewhere may come first.
  auto rippledAtTheClick = [&] {
    const std::string out = output();
    for (std::size_t at = out.find("Fish: ripple at ", clicked); at != std::string::npos;
         at = out.find("Fish: ripple at ", at + 1)) {
      int rx = 0, ry = 0;
      if (std::sscanf(out.c_str() + at, "Fish: ripple at %d, %d", &rx, &ry) == 2 && std::abs(rx - 600) <= 3 &&
          std::abs(ry - 400) <= 3) {
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(waitUntil(rippledAtTheClick, 30s)) << output().substr(clicked);
  EXPECT_TRUE(waitUntil([&] { return wavesNear(x, y) > 0.2; }, 20s)) << "no ripple where clicked";

  const std::size_t mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: fish", 15s, mark)) << output();
}
