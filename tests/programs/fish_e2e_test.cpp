// The fish pond in the running program: opened from the menu's second page
// the pond shows with its fish, the fish move between two shots, a click
// ripples the water there, and ESC returns to the menu.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

struct Rgb {
  int r, g, b;
};

// The sample content's colours (tools/effects/FishContent.cpp).
const Rgb kPond{40, 120, 150};
const Rgb kFish[] = {{255, 120, 30}, {210, 120, 30}, {250, 220, 40}};

int distance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
bool isFish(const Rgb& c) {
  for (const Rgb& f : kFish)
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

  struct Sample {
    float x, y;
    Rgb c;
  };
  // The screen sampled every 8 scene pixels (240 x 135).
  std::vector<Sample> samples() {
    std::vector<Sample> out;
    const std::vector<std::string> colours = sampledColours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
      Sample s{static_cast<float>(i % 240) * 8 + 4, static_cast<float>(i / 240) * 8 + 4, {}};
      std::sscanf(colours[i].c_str(), "%d,%d,%d", &s.c.r, &s.c.g, &s.c.b);
      out.push_back(s);
    }
    return out;
  }
  double pondShare() {
    int n = 0;
    const auto all = samples();
    for (const Sample& s : all) n += distance(s.c, kPond) < 40 ? 1 : 0;
    return all.empty() ? 0 : static_cast<double>(n) / all.size();
  }
  std::set<std::size_t> fishSamples() {
    std::set<std::size_t> out;
    const auto all = samples();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (isFish(all[i].c)) out.insert(i);
    return out;
  }
  // Share of the samples within 100 scene pixels of (x, y) that are neither
  // the still pond's colour nor a fish: the water's shading there.
  double wavesNear(float x, float y) {
    int waves = 0, total = 0;
    for (const Sample& s : samples()) {
      if (std::abs(s.x - x) > 100 || std::abs(s.y - y) > 100) continue;
      ++total;
      if (distance(s.c, kPond) > 25 && !isFish(s.c)) ++waves;
    }
    return total > 0 ? static_cast<double>(waves) / total : 0;
  }
};

}  // namespace

TEST_F(FishProgram, ThePondShowsFishSwimAClickRipplesAndEscapeLeaves) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  for (int attempt = 0; attempt < 3 && menuPage() != 1; ++attempt) showMenuPage(1);
  ASSERT_TRUE(openGame("fish")) << output();

  ASSERT_TRUE(waitUntil([&] { return pondShare() > 0.5; }, 30s)) << "no pond on screen: " << pondShare();
  std::set<std::size_t> before;
  ASSERT_TRUE(waitUntil([&] { return !(before = fishSamples()).empty(); }, 15s)) << "no fish on screen";
  std::set<std::size_t> after;
  EXPECT_TRUE(waitUntil([&] { return (after = fishSamples()) != before && !after.empty(); }, 15s))
      << "the fish do not move";

  // Wait for calm water at the spot, then click there.
  const float x = 600, y = 400;
  ASSERT_TRUE(waitUntil([&] { return wavesNear(x, y) < 0.05; }, 40s)) << wavesNear(x, y);
  clickScene(x, y);
  EXPECT_TRUE(waitUntil([&] { return wavesNear(x, y) > 0.2; }, 10s)) << "no ripple where clicked";

  const std::size_t mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: fish", 15s, mark)) << output();
}
