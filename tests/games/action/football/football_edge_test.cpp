// The pitch's edges: a player a finger runs through the ball toward an edge
// at speed, or holds pressed onto a ball lying against the wall, leaves the
// ball on the pitch (the walls keep it in; a ball driven into a goal
// counts). And a finger put down while the camera still flies in, held into
// play, moves nobody.

#include <string>

#include "tests/games/action/football/FootBallFixture.h"

using namespace action::football;
using football_test::FootBallTest;

namespace {

class FootBallEdgeTest : public FootBallTest {
 protected:
  // A red field player taken by finger `id` and made to jump to `at`.
  FootBallPlayer* take(int id, ofVec2f at) {
    match().resetPlayers();
    frame();
    FootBallPlayer* red = player(0, false);
    const ofVec2f home = red->position();
    tracker.touchDown(id, home.x, home.y);
    frame();
    tracker.touchMoved(id, at.x, at.y);
    frame();
    return red;
  }
  // Frames after the finger has lifted, the ball's way checked in each; a
  // goal is waited out (the ball is dropped on the centre spot again).
  void expectBallStaysOnThePitch(const std::string& what) {
    for (int i = 0; i < 300; ++i) {
      frame();
      const ofVec2f b = match().field().ball().getPosition();
      if (b.x < 0 || b.x >= match().width() || b.y < 0 || b.y >= match().height()) {
        ADD_FAILURE() << what << ": the ball left the pitch at " << b;
        return;
      }
    }
    if (match().state() != FootBallState::Play) {
      ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; })) << what;
    }
  }
};

}  // namespace

// The finger runs from 400 pixels before the ball through it to the edge,
// faster and faster, and lifts on the edge's last pixel.
TEST_F(FootBallEdgeTest, APlayerRunThroughTheBallTowardAnEdgeLeavesItOnThePitch) {
  openToPlay();
  const struct {
    const char* edge;
    ofVec2f ball, way;
  } runs[] = {
      {"bottom", {960, 1000}, {0, 1}},   {"top", {960, 80}, {0, -1}},        {"left goal", {80, 540}, {-1, 0}},
      {"right goal", {1840, 540}, {1, 0}}, {"bottom, near", {700, 1030}, {0, 1}}, {"top, near", {700, 45}, {0, -1}},
      {"left, low", {80, 900}, {-1, 0}},  {"right, high", {1840, 150}, {1, 0}},
  };
  int id = 3000;
  for (const auto& run : runs) {
    for (float last : {30.0f, 90.0f, 150.0f}) {
      const std::string what = std::string(run.edge) + ", last step " + std::to_string(static_cast<int>(last));
      ofVec2f edge = run.ball;
      if (run.way.x != 0) edge.x = run.way.x < 0 ? 0 : match().width() - 1;
      if (run.way.y != 0) edge.y = run.way.y < 0 ? 0 : match().height() - 1;
      ofVec2f at = run.ball - run.way * 400;
      take(++id, at);
      placeBall(run.ball);
      float step = 20;
      while (at.distance(edge) > 0.5f) {
        step = std::min(step + 20, last);
        at += run.way * std::min(step, at.distance(edge));
        tracker.touchMoved(id, at.x, at.y);
        frame();
      }
      tracker.touchUp(id, edge.x, edge.y);
      expectBallStaysOnThePitch(what);
    }
  }
}

// The ball lies against a wall or in a corner; the finger drags a player onto
// it (sliding in, or jumping straight onto the wall behind it) and holds it
// there a second.
TEST_F(FootBallEdgeTest, APlayerPressedOntoTheBallAtTheWallLeavesItOnThePitch) {
  openToPlay();
  const struct {
    const char* where;
    ofVec2f ball, onto;
  } presses[] = {{"bottom wall", {960, 1009}, {960, 1079}}, {"on the ball, bottom", {960, 1009}, {960, 1009}},
                 {"top wall", {960, 71}, {960, 0}},         {"on the ball, top", {960, 71}, {960, 71}},
                 {"top left corner", {75, 75}, {0, 0}},      {"bottom right corner", {1845, 1005}, {1919, 1079}},
                 {"beside a post", {60, 230}, {0, 230}}};
  int id = 4000;
  for (const auto& p : presses) {
    for (const bool jump : {false, true}) {
      const std::string what = std::string(p.where) + (jump ? ", jumping onto it" : ", sliding in");
      ofVec2f at = jump ? p.onto : p.ball + (p.ball - p.onto).getNormalized() * 200;
      take(++id, at);
      placeBall(p.ball);
      for (int i = 0; !jump && i < 20; ++i) {
        at += (p.onto - at) * 0.3f;
        tracker.touchMoved(id, at.x, at.y);
        frame();
      }
      for (int i = 0; i < 90; ++i) {
        tracker.touchMoved(id, p.onto.x + static_cast<float>(i % 2), p.onto.y);
        frame();
      }
      tracker.touchUp(id, p.onto.x, p.onto.y);
      expectBallStaysOnThePitch(what);
    }
  }
}

// Put down on a player while the camera flies in and held into play, a
// finger moves nobody; the next one does.
TEST_F(FootBallEdgeTest, AFingerDownBeforePlayMovesNobody) {
  open();
  ASSERT_NE(match().state(), FootBallState::Play);
  FootBallPlayer* red = player(0, false);
  const ofVec2f home = red->home();
  tracker.touchDown(600, home.x, home.y);
  frame();
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  for (int i = 1; i <= 10; ++i) {
    tracker.touchMoved(600, home.x + 20.0f * i, home.y);
    frame();
  }
  EXPECT_EQ(red->position(), home);
  EXPECT_EQ(red->touchId(), -1);
  tracker.touchUp(600, home.x + 200, home.y);
  frame();
  tracker.touchDown(601, home.x, home.y);
  frame();
  tracker.touchMoved(601, home.x + 100, home.y);
  frame();
  EXPECT_NEAR(red->position().x, home.x + 100, 1e-3);
  tracker.touchUp(601, home.x + 100, home.y);
  frame();
}
