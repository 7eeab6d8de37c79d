// The seasons game headless on the stepped clock: a winter at rest under
// snow that covers the flock asks for no frame, a touch asks again, and the
// rubbed snow closes and lets the screen rest once more; the flock keeps its
// pace in time however often the loop updates.

#include "effects/boids/BoidFlock.h"
#include "tests/games/action/seasons/SeasonsFixture.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

// Frames, at most `limit`, until the screen asks for none; then `still`
// frames more in which it asks for none either.
bool settlesAndStays(const std::function<bool()>& asks, const std::function<void()>& frame, int limit, int still) {
  int i = 0;
  for (; i < limit && asks(); ++i) frame();
  if (asks()) return false;
  for (int k = 0; k < still; ++k) {
    frame();
    if (asks()) return false;
  }
  return true;
}

}  // namespace

TEST_F(SeasonsGameTest, AWinterAtRestUnderWholeSnowAsksForNoFrameUntilTouched) {
  snowAlpha = 255;
  choose(SeasonsMenu::Winter);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "winter"; }));
  auto asks = [&] { return game->needsDraw(); };
  auto step = [&] { frame(); };
  EXPECT_TRUE(settlesAndStays(asks, step, 30, 300)) << "the snow covers the flock and nothing else moves";

  // Rubbing opens the snow: frames again while its mask closes.
  drag(ofVec2f(300, 300), ofVec2f(600, 300));
  EXPECT_TRUE(game->needsDraw());
  frame();
  EXPECT_TRUE(game->needsDraw()) << "the rubbed snow closes again frame by frame";
  EXPECT_TRUE(settlesAndStays(asks, step, 2000, 300)) << "closed again, the winter rests";
}

TEST_F(SeasonsGameTest, AWinterWhoseSnowLetsTheFlockThroughKeepsDrawing) {
  snowAlpha = 200;
  choose(SeasonsMenu::Winter);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "winter"; }));
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_TRUE(game->needsDraw()) << "the flock flies under thin snow, frame " << i;
  }
}

// The loop sleeps between the flock's pictures while nothing else moves, so
// it updates less often than at full rate: the birds fly as far in a second
// all the same. Over a tenth of a second they fly nearly straight, so the
// way between two updates, summed, is close to the way flown.
TEST_F(SeasonsGameTest, TheFlockKeepsItsPaceHoweverOftenTheLoopUpdates) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "summer"; }));
  const std::vector<effects::Boid>& birds = game->flock()->boids;
  ASSERT_FALSE(birds.empty());
  // The way all birds fly in two seconds of updates at `updatesPerSecond`.
  auto flown = [&](int updatesPerSecond) {
    double way = 0;
    for (int i = 0; i < 2 * updatesPerSecond; ++i) {
      std::vector<ofVec2f> before;
      for (const effects::Boid& b : birds) before.push_back(b.location);
      clock.stepFrame(static_cast<float>(updatesPerSecond));
      game->updateInteraction();
      game->update();
      for (std::size_t k = 0; k < birds.size(); ++k) way += before[k].distance(birds[k].location);
    }
    return way;
  };
  const double atFullRate = flown(90);
  ASSERT_GT(atFullRate, 0) << "the birds fly";
  for (const int updatesPerSecond : {30, 10}) {
    SCOPED_TRACE(updatesPerSecond);
    EXPECT_GT(flown(updatesPerSecond), 0.7 * atFullRate);
  }
}
