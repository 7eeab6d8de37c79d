// The goodies game on real pixels: a landed pill is drawn where its body
// lies, in its colour, and its shadow lies under it, moved a little away from
// the middle of the table; a pill against a wall shows whole.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "tests/games/action/goodies/GoodiesFixture.h"
#include "tests/support/LogRecorder.h"

using namespace action::goodies;

namespace {

struct Pixel {
  int r, g, b;
};

class GoodiesGLTest : public goodies_test::GameFixture {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    GameFixture::SetUp();
  }
  // The game's frame, drawn now: 8-bit RGBA, top row first.
  std::vector<unsigned char> picture() {
    frame();
    game->draw();
    std::vector<unsigned char> rgba;
    game->frameBuffer()->readToRGBA(rgba);
    return rgba;
  }
  static Pixel at(const std::vector<unsigned char>& rgba, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 1920 + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  static bool near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
};

// The colour that stands out in a pill of each colour index (red, green,
// blue, yellow): the named channels well above the others.
bool pillColoured(int colour, Pixel c) {
  switch (colour) {
    case 0:
      return c.r > 2 * c.g && c.r > 2 * c.b && c.r > 90;
    case 1:
      return c.g > 2 * c.r && c.g > 2 * c.b && c.g > 90;
    case 2:
      return c.b > 2 * c.r && c.b > c.g + 40 && c.b > 90;
    default:
      return c.r > 2 * c.b && c.g > 2 * c.b && c.r > 90 && c.g > 90;
  }
}

TEST_F(GoodiesGLTest, ALandedPillIsDrawnWhereItsBodyLiesWithItsShadowMovedAwayFromTheMiddle) {
  play();
  // The pills laid apart on the table, still.
  const ofVec2f spots[] = {{420, 420}, {1500, 420}, {440, 700}, {1480, 690}};
  const auto& pills = match().pills()->pills();
  // One spot per pill: the sample content has one set of four.
  ASSERT_EQ(pills.size(), std::size(spots));
  for (std::size_t i = 0; i < pills.size(); ++i) {
    pills[i]->body.setPosition(spots[i]);
    pills[i]->body.setVelocity(0, 0);
  }
  const std::vector<unsigned char> rgba = picture();
  const Pixel table = at(rgba, 960, 300);
  for (std::size_t i = 0; i < pills.size(); ++i) {
    const ofVec2f p = pills[i]->position();
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    EXPECT_TRUE(pillColoured(pills[i]->colour, at(rgba, x, y))) << "pill " << i << " at " << p;
    // Along the pill's row, the shadow's edges: where the darker disc gives
    // way to the table on either side.
    int left = x, right = x;
    while (left > 0 && !near(at(rgba, left, y), table, 4)) --left;
    while (right < 1919 && !near(at(rgba, right, y), table, 4)) ++right;
    const float middle = (left + right) / 2.0f;
    // The shadow's picture is 192 wide, its corner 96 up and left of the pill,
    // pushed away from the middle by a fortieth of its distance to it.
    const float corner = p.x - 96;
    const float expected = corner - (960 - corner) / 40 + 96;
    EXPECT_NEAR(right - left, 192, 6) << "pill " << i;
    EXPECT_NEAR(middle, expected, 3) << "pill " << i;
    EXPECT_GT((middle - p.x) * (p.x - 960), 0) << "pill " << i << ": away from the middle";
  }
}

// A pill pressed against a wall, its length toward it, shows as much of its
// colour as in the middle of the table: none of it runs off the window.
TEST_F(GoodiesGLTest, APillAgainstAnyWallShowsWhole) {
  play();
  const auto& pills = match().pills()->pills();
  ASSERT_EQ(pills.size(), 4u);
  Dainty& red = *pills[0];
  for (std::size_t i = 1; i < pills.size(); ++i) {
    pills[i]->body.setPosition(760 + 150 * static_cast<float>(i), 640);
    pills[i]->body.setVelocity(0, 0);
  }
  const auto redPixels = [&] {
    const std::vector<unsigned char> rgba = picture();
    int n = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) n += pillColoured(0, at(rgba, x, y)) ? 1 : 0;
    }
    return n;
  };
  // The red of the rest of the picture (the red glutton), with the pill
  // off the table.
  red.body.setPosition(-1000, -1000);
  red.body.setVelocity(0, 0);
  const int rest = redPixels();
  red.body.setPosition(960, 400);
  red.body.setRotation(0);
  const int whole = redPixels() - rest;
  ASSERT_GT(whole, 3000);
  const struct {
    const char* wall;
    ofVec2f start, push;
    float turn;
  } walls[] = {{"left", {300, 400}, {-1, 0}, 0},
               {"top", {960, 300}, {0, -1}, 90},
               {"bottom", {960, 800}, {0, 1}, 90},
               {"right", {1620, 400}, {1, 0}, 0}};
  for (const auto& w : walls) {
    SCOPED_TRACE(w.wall);
    red.body.setPosition(w.start);
    for (int f = 0; f < 60; ++f) {
      red.body.setVelocity(w.push * 10);
      red.body.setRotation(w.turn);
      frame();
    }
    red.body.setVelocity(0, 0);
    red.body.setAngularVelocity(0);
    const int shown = redPixels() - rest;
    EXPECT_GT(shown, whole * 99 / 100) << "at " << red.position() << ": " << shown << " of " << whole;
  }
}

}  // namespace

namespace {

// The result as a child sees it once the panel stands: the panel in the
// middle of the screen across, and each of its two lines (what it tells,
// then the time) centred on it; below the table's middle, where the game
// writes the times. The match is dawdled to a two-figure second, the
// commonest length of a time.
TEST_F(GoodiesGLTest, TheResultPanelAndItsLinesStandInTheMiddleAcross) {
  play();
  clock.advanceMillis(41000);
  feedAll();
  ASSERT_EQ(match().state(), GoodiesState::Result);
  ASSERT_TRUE(until([&] { return match().result().panelShown(); }));
  ASSERT_EQ(match().gluttons()->matchText().size(), 4u) << match().gluttons()->matchText();
  const std::vector<unsigned char> rgba = picture();
  // The panel: its fill, the sample content's (255, 240, 170).
  const Pixel fill{255, 240, 170};
  int left = 1920, right = -1, top = 1080, bottom = -1;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      if (!near(at(rgba, x, y), fill, 6)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(right - left, 200) << "no panel";
  EXPECT_NEAR((left + right) / 2.0, 960, 4) << "panel from x " << left << " to " << right;
  EXPECT_GT(top, 540) << "the times are written below the middle";
  // A line: whatever is not the panel's fill within the rows of its time,
  // inside the panel's border.
  const auto line = [&](const ofRectangle& time) {
    int from = right, to = left;
    for (int y = static_cast<int>(time.getTop()); y <= static_cast<int>(time.getBottom()); ++y) {
      for (int x = left + 12; x <= right - 12; ++x) {
        if (near(at(rgba, x, y), fill, 40)) continue;
        from = std::min(from, x), to = std::max(to, x);
      }
    }
    return std::make_pair(from, to);
  };
  const ofRectangle matchTime = GoodiesResult::matchTimeBox(match().gluttons()->matchText(), match().gluttons()->font());
  const ofRectangle best = match().result().bestTimeBox();
  for (const auto& [what, time] : {std::make_pair("match time", matchTime), std::make_pair("best time", best)}) {
    const auto [from, to] = line(time);
    EXPECT_LT(from, time.getLeft() - 40) << what << ": its line tells what the time is";
    EXPECT_NEAR((from + to) / 2.0, 960, 12) << what << ": line from x " << from << " to " << to;
  }
}

// The sample content is complete: a new game screen, from its loading
// screen through the menu into play, writes no line that reports an error
// or a warning (the cameras' depth-of-field shaders, the models and the
// fonts all load).
TEST_F(GoodiesGLTest, TheSampleContentLoadsWithoutAnErrorLine) {
  LogRecorder log;
  testing::internal::CaptureStdout();
  openScreen([](Goodies& g) { g.windowResized(1920, 1080); });
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  play();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("error"), std::string::npos) << out;
  for (const LogRecorder::Entry& e : log.entries()) {
    EXPECT_LT(e.level, OF_LOG_WARNING) << ofFormatLogLine(e.level, e.module, e.message);
  }
}

}  // namespace
