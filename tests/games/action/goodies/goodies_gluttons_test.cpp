// The gluttons of the goodies game in play, on the real physics world: the
// show part by part, swallowing (one mouth frame a frame), spitting a pill of
// another colour back toward the throw point, the pause before the same
// glutton takes it again, the order at a crowded mouth, hiding after the last
// pill of its colour, and the match timer's text, drawn or not.

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action::goodies;

namespace {

TEST(GoodiesTimer, MinutesAndSecondsWithoutLeadingZeros) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0:0"}, {999, "0:0"}, {5000, "0:5"}, {59999, "0:59"}, {65000, "1:5"}, {600000, "10:0"}};
  for (const auto& [millis, text] : cases) EXPECT_EQ(GluttonManager::timeText(millis), text) << millis;
}

class GluttonTest : public goodies_test::GameFixture {
 protected:
  // Every pill laid out along the middle of the table, still.
  void layOut() {
    const auto& pills = match().pills()->pills();
    for (std::size_t i = 0; i < pills.size(); ++i) {
      pills[i]->body.setPosition(600 + 180 * static_cast<float>(i), 540);
      pills[i]->body.setVelocity(0, 0);
    }
    frame();
  }
  Dainty& pill(int index) { return *match().pills()->pills()[index]; }
  // Puts the pill on the glutton's mouth point.
  void toMouth(Dainty& p, const Glutton& g) {
    p.body.setPosition(g.place().mouth);
    p.body.setVelocity(0, 0);
  }
};

TEST_F(GluttonTest, TheShowGoesPartByPartWithItsSounds) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::MatchSetup; }));
  Glutton& g = gluttonOf(0);
  std::vector<std::string> order;
  std::vector<std::pair<int, int>> soundsAtStep;  // (step, showHatch + showGlutton plays)
  while (g.state() != GluttonState::Shown && order.size() < 4) {
    frame();
    for (const char* name : {"hatch", "feet", "9", "apron"}) {
      if (g.part(name)->getScale().x > 0 && std::find(order.begin(), order.end(), name) == order.end()) {
        order.push_back(name);
        soundsAtStep.push_back({g.showStep(), match().sounds().playCount("showHatch") * 10 +
                                                  match().sounds().playCount("showGlutton")});
      }
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"hatch", "feet", "9", "apron"}));
  ASSERT_EQ(soundsAtStep.size(), 4u);
  // "showHatch" after the hatch, "showGlutton" after the closed mouth (all
  // four gluttons show at once, each plays its own).
  EXPECT_EQ(soundsAtStep[0].second % 10, 0);
  EXPECT_GE(soundsAtStep[1].second / 10, 1);
  EXPECT_EQ(soundsAtStep[2].second % 10, 0);
  EXPECT_GE(soundsAtStep[3].second % 10, 1);
}

TEST_F(GluttonTest, AZeroShowDelayStartsTheShowAtOnce) {
  // A seed whose first draw from [0, 2000) is below 1.
  int seed = 0;
  for (; seed < 200000; ++seed) {
    ofSeedRandom(seed);
    if (static_cast<int>(ofRandom(0, 2000)) == 0) break;
  }
  ASSERT_LT(seed, 200000);
  ofSeedRandom(seed);
  Glutton& g = gluttonOf(2);
  g.reset();
  g.updateShow();
  EXPECT_EQ(g.showDelay(), 0);
  EXPECT_LT(g.wallOffset().distance(ofVec2f(0, 0)), 0.01f);
  clock.advanceMillis(50);
  g.updateShow();
  EXPECT_GT(g.part("hatch")->getScale().x, 0) << "the hatch grows from the first call on";
  // With a delay, 50 milliseconds later it has not begun.
  Glutton& other = gluttonOf(1);
  other.reset();
  ofSeedRandom(seed + 1);
  other.updateShow();
  ASSERT_GT(other.showDelay(), 50);
  clock.advanceMillis(50);
  other.updateShow();
  EXPECT_EQ(other.part("hatch")->getScale().x, 0);
}

TEST_F(GluttonTest, AForeignPillIsSwallowedOneFrameAtATimeThenSpatTowardTheThrowPoint) {
  play();
  layOut();
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  Glutton& red = gluttonOf(0);
  Dainty& blue = pill(2);
  toMouth(blue, red);
  frame();
  ASSERT_TRUE(red.eating());
  ASSERT_EQ(red.currentPill(), &blue);
  // However long a frame takes, the mouth shuts one frame at a time.
  for (int counter = 1; counter <= 9; ++counter) {
    const ofVec2f before = blue.position();
    clock.advanceMillis(200);
    frame();
    ASSERT_EQ(red.swallowCounter(), counter);
    EXPECT_EQ(red.openFrame(), counter);
    // (In the first frame the plug, back in the mouth, has pushed the pill
    // before the glutton draws it in; from then on it has no size.)
    const ofVec2f expected = before + (red.place().swallow - before) * (counter / 9.0f);
    if (counter > 1) {
      EXPECT_LT(blue.position().distance(expected), 0.5f) << counter;
    }
    EXPECT_NEAR(blue.model.getScale().x, (1 - counter * 0.125f) * 0.1f, 1e-5);
    EXPECT_EQ(blue.body.getRadius(), 0);
  }
  // It waits, then spits: the mouth opens from 9 to 1 while the pill comes
  // back out of the mouth growing.
  ASSERT_TRUE(until([&] { return red.spitting(); }));
  EXPECT_EQ(match().sounds().playCount("wrongDainty"), 1);
  int lastFrame = 10;
  while (red.spitting()) {
    frame();
    if (!red.spitting()) break;
    const int m = red.openFrame();
    EXPECT_LE(m, lastFrame);
    lastFrame = m;
    const float f = 9.0f - m;
    const ofVec2f expected = red.place().swallow + (red.place().mouth - red.place().swallow) * (f / 9);
    EXPECT_LT(blue.position().distance(expected), 0.5f) << m;
    EXPECT_NEAR(blue.model.getScale().x, (1 - (m - 1) / 9.0f) * 0.2f, 1e-5) << m;
  }
  // Thrown: its radius back and pulled toward the throw point.
  EXPECT_EQ(blue.body.getRadius(), 65);
  const ofVec2f from = blue.position();
  frame();
  const ofVec2f moved = blue.position() - from;
  const ofVec2f toThrow = red.place().toss - from;
  EXPECT_GT(moved.dot(toThrow.getNormalized()), 0.9f * moved.length()) << moved << " toward " << toThrow;
  EXPECT_EQ(blue.state, DaintyState::OnTable);
}

// On a slow machine a frame takes longer than a mouth frame: the spit steps
// over frames, yet it ends with the mouth wide open, as the glutton waits
// for the next pill (a spit that ended on the frame it last reached left
// the mouth half open all match).
TEST_F(GluttonTest, ASpitEndsWithTheMouthWideOpenHoweverLongAFrameTakes) {
  play();
  layOut();
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  Glutton& red = gluttonOf(0);
  toMouth(pill(2), red);
  ASSERT_TRUE(until([&] { return red.spitting(); }));
  std::vector<int> shown;
  for (int guard = 0; red.spitting() && guard < 100; ++guard) {
    clock.advanceMillis(60);
    frame();
    shown.push_back(red.openFrame());
  }
  ASSERT_FALSE(red.spitting());
  EXPECT_LT(shown.size(), 8u) << "the frames took longer than the mouth's frames";
  EXPECT_EQ(red.openFrame(), 1);
}

TEST_F(GluttonTest, TheSameGluttonWaitsBeforeTakingASpatPillAgainAnotherDoesNot) {
  play();
  layOut();
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  Glutton& red = gluttonOf(0);
  Glutton& yellow = gluttonOf(3);
  Dainty& green = pill(1);
  toMouth(green, red);
  ASSERT_TRUE(until([&] { return red.spitting(); }));
  ASSERT_TRUE(until([&] { return !red.spitting(); }));
  const uint64_t spitEnd = ofGetElapsedTimeMillis();
  red.startEating(&green, false);
  EXPECT_FALSE(red.eating()) << "the same pill, just spat";
  yellow.startEating(&green, false);
  EXPECT_TRUE(yellow.eating()) << "another glutton takes it at once";
  ASSERT_TRUE(until([&] { return !yellow.eating() && !yellow.spitting(); }));
  ASSERT_TRUE(until([&] { return ofGetElapsedTimeMillis() - spitEnd > 520; }));
  frame();
  green.body.setPosition(900, 540);
  frame();
  red.startEating(&green, false);
  EXPECT_TRUE(red.eating()) << "after devourDelay it may";
}

TEST_F(GluttonTest, TwoPillsAtOneMouthTheFirstInPillOrderIsSwallowed) {
  play();
  layOut();
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  Glutton& blue = gluttonOf(2);
  const ofVec2f mouth = blue.place().mouth;
  pill(3).body.setPosition(mouth + ofVec2f(-20, -20));
  pill(0).body.setPosition(mouth + ofVec2f(20, -20));
  frame();
  EXPECT_EQ(blue.currentPill(), &pill(0));
}

TEST_F(GluttonTest, TheLastPillOfItsColourMakesItHidePartByPart) {
  play();
  layOut();
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  Glutton& green = gluttonOf(1);
  toMouth(pill(1), green);
  std::vector<std::string> gone;
  for (int f = 0; f < 2000 && green.state() != GluttonState::Hidden; ++f) {
    frame();
    for (const char* name : {"apron", "9", "feet", "hatch"}) {
      if (green.part(name)->getScale().x == 0 && std::find(gone.begin(), gone.end(), name) == gone.end()) {
        gone.push_back(name);
      }
    }
  }
  EXPECT_EQ(green.state(), GluttonState::Hidden);
  EXPECT_EQ(gone, (std::vector<std::string>{"apron", "9", "feet", "hatch"}));
  EXPECT_EQ(pill(1).state, DaintyState::Eaten);
  EXPECT_GE(match().sounds().playCount("gluttonHide"), 1);
  EXPECT_LT(green.wallOffset().distance(ofVec2f(-2000, -2000)), 0.01f);
  EXPECT_FALSE(green.eating());
}

TEST_F(GluttonTest, TheTimerRunsFromAllShownToAllGone) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return match().gluttons()->state() == GluttonSetState::AllShown; }));
  const uint64_t shown = ofGetElapsedTimeMillis();
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::Play; }));
  clock.advanceMillis(65000 - (ofGetElapsedTimeMillis() - shown));
  frame();
  EXPECT_EQ(match().gluttons()->matchText(), "1:5");
  feedAll();
  ASSERT_EQ(match().state(), GoodiesState::Result);
  const int time = match().gluttons()->matchTime();
  for (int f = 0; f < 20; ++f) frame();
  EXPECT_EQ(match().gluttons()->matchTime(), time) << "it stopped when the last glutton had gone";
}

// The match clock runs on frames that draw nothing (a still screen draws
// nothing): its time and text follow the clock, and the screen asks for a
// frame while the clock shows.
TEST_F(GluttonTest, TheTimerRunsOnFramesThatDrawNothing) {
  play();
  const int before = match().gluttons()->matchTime();
  const uint64_t start = ofGetElapsedTimeMillis();
  for (int f = 0; f < 120; ++f) undrawnFrame();
  EXPECT_EQ(match().gluttons()->matchTime() - before, static_cast<int>(ofGetElapsedTimeMillis() - start));
  clock.advanceMillis(65000);
  undrawnFrame();
  EXPECT_GE(match().gluttons()->matchTime(), 65000);
  EXPECT_EQ(match().gluttons()->matchText(), GluttonManager::timeText(match().gluttons()->matchTime()));
  EXPECT_TRUE(game->needsDraw());
}

}  // namespace

namespace {

// A pill of another colour pushed slowly into a mouth and let go, as a
// child does it: the glutton swallows it and spits it back out onto the
// table, beyond its reach before it may take it again, so it is swallowed
// once. (A spat pill that stayed at the mouth would be swallowed and spat
// again for ever, and the match could not be won.)
TEST_F(GluttonTest, ASlowlyPushedForeignPillIsSpatOutOfReachAndSwallowedOnce) {
  play();
  Glutton& green = gluttonOf(1);
  Dainty& red = pill(0);
  ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
  push(red, green.place().mouth);
  ASSERT_TRUE(until([&] { return green.eating() && green.currentPill() == &red; }, 120)) << red.position();
  ASSERT_TRUE(until([&] { return green.spitting(); }));
  ASSERT_TRUE(until([&] { return !green.spitting(); }));
  const uint64_t spitEnd = ofGetElapsedTimeMillis();
  const GoodiesSettings& settings = match().settings();
  ASSERT_TRUE(until([&] { return ofGetElapsedTimeMillis() - spitEnd > static_cast<uint64_t>(settings.devourDelay); }));
  EXPECT_GT(red.position().distance(green.place().mouth), settings.eatingRadius + Dainty::kRadius)
      << "still in the mouth when the glutton may take it again: " << red.position();
  // Half a minute on the clock: the glutton never takes it again (other
  // pills may reach its mouth as they roll about).
  int again = 0;
  bool wasEatingIt = false;
  for (int f = 0; f < 30 * 60; ++f) {
    frame();
    const bool eatingIt = green.eating() && green.currentPill() == &red;
    if (eatingIt && !wasEatingIt) ++again;
    wasEatingIt = eatingIt;
  }
  EXPECT_EQ(again, 0);
  EXPECT_EQ(red.state, DaintyState::OnTable);
}

}  // namespace

namespace {

// A pill of another colour pushed slowly into a mouth and let go, as a
// child does it with a finger or the mouse: the glutton swallows it and
// throws it back out onto the table beyond the reach of every mouth before
// it takes it again, and a finger takes it and moves it where it lies. (A
// spat pill that stayed at the mouth would be swallowed and spat again for
// ever, and the match could not be won.) The world steps once a frame
// while the glutton's pauses run on the clock, so a slow machine's frame
// rate throws the pill a shorter way in the same time: the table runs at
// the fixture's rate and at two slow ones.
class SpatPillTest : public GluttonTest {
 protected:
  // Every other pill lies still along the bottom middle, out of the way.
  void parkOthers(const Dainty& kept) {
    for (const auto& p : match().pills()->pills()) {
      if (p.get() == &kept) continue;
      p->body.setPosition(660 + 200 * static_cast<float>(p->colour), 960);
      p->body.setVelocity(0, 0);
    }
  }
  void runAt(int frameRate) {
    rate = frameRate;
    clock.fixFrameRate(static_cast<float>(frameRate));
  }
  // From the pill's place to `to` in 80 moves over 4 seconds, then up.
  void slowPush(Dainty& pill, ofVec2f to, bool mouse) {
    const ofVec2f from = pill.modelPoint();
    const int id = mouse ? GoodiesMatch::kMouseId : 1000;
    if (mouse) {
      match().mousePressed(0, from);
    } else {
      tracker.touchDown(id, from.x, from.y);
    }
    frame();
    ASSERT_EQ(pill.holder, id);
    const int framesPerMove = std::max(1, rate / 20);
    for (int i = 1; i <= 80; ++i) {
      const ofVec2f at = from + (to - from) * (i / 80.0f);
      if (mouse) {
        match().mouseDragged(at);
      } else {
        tracker.touchMoved(id, at.x, at.y);
      }
      for (int f = 0; f < framesPerMove; ++f) frame();
    }
    if (mouse) {
      match().released(id);
    } else {
      tracker.touchUp(id, to.x, to.y);
    }
    frame();
  }
};

TEST_F(SpatPillTest, ASlowlyPushedForeignPillIsSpatOutOfEveryReachAndTakenWhereItLies) {
  const struct {
    int glutton, rate;
    bool mouse;
  } cases[] = {{3, 60, true}, {3, 20, true}, {3, 10, true}, {2, 60, true}, {2, 20, true}, {2, 10, true},
               {0, 60, true}, {0, 20, true}, {0, 10, true}, {1, 60, false}, {1, 20, false}, {1, 10, false}};
  const GoodiesSettings& settings = match().settings();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "glutton " << c.glutton << " at " << c.rate << " frames a second"
                                    << (c.mouse ? " with the mouse" : " with a finger"));
    runAt(60);
    if (match().state() != GoodiesState::Menu) {
      ASSERT_TRUE(match().handlesExit());
      ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    }
    play();
    ASSERT_TRUE(until([&] { return gluttonsIdle(); }));
    Glutton& glutton = gluttonOf(c.glutton);
    Dainty& foreign = pill((c.glutton + 1) % 4);
    parkOthers(foreign);
    foreign.body.setPosition(960, 540);
    foreign.body.setVelocity(0, 0);
    frame();
    runAt(c.rate);
    const ofVec2f mouth = glutton.place().mouth;
    slowPush(foreign, mouth + (mouth - ofVec2f(960, 540)).getNormalized() * 5, c.mouse);
    ASSERT_TRUE(until([&] { return glutton.spitting() && glutton.currentPill() == &foreign; }, 30 * c.rate));
    ASSERT_TRUE(until([&] { return !glutton.spitting(); }, 5 * c.rate));
    // Thrown out of the mouth's reach, however long that takes on the
    // clock, before the glutton would take it again.
    const float reach = static_cast<float>(settings.eatingRadius) + Dainty::kRadius;
    const auto inMouth = [&] { return (glutton.eating() || glutton.spitting()) && glutton.currentPill() == &foreign; };
    int swallows = 0;
    bool wasInMouth = false;
    for (int f = 0; f < 10 * c.rate && (inMouth() || foreign.position().distance(mouth) <= reach); ++f) {
      frame();
      if (inMouth() && !wasInMouth) ++swallows;
      wasInMouth = inMouth();
    }
    EXPECT_EQ(swallows, 0) << "swallowed again, now at " << foreign.position();
    ASSERT_EQ(foreign.state, DaintyState::OnTable);
    for (const auto& g : match().gluttons()->gluttons()) {
      EXPECT_GT(foreign.position().distance(g->place().mouth), reach)
          << "within the reach of glutton " << g->colour() << " at " << foreign.position();
    }
    // A finger takes it where it lies and moves it 100 pixels toward the middle.
    const ofVec2f at = foreign.modelPoint();
    const ofVec2f to = at + (ofVec2f(960, 540) - at).getNormalized() * 100;
    tracker.touchDown(1001, at.x, at.y);
    frame();
    EXPECT_EQ(foreign.holder, 1001);
    for (int i = 1; i <= 10; ++i) {
      const ofVec2f p = at + (to - at) * (i / 10.0f);
      tracker.touchMoved(1001, p.x, p.y);
      frame();
    }
    EXPECT_LT(foreign.modelPoint().distance(to), 20) << "from " << at;
    tracker.touchUp(1001, to.x, to.y);
    frame();
  }
}

}  // namespace
