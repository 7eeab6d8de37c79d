// Keyframe sequences against the toolkit's stepped clock.
#include <gtest/gtest.h>

#include "ofLoopClock.h"
#include "scene/AnimationCurves.h"
#include "scene/AnimationSeq.h"
#include "scene/AnimationSeq2D.h"
#include "scene/AnimationSeq3D.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// Each entry serves one loading or playing rule and is looked up by its name. The disorder in
// "ramp", the repeated name "twice" and the odd numbers in "huge" are deliberate, so tidying them
// would empty the tests that use them.
const char* const kAnimations = R"(
<animationSeq name="ramp" repeat="0">
  <point value="30" time="2" interp="LINEAR"/>
  <point value="0" time="0" interp="LINEAR"/>
  <point value="10" time="1" interp="LINEAR"/>
</animationSeq>
<animationSeq name="loop" repeat="1">
  <point value="0" time="0" interp="LINEAR"/>
  <point value="100" time="1" interp="LINEAR"/>
</animationSeq>
<animationSeq name="late" repeat="0">
  <point value="5" time="1" interp="LINEAR"/>
  <point value="15" time="2" interp="LINEAR"/>
</animationSeq>
<animationSeq name="converted" speed="2" scale="10">
  <point value="1" time="0" interp="EASE_OUT"/>
  <point value="2" time="1.2345"/>
  <point value="3" time="2" interp="nonsense"/>
</animationSeq>
<animationSeq name="exact">
  <point value="1" time="1.2345" interp="SQUARE"/>
  <point value="2" time="0.5"/>
  <point value="3" time="0.5004"/>
</animationSeq>
<animationSeq name="repeatTrue" repeat="true"><point value="0" time="0"/><point value="1" time="1"/></animationSeq>
<animationSeq name="repeatTwo" repeat="2"><point value="0" time="0"/><point value="1" time="1"/></animationSeq>
<animationSeq name="twice"><point value="1" time="0"/><point value="2" time="1"/></animationSeq>
<animationSeq name="twice"><point value="7" time="0"/><point value="8" time="1"/></animationSeq>
<animationSeq name="auto" autoStart="1"><point value="0" time="0" interp="LINEAR"/><point value="1" time="1" interp="LINEAR"/></animationSeq>
<animationSeq name="single"><point value="4" time="0.5"/></animationSeq>
<animationSeq name="empty"/>
<animationSeq name="huge" scale="1e30"><point value="1" time="0"/><point value="-1e38" time="1"/><point value="nan" time="2"/>
  <point value="1e400" time="3"/><point value="12.5" time="4"/></animationSeq>
<animationSeq name="stopped" speed="0"><point value="0" time="0" interp="LINEAR"/><point value="1" time="1" interp="LINEAR"/></animationSeq>
<animationSeq name="backwards" speed="-2"><point value="0" time="0" interp="LINEAR"/><point value="1" time="1" interp="LINEAR"/></animationSeq>
<animationSeq2D name="path" autoStart="1" scale="2" speed="0.5">
  <point time="0" x="0" y="10" interpX="LINEAR" interpY="LINEAR"/>
  <point time="1" x="4" y="20" interpX="LINEAR" interpY="EASE_IN"/>
</animationSeq2D>
<animationSeq3D name="space" autoStart="1" repeat="1">
  <point time="0" x="0" y="0" z="0" interpX="LINEAR" interpY="LINEAR" interpZ="LINEAR"/>
  <point time="1" x="1" y="2" z="3" interpX="LINEAR" interpY="LINEAR" interpZ="TANH"/>
</animationSeq3D>
)";

// Time stands still between calls of at(), so each expected value follows from the clock readings
// written in the test. The folder is declared before the clock and filled in the constructor body,
// so the XML file exists before a test loads from it.
class AnimationSeqTest : public ::testing::Test {
 protected:
  AnimationSeqTest() : data("seq"), clock(1000) { data.write("anims\\animations.xml", kAnimations); }

  // A failed load is reported with the entry's name, but the sequence is still returned and the
  // test goes on.
  AnimationSeq load(const std::string& name) {
    AnimationSeq seq;
    EXPECT_TRUE(seq.loadFromXml("anims\\animations.xml", name)) << name;
    return seq;
  }
  // Only sets the clock. A playing sequence takes in the new time at its next update(), so tests
  // call the two in that order.
  void at(uint64_t millis) { clock.setElapsedMillis(millis); }

  TempDataFolder data;
  ofManualClock clock;
};

// Keyframe times in whole milliseconds, in the order the sequence stores them.
std::vector<int> times(const AnimationSeq& seq) {
  std::vector<int> result;
  for (const AnimationKeyframe& k : seq.getKeyframes()) result.push_back(k.time);
  return result;
}

std::vector<float> values(const AnimationSeq& seq) {
  std::vector<float> result;
  for (const AnimationKeyframe& k : seq.getKeyframes()) result.push_back(k.value);
  return result;
}

}  // namespace

TEST_F(AnimationSeqTest, ReadsPointsSortedConvertedAndDeduplicated) {
  AnimationSeq ramp = load("ramp");
  EXPECT_EQ(times(ramp), (std::vector<int>{0, 1000, 2000}));  // written out of order
  EXPECT_EQ(values(ramp), (std::vector<float>{0, 10, 30}));

  AnimationSeq converted = load("converted");
  // 1.2345 s at speed 2 is 617.25 ms, kept as 617.
  EXPECT_EQ(times(converted), (std::vector<int>{0, 617, 1000}));   // speed 2 halves every time
  EXPECT_EQ(values(converted), (std::vector<float>{10, 20, 30}));  // scale 10
  EXPECT_EQ(converted.getKeyframes()[0].curve, EASE_OUT);
  EXPECT_EQ(converted.getKeyframes()[1].curve, EASE_IN_EASE_OUT);  // absent interp
  EXPECT_EQ(converted.getKeyframes()[2].curve, EASE_IN_EASE_OUT);  // unknown name
  EXPECT_FLOAT_EQ(converted.getSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(converted.getScale(), 10.0f);

  AnimationSeq exact = load("exact");
  // 1.2345 s is kept as 1234 ms. Of the two points at 500 ms the one written first stays, so the
  // value 2 remains and 3 is gone.
  EXPECT_EQ(times(exact), (std::vector<int>{500, 1234}));  // 0.5004 s is 500 ms again: dropped
  EXPECT_EQ(values(exact), (std::vector<float>{2, 1}));

  EXPECT_FALSE(load("repeatTrue").getRepeat());  // only the value 1 repeats
  EXPECT_FALSE(load("repeatTwo").getRepeat());
  EXPECT_TRUE(load("loop").getRepeat());
  EXPECT_EQ(values(load("twice")), (std::vector<float>{7, 8}));  // the last entry of a name counts
}

// Values from a damaged file stay within what the screens can turn into
// ints: scaled, clamped to kLargestAnimationValue, NaN as 0.
TEST_F(AnimationSeqTest, ValuesAreKeptWithinTheLargestAnimationValue) {
  // In "huge" the scale of 1e30 is applied before the limit: 1 and 12.5 end at the upper limit,
  // and -1e38 at the lower one, although its product is beyond the range of a float.
  const float largest = static_cast<float>(kLargestAnimationValue);
  // "1e400" is no double: read as 0, as every number the settings reader cannot hold.
  EXPECT_EQ(values(load("huge")), (std::vector<float>{largest, -largest, 0, 0, largest}));
  EXPECT_EQ(values(load("converted")), (std::vector<float>{10, 20, 30}));
}

TEST_F(AnimationSeqTest, MissingEntryOrFileKeepsWhatTheSequenceHad) {
  AnimationSeq seq = load("ramp");
  EXPECT_FALSE(seq.loadFromXml("anims\\animations.xml", "nowhere"));
  // The name changes even though the load fails, so getName() does not tell which entry the
  // keyframes came from; the return value does.
  EXPECT_EQ(seq.getName(), "nowhere");
  EXPECT_EQ(times(seq), (std::vector<int>{0, 1000, 2000}));
  EXPECT_FALSE(seq.loadFromXml("anims\\missing.xml", "ramp"));

  // With no earlier keyframes to keep, a failed load leaves a sequence that shows 0 and does not
  // play.
  AnimationSeq fresh;
  EXPECT_FALSE(fresh.loadFromXml("anims\\missing.xml", "ramp"));
  EXPECT_EQ(fresh.getValue(), 0.0f);
  EXPECT_FALSE(fresh.isPlaying);
}

TEST_F(AnimationSeqTest, PlaysThroughItsSegmentsAndStopsOneUpdateAfterTheEnd) {
  AnimationSeq seq = load("ramp");
  EXPECT_FALSE(seq.isPlaying);
  EXPECT_EQ(seq.getValue(), 0.0f);  // a stopped sequence shows its first keyframe
  at(5000);
  seq.play();
  EXPECT_TRUE(seq.isPlaying);
  struct Step {
    uint64_t clock;
    float value;
    bool playing;
  };
  // Playing starts at 5000, so 6250 is 1250 ms in: a quarter of the way from 10 to 30, which is
  // 15. At 7000 the end is reached but not passed. The update at 7001 passes it and still leaves
  // the sequence playing; the one at 7100 finds it finished and clears the flag. A caller that
  // updates first and then checks the flag thus gets to see the last value while the sequence
  // still runs.
  const Step steps[] = {{5000, 0.0f, true},  {5500, 5.0f, true},  {6000, 10.0f, true},  {6250, 15.0f, true},
                        {7000, 30.0f, true}, {7001, 30.0f, true}, {7100, 30.0f, false}, {9000, 30.0f, false}};
  for (const Step& step : steps) {
    at(step.clock);
    seq.update();
    EXPECT_FLOAT_EQ(seq.getValue(), step.value) << "at " << step.clock;
    EXPECT_EQ(seq.isPlaying, step.playing) << "at " << step.clock;
  }
  // 2001 is the time taken in at 7001. The update that stops the sequence and the ones after it do
  // not move it on.
  EXPECT_EQ(seq.getElapsedMillis(), 2001);  // left at its last value after the stop
}

TEST_F(AnimationSeqTest, ValueBeforeTheFirstPointIsTheFirstValue) {
  AnimationSeq seq = load("late");
  at(2000);
  seq.play();
  // The first point lies 1000 ms in, so the clock readings 2000 to 3000 cover the lead-in and the
  // point itself.
  for (uint64_t t : {2000u, 2500u, 2999u, 3000u}) {
    at(t);
    seq.update();
    EXPECT_FLOAT_EQ(seq.getValue(), 5.0f) << t;
  }
  // 1500 ms in is half way through the only segment, from 5 to 15.
  at(3500);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 10.0f);
}

TEST_F(AnimationSeqTest, RepeatingSequenceStartsAgainAndNeverStops) {
  AnimationSeq seq = load("loop");
  at(0);
  seq.play();
  at(500);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 50.0f);
  // Had the 300 ms beyond the end been carried over, the value would be 30 here and 55 at 1550.
  at(1300);  // past the end: a new run begins now, from the first value
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 0.0f);
  EXPECT_TRUE(seq.isPlaying);
  at(1550);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 25.0f);  // the 300 ms beyond the end were dropped
  // Steps of 333 ms do not divide the 1000 ms run evenly, so the updates meet the end at changing
  // distances over many runs.
  for (uint64_t t = 1600; t < 20000; t += 333) {
    at(t);
    seq.update();
    ASSERT_TRUE(seq.isPlaying);
  }
}

TEST_F(AnimationSeqTest, PlayPauseAndResume) {
  AnimationSeq seq = load("ramp");
  seq.pause();  // not playing: nothing
  EXPECT_FALSE(seq.isPaused());
  at(1000);
  seq.play();
  at(1400);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 4.0f);
  at(1600);
  // A second play() that started over would show 0 here instead of 6.
  seq.play();  // already playing: the start time stays
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 6.0f);
  seq.pause();
  EXPECT_FALSE(seq.isPlaying);
  at(5000);
  seq.update();  // paused: nothing moves
  EXPECT_FLOAT_EQ(seq.getValue(), 6.0f);
  // The pause came 600 ms in. The 3400 ms spent paused do not count, so 100 ms after resuming the
  // sequence stands at 700 ms, with the value 7.
  seq.play();  // resumes at the paused point
  at(5100);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 7.0f);
  // Run to the end, then play again: from the beginning.
  at(9000);
  // Two updates are needed at the same clock reading: the first passes the end, the second stops.
  seq.update();
  seq.update();
  EXPECT_FALSE(seq.isPlaying);
  // A finished sequence is not a paused one, so play() rewinds it. The first value shows at once,
  // before any update.
  seq.play();
  EXPECT_FLOAT_EQ(seq.getValue(), 0.0f);
  at(9500);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 5.0f);
}

TEST_F(AnimationSeqTest, RestartRewindsWithoutChangingThePlayingFlag) {
  AnimationSeq seq = load("ramp");
  at(0);
  seq.play();
  at(1500);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 20.0f);
  // The rewind also takes the current clock, 1500, as the new start, so at 2000 the sequence is
  // 500 ms in and shows 5.
  seq.restart();
  EXPECT_TRUE(seq.isPlaying);
  at(2000);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 5.0f);

  AnimationSeq stopped = load("ramp");
  // Moves a stopped sequence to its last value without starting it, which gives restart()
  // something to rewind.
  stopped.jumpToEnd();
  EXPECT_FLOAT_EQ(stopped.getValue(), 30.0f);
  stopped.restart();
  EXPECT_FALSE(stopped.isPlaying);
  EXPECT_FLOAT_EQ(stopped.getValue(), 0.0f);
}

TEST_F(AnimationSeqTest, CopyOfARunningSequenceRunsOnFromTheSameStart) {
  AnimationSeq seq = load("ramp");
  at(100);
  seq.play();
  at(700);
  seq.update();
  // The copy takes over the start time 100 and not the moment of copying. At 1600 both are 1500 ms
  // in, half way from 10 to 30.
  AnimationSeq copy = seq;
  at(1600);
  seq.update();
  copy.update();
  EXPECT_FLOAT_EQ(copy.getValue(), seq.getValue());
  EXPECT_FLOAT_EQ(copy.getValue(), 20.0f);
  copy.pause();  // copies are independent
  EXPECT_TRUE(seq.isPlaying);
}

// Each axis is a sequence of its own, with its own playing flag and its own update(), so a caller
// has to update every axis it reads. Name, speed and repeat can be read from the sequence as a
// whole.
TEST_F(AnimationSeqTest, AutoStartStartsAtLoadingOnEveryAxis) {
  at(2000);
  AnimationSeq seq = load("auto");
  EXPECT_TRUE(seq.isPlaying);
  AnimationSeq2D path;
  ASSERT_TRUE(path.loadFromXml("anims\\animations.xml", "path"));
  AnimationSeq3D space;
  ASSERT_TRUE(space.loadFromXml("anims\\animations.xml", "space"));
  EXPECT_TRUE(path.x.isPlaying && path.y.isPlaying);
  EXPECT_TRUE(space.x.isPlaying && space.y.isPlaying && space.z.isPlaying);
  EXPECT_EQ(path.name, "path");
  EXPECT_TRUE(path.x.getName().empty());  // the axes keep no name
  EXPECT_FLOAT_EQ(path.speed, 0.5f);
  EXPECT_TRUE(space.repeat);

  at(2500);
  // 500 ms after loading, z is half way from 0 to 3.
  space.z.update();
  EXPECT_NEAR(space.z.getValue(), 1.5f, 1e-5f);  // TANH is symmetric about its middle
  at(3000);                                      // speed 0.5 doubles the time: half way after one second
  path.x.update();
  path.y.update();
  EXPECT_FLOAT_EQ(path.x.getValue(), 4.0f);  // scale 2: 0 .. 8
  EXPECT_LT(path.y.getValue(), 30.0f);       // 20 .. 40, easing in
  EXPECT_GT(path.y.getValue(), 20.0f);
  EXPECT_FALSE(AnimationSeq2D().loadFromXml("anims\\animations.xml", "space"));  // another kind
}

// Without a second keyframe there is no segment to run through. The value is that of the single
// point, whatever its time, or 0 when there is none.
TEST_F(AnimationSeqTest, SequencesWithoutTwoKeyframesEndAtOnce) {
  for (const char* name : {"single", "empty"}) {
    AnimationSeq seq = load(name);
    float expected = std::string(name) == "single" ? 4.0f : 0.0f;
    EXPECT_FLOAT_EQ(seq.getValue(), expected) << name;
    // Rewinding and jumping must also cope with an empty keyframe list and leave the value as it
    // was.
    seq.restart();
    seq.jumpToEnd();  // nothing to jump to
    at(4000);
    // play() still sets the flag, so the end comes through update() as for other sequences. The
    // clock stays at 4000 for both updates, which shows that the stop does not depend on time
    // passing.
    seq.play();
    EXPECT_TRUE(seq.isPlaying);
    seq.update();
    seq.update();
    EXPECT_FALSE(seq.isPlaying) << name;
    EXPECT_FLOAT_EQ(seq.getValue(), expected) << name;
  }
  // A sequence that was never loaded behaves like the empty entry.
  AnimationSeq none;
  none.play();
  none.update();
  none.update();
  EXPECT_FALSE(none.isPlaying);
}

TEST_F(AnimationSeqTest, NonPositiveSpeedPlaysAtSpeedOne) {
  // Has to exist before the loads, since the message is logged while an entry is read. Times are
  // divided by the speed: 0 has no quotient, and -2 would put the second point at -500 ms.
  LogRecorder log;
  for (const char* name : {"stopped", "backwards"}) {
    AnimationSeq seq = load(name);
    EXPECT_EQ(times(seq), (std::vector<int>{0, 1000})) << name;
    EXPECT_FLOAT_EQ(seq.getSpeed(), 1.0f);
  }
  // One message for each of the two entries.
  EXPECT_EQ(log.count("played at speed 1"), 2);
}

TEST_F(AnimationSeqTest, ClockBeyondThirtyTwoBitsKeepsTiming) {
  // The suffix makes the product 64 bits wide: 4,320,000,000 ms, just above 2^32 = 4,294,967,296.
  // Clock readings of this size must not pass through a float, whose steps up here are 512 ms;
  // only the difference from the start is small enough for an int.
  const uint64_t fiftyDays = 50ull * 24 * 3600 * 1000;  // past 2^32 ms
  AnimationSeq seq = load("ramp");
  at(fiftyDays);
  seq.play();
  at(fiftyDays + 1500);
  seq.update();
  EXPECT_FLOAT_EQ(seq.getValue(), 20.0f);
  EXPECT_EQ(seq.getElapsedMillis(), 1500);
}
