// A finger that pressed "play" and stays down while the menu gives way to the
// swarm belongs to the menu: its fast swipes over the microbes burst none.
// The next finger's do.

#include <functional>
#include <vector>

#include "tests/games/action/microbes/MicrobesFixture.h"

using namespace action::microbes;
using microbes_test::MicrobesGameTest;

namespace {

// A fast swipe step of 300 pixels straight through every microbe alive, from
// 150 pixels before its centre to 150 pixels past it.
void swipeThroughEvery(blobTracker& tracker, MicrobesGame& game, int id, const std::function<void()>& frame) {
  std::vector<ofVec2f> centres;
  for (const auto& m : game.session().swarm().microbes()) {
    if (m->alive()) centres.push_back(m->centre());
  }
  for (const ofVec2f& c : centres) {
    tracker.touchMoved(id, c.x - 150, c.y);
    frame();
    tracker.touchMoved(id, c.x + 150, c.y);
    frame();
  }
}

int alive(MicrobesGame& game) {
  int n = 0;
  for (const auto& m : game.session().swarm().microbes()) n += m->alive() ? 1 : 0;
  return n;
}

TEST_F(MicrobesGameTest, AFingerHeldSincePlayWasPressedBurstsNothingTheNextOneDoes) {
  const ofVec2f play = centre(object("menu", "button_play"));
  tracker.touchDown(500, play.x, play.y);
  frame();
  ASSERT_EQ(game->state(), MicrobesGameState::MenuOut);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "game"; }));
  ageSwarm();
  const int before = alive(*game);
  ASSERT_GT(before, 0);
  swipeThroughEvery(tracker, *game, 500, [&] { frame(); });
  EXPECT_EQ(alive(*game), before) << "a finger down since the menu burst microbes";
  tracker.touchUp(500, 0, 0);
  frame();
  tracker.touchDown(501, 0, 0);
  frame();
  const int beforeNext = alive(*game);
  swipeThroughEvery(tracker, *game, 501, [&] { frame(); });
  EXPECT_LT(alive(*game), beforeNext) << "the next finger's swipe";
  tracker.touchUp(501, 0, 0);
  frame();
}

}  // namespace
