// A mascot's blink and gaze on the manual clock, seeded: the waits, when the
// lids close (hidden, speaking before and after growing), and where the eyes
// look (the frame mapped onto ten pixels around each rest place, the random
// glance area, straight ahead after appearing), and the same acted on two
// eye objects and a player.
#include <gtest/gtest.h>

#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/AnimationPlayer.h"
#include "scene/MascotEyes.h"
#include "scene/ofxInteractiveObject.h"

using scene::MascotEyes;

namespace {

const ofVec3f kLeftRest(800, 400, 3), kRightRest(900, 410, 3);

class MascotEyesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(7);
    eyes.start(kLeftRest, kRightRest);
  }
  // Steps the clock by ms milliseconds and runs one update.
  MascotEyes::Cues after(int64_t ms, bool shown = true, bool speaking = false, float eyeScale = 1.1f) {
    clock.advanceMillis(static_cast<uint64_t>(ms));
    return eyes.update(shown, speaking, eyeScale);
  }

  ofManualClock clock{5000};
  MascotEyes eyes{{560, 1360, 340, 740}};
};

TEST_F(MascotEyesTest, FirstWaitsAreOneToTwoSecondsAndRepeatForTheSameSeed) {
  EXPECT_GE(eyes.blinkInterval(), 1000);
  EXPECT_LT(eyes.blinkInterval(), 2000);
  EXPECT_GE(eyes.lookInterval(), 1000);
  EXPECT_LT(eyes.lookInterval(), 2000);
  EXPECT_EQ(eyes.blinkTime(), 5000);
  EXPECT_EQ(eyes.lookTime(), 5000);
  EXPECT_EQ(eyes.leftTarget(), kLeftRest);
  EXPECT_EQ(eyes.rightTarget(), kRightRest);
  ofSeedRandom(7);
  MascotEyes again{{0, 1, 0, 1}};
  again.start(kLeftRest, kRightRest);
  EXPECT_EQ(again.blinkInterval(), eyes.blinkInterval());
  EXPECT_EQ(again.lookInterval(), eyes.lookInterval());
}

TEST_F(MascotEyesTest, BlinksOnlyWhenShownOnceTheWaitHasPassed) {
  // Hidden: neither blinks nor glances however long it waits.
  for (int second = 0; second < 20; ++second) {
    MascotEyes::Cues cues = after(1000, false);
    EXPECT_FALSE(cues.blink || cues.glance) << second;
  }
  EXPECT_EQ(eyes.blinkTime(), 5000);
  eyes.holdStill();  // keep glances out of the way
  eyes.appeared();   // the first blink is due 100 ms after the last decision
  EXPECT_TRUE(after(0).blink);
  const int64_t blinkedAt = eyes.blinkTime(), wait = eyes.blinkInterval();
  EXPECT_EQ(blinkedAt, 25000);
  EXPECT_GE(wait, 700);
  EXPECT_LT(wait, 7000);
  // Due only once the wait is exceeded, not when it is just reached.
  EXPECT_FALSE(after(wait).blink);
  EXPECT_TRUE(after(1).blink);
  EXPECT_EQ(eyes.blinkTime(), blinkedAt + wait + 1);
  eyes.holdStill();
  for (int minute = 0; minute < 60; ++minute) EXPECT_FALSE(after(60000).blink) << minute;
}

TEST_F(MascotEyesTest, ASpeakingMascotBlinksOnlyOnceItsEyesHaveGrown) {
  struct Case {
    bool speaking;
    float eyeScale;
    bool blinks;
  } cases[] = {{false, 0.5f, true},
               {true, 1.0f, false},
               {true, MascotEyes::kGrownEyeScale - 0.001f, false},
               {true, MascotEyes::kGrownEyeScale, true},
               {true, 1.1f, true}};
  for (const Case& c : cases) {
    const int64_t decidedAt = eyes.blinkTime();
    MascotEyes::Cues cues = after(eyes.blinkInterval() + 1, true, c.speaking, c.eyeScale);
    EXPECT_EQ(cues.blink, c.blinks) << c.speaking << " " << c.eyeScale;
    // A skipped blink still times the next one.
    EXPECT_GT(eyes.blinkTime(), decidedAt);
  }
  EXPECT_FLOAT_EQ(MascotEyes::lidScale(0.4f, false), 0.4f);
  EXPECT_FLOAT_EQ(MascotEyes::lidScale(0.4f, true), 0.44f);
}

TEST_F(MascotEyesTest, GazeMapsTheFrameOntoTenPixelsAroundEachRest) {
  struct Case {
    float x, y, dx, dy;
  } cases[] = {{0, 0, -10, -10}, {1920, 1080, 10, 10}, {960, 540, 0, 0}, {3840, 540, 30, 0}, {480, 810, -5, 5}};
  for (const Case& c : cases) {
    eyes.lookAt(c.x, c.y);
    EXPECT_EQ(eyes.leftTarget(), ofVec3f(kLeftRest.x + c.dx, kLeftRest.y + c.dy, 0)) << c.x << "," << c.y;
    EXPECT_EQ(eyes.rightTarget(), ofVec3f(kRightRest.x + c.dx, kRightRest.y + c.dy, 0)) << c.x << "," << c.y;
    EXPECT_GE(eyes.lookInterval(), 1000);
    EXPECT_LT(eyes.lookInterval(), 4000);
  }
  eyes.appeared();
  EXPECT_EQ(eyes.leftTarget(), ofVec3f(kLeftRest.x, kLeftRest.y, 0));
  EXPECT_EQ(eyes.blinkInterval(), 100);
}

TEST_F(MascotEyesTest, GlancesAimIntoTheAreaWhenShownAndNotSpeaking) {
  const int64_t firstWait = eyes.lookInterval();
  EXPECT_FALSE(after(firstWait, true, false).glance);
  EXPECT_FALSE(after(1, true, true).glance);  // due, but speaking
  EXPECT_FALSE(after(0, false, false).glance);  // due, but hidden
  EXPECT_TRUE(after(0).glance);
  for (int glance = 0; glance < 50; ++glance) {
    const int64_t before = eyes.lookTime(), wait = eyes.lookInterval();
    ASSERT_TRUE(after(wait + 1).glance) << glance;
    EXPECT_EQ(eyes.lookTime(), before + wait + 1);
    const ofVec3f target = eyes.leftTarget();
    // x in [560, 1360) and y in [340, 740) of the frame.
    EXPECT_GE(target.x, kLeftRest.x + 560 / 1920.0f * 20 - 10 - 1e-3f);
    EXPECT_LT(target.x, kLeftRest.x + 1360 / 1920.0f * 20 - 10);
    EXPECT_GE(target.y, kLeftRest.y + 340 / 1080.0f * 20 - 10 - 1e-3f);
    EXPECT_LT(target.y, kLeftRest.y + 740 / 1080.0f * 20 - 10);
    EXPECT_FALSE(after(0).glance);
  }
}

TEST_F(MascotEyesTest, EyeObjectsTakeTheirRestsBlinkOnThePlayerAndFollowTheGaze) {
  ofxInteractiveObject left, right;
  left.setBasePosition(kLeftRest);
  right.setBasePosition(kRightRest);
  eyes.start(&left, &right);
  EXPECT_EQ(eyes.leftRest(), kLeftRest);
  EXPECT_EQ(eyes.rightRest(), kRightRest);
  eyes.lookAt(0, 1080);
  eyes.aim(&left, nullptr);  // a missing eye is left out
  EXPECT_EQ(left.getTargetPosition(), ofVec3f(kLeftRest.x - 10, kLeftRest.y + 10, 0));

  // A speaking mascot whose left eye has not grown: the due blink is skipped.
  AnimationPlayer player;  // no templates: a played animation ends at its first update
  left.setTargetScale(1, 1, 1, true);
  eyes.holdStill();
  eyes.appeared();
  clock.advanceMillis(101);
  eyes.update(player, &left, &right, true, true);
  EXPECT_TRUE(player.getAnimations().empty());
  left.setTargetScale(MascotEyes::kGrownEyeScale, 1, 1, true);
  clock.advanceMillis(static_cast<uint64_t>(eyes.blinkInterval()) + 1);
  eyes.update(player, &left, &right, true, true);
  ASSERT_EQ(player.getAnimations().size(), 2u);
  EXPECT_EQ(player.getAnimations()[0].name, "eye_left_yscale");
  EXPECT_EQ(player.getAnimations()[0].target, &left);
  EXPECT_EQ(player.getAnimations()[1].name, "eye_right_yscale");
  EXPECT_EQ(player.getAnimations()[1].target, &right);

  // A glance moves both eye objects to the new targets.
  clock.advanceMillis(static_cast<uint64_t>(eyes.lookInterval()) + 1);
  eyes.update(player, &left, &right, true, false);
  EXPECT_NE(eyes.leftTarget(), ofVec3f(kLeftRest.x, kLeftRest.y, 0));
  EXPECT_EQ(left.getTargetPosition(), eyes.leftTarget());
  EXPECT_EQ(right.getTargetPosition(), eyes.rightTarget());

  // Without eye objects the rests are the origin.
  eyes.start(nullptr, nullptr);
  EXPECT_EQ(eyes.leftRest(), ofVec3f());
}

}  // namespace
