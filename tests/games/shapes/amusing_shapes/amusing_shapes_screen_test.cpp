// The amusing shapes screen headless on the stepped clock with the generated
// content: loading, the at-rest lines, touches through a blob tracker and
// the mouse beside them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SampleContent.h"
#include "tests/games/shapes/ShapesContent.h"

namespace {

using shapes::amusing_shapes::AmusingShapes;
using shapes::amusing_shapes::ShapesState;

// Plays the screen from outside: fingers go in through the blob tracker, the mouse through the
// screen's own handlers, and results are read from the inner game and the log. Tests open the
// screen and wait for the menu's rest; those that need a level then click play and wait for the
// rest named "game". Waiting for a reported rest matters because touch points are looked up just
// before use, and an object still moving could have left its point.
class AmusingShapesScreenTest : public test_support::GameScreenFixture<AmusingShapes> {
 protected:
  AmusingShapesScreenTest() : GameScreenFixture(90, 2000) {}
  void SetUp() override { start(8); }
  void open() { openScreen(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) frame();
  }
  // The whole name is compared, so waiting for "game" is not satisfied while the screen reports
  // "cover held".
  bool rests(const std::string& state) {
    return until([&] { return game->reportedRest() == state; });
  }
  ofVec2f middle(const std::string& layer, const std::string& name) { return centre(object(layer, name)); }
  // Press and release come with no frame between them. Coordinates are cut to whole pixels, so
  // 412.7 becomes 412.
  void click(const ofVec2f& p) {
    game->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    game->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
};

TEST_F(AmusingShapesScreenTest, TheMenuRestsThenPlayLeadsToALevelWhoseCoversRest) {
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(game->game().state(), ShapesState::Menu);
  ASSERT_TRUE(rests("menu"));
  click(middle("menu", "play"));
  ASSERT_TRUE(rests("game"));
  EXPECT_TRUE(game->game().inputEnabled());
  EXPECT_EQ(game->game().covers().size(), 6u);
  // Still: nothing to draw.
  step(3);
  // A rest that still asked for drawing after three more frames would not be a rest.
  EXPECT_FALSE(game->needsDraw());
}

TEST_F(AmusingShapesScreenTest, AFingerOnTheKnobChoosesTheModeAndTheMouseWaitsMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(rests("menu"));
  const ofVec2f knob = middle("menu", "level");
  tracker.touchDown(31, knob.x, knob.y);
  // Twenty moves of 10 pixels end at knob.y + 200, the point of the later lift, so the lift itself
  // adds no travel.
  for (int dy = 10; dy <= 200; dy += 10) tracker.touchMoved(31, knob.x, knob.y + dy);
  EXPECT_EQ(game->activeTouches(), 1);
  // The mouse is ignored while the finger is down.
  click(middle("menu", "sound"));
  // The switch toggles, so a click that got through would have turned the sound off.
  EXPECT_TRUE(game->game().soundEnabled());
  tracker.touchUp(31, knob.x, knob.y + 200);
  // No frame runs after the lift, so the mode must already be set when touchUp returns.
  EXPECT_EQ(game->game().gameMode(), "items");
  EXPECT_EQ(game->activeTouches(), 0);
  step(2);
  click(middle("menu", "sound"));
  EXPECT_FALSE(game->game().soundEnabled());
}

TEST_F(AmusingShapesScreenTest, AFingerAlreadyDownWhenTheGameStartsNeverCountsBelowZero) {
  // The finger lands before the screen opens, so the screen meets a lift without its press; plain
  // subtraction would take the count from 0 to -1.
  tracker.touchDown(40, 100, 100);
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(rests("menu"));
  tracker.touchUp(40, 100, 100);
  EXPECT_EQ(game->activeTouches(), 0);
  step(2);
  click(middle("menu", "sound"));
  EXPECT_FALSE(game->game().soundEnabled()) << "the mouse still works";
}

TEST_F(AmusingShapesScreenTest, AHeldCoverHasARestOfItsOwnSaidOnceHoweverLongTheDrag) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(rests("menu"));
  click(middle("menu", "play"));
  ASSERT_TRUE(rests("game"));
  // The object is kept rather than its place in the list, because taking a cover can reorder the
  // covers.
  ofxInteractiveObject* cover = game->game().covers().front().object;
  const ofVec2f at = middle("covers", cover->getName());
  const LogRecorder log;
  // Recounts the recorded log at each call, giving a running total: 1 after the first hold, 2
  // after the second.
  const auto heldLines = [&] {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find("cover held at rest") != std::string::npos ? 1 : 0;
    return n;
  };
  tracker.touchDown(12, at.x, at.y);
  ASSERT_TRUE(rests("cover held"));
  // Thirty moves, each followed until the picture is still again.
  ofVec2f to = at;
  for (int i = 1; i <= 30; ++i) {
    to = ofVec2f(at.x + 2 * i, at.y + 4 * i);
    tracker.touchMoved(12, to.x, to.y);
    // Both conditions are needed: the position shows that this move was followed, needsDraw that
    // the picture has settled since.
    ASSERT_TRUE(until([&] { return middle("covers", cover->getName()) == to && !game->needsDraw(); })) << i;
  }
  step(3);
  EXPECT_EQ(heldLines(), 1);
  tracker.touchUp(12, to.x, to.y);
  ASSERT_TRUE(rests("game"));
  // Taking a cover again is news again.
  const ofVec2f now = middle("covers", cover->getName());
  tracker.touchDown(13, now.x, now.y);
  ASSERT_TRUE(until([&] { return heldLines() == 2; }));
  tracker.touchUp(13, now.x, now.y);
  ASSERT_TRUE(rests("game"));
}

// The mouse carries a cover onto each box in turn, its last move and its
// release read in one frame (a busy machine): every release is judged on
// a box and says so, placed or sent back, until one box takes the cover.
TEST_F(AmusingShapesScreenTest, AMoveAndReleaseReadInOneFrameAreJudgedOnTheBox) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(rests("menu"));
  click(middle("menu", "play"));
  ASSERT_TRUE(rests("game"));
  std::string name;
  for (const shapes::amusing_shapes::CoverItem& c : game->game().covers()) {
    // Takes the first cover that is not plain, since plain covers do not add to placedCount,
    // checked at the end.
    if (!c.plain && name.empty()) name = c.object->getName();
  }
  ASSERT_FALSE(name.empty());
  const LogRecorder log;
  const auto linesOf = [&](const std::string& text) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find("cover " + name + text) != std::string::npos ? 1 : 0;
    return n;
  };
  std::vector<ofxInteractiveObject*> boxes = game->game().boxes();
  ASSERT_FALSE(boxes.empty());
  int carried = 0;
  for (ofxInteractiveObject* box : boxes) {
    // Looked up anew each round, because a refused cover has been sent back from the last box.
    const ofVec2f at = middle("covers", name);
    const ofVec2f to = centre(box);
    game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    ASSERT_TRUE(rests("cover held"));
    // No frame runs between this move and the release, so the drop must be judged at the release
    // point, not where the last frame showed the cover.
    game->mouseDragged(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    game->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    ++carried;
    // Each release must add exactly one line: a cover refused by two boxes and taken by the third
    // gives 1 + 2 = 3.
    EXPECT_EQ(linesOf(" placed in ") + linesOf(" sent back from "), carried) << box->getName();
    ASSERT_TRUE(rests("game"));
    // A placed cover leaves the list of covers in play, so there is nothing left to carry to the
    // remaining boxes.
    if (linesOf(" placed in ") == 1) break;
  }
  EXPECT_EQ(linesOf(" placed in "), 1);
  EXPECT_EQ(game->game().placedCount(), 1);
}

TEST_F(AmusingShapesScreenTest, TheMouseLetsGoOfItsCoverWhileAFingerIsDown) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(rests("menu"));
  click(middle("menu", "play"));
  ASSERT_TRUE(rests("game"));
  const std::string name = game->game().covers().front().object->getName();
  const ofVec2f at = middle("covers", name);
  game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  step();
  ASSERT_TRUE(game->game().coverHeld());
  // A finger on the empty field, then the mouse button comes up.
  tracker.touchDown(21, 960, 300);
  step();
  // The finger is still down, when mouse clicks are otherwise ignored; this release must still get
  // through or the cover stays held.
  game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  step();
  EXPECT_FALSE(game->game().coverHeld()) << name << " is still held by the mouse";
  tracker.touchUp(21, 960, 300);
  step(2);
  // A later mouse press away from every cover takes nothing.
  game->mousePressed(960, 300, 0);
  step();
  EXPECT_FALSE(game->game().coverHeld());
  game->mouseReleased(960, 300, 0);
  ASSERT_TRUE(rests("game"));
}

}  // namespace
