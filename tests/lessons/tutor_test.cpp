// The lesson tutor on the sample content, seeded and on the stepped clock:
// timers, gaze, blinking while speaking, speaking and its pose, taps, keys,
// showing and hiding.

#include "LessonTestSupport.h"
#include "lessons/core/ChessLearnBolvik.h"

#include <algorithm>

using lessons::ChessLearnBolvik;

namespace {

class Tutor : public lesson_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    ofSeedRandom(23);
    tutor = std::make_unique<ChessLearnBolvik>();
    tutor->setup(scene.get());
    ofAddListener(tutor->tutorEvent, this, &Tutor::onEvent);
    perFrame = [this] {
      tutor->update();
      scene->update();
    };
  }
  void TearDown() override {
    if (tutor) ofRemoveListener(tutor->tutorEvent, this, &Tutor::onEvent);
  }
  void onEvent(std::string& text) { events.push_back(text); }
  void showTutor() {
    tutor->show();
    ASSERT_TRUE(until([this] { return tutor->shown; }));
  }
  int running(const std::string& name) {
    auto& records = tutor->player.getAnimations();
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const Animation& a) { return a.name == name; }));
  }
  ofxInteractiveObject* part(const std::string& name) { return object("bolvik", name); }
  void tap(const std::string& name) {
    ofVec2f p = centre("bolvik", name);
    tutor->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }

  std::unique_ptr<ChessLearnBolvik> tutor;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(Tutor, StartsItsTimersAndSignalsAndRepeatsThemSeeded) {
  EXPECT_GE(tutor->eyes.blinkInterval(), 1000);
  EXPECT_LT(tutor->eyes.blinkInterval(), 2000);
  EXPECT_GE(tutor->eyes.lookInterval(), 1000);
  EXPECT_LT(tutor->eyes.lookInterval(), 2000);
  EXPECT_EQ(tutor->eyes.leftRest(), part("eyeLeft")->getBasePosition());
  for (const char* signal : {"signal1_opacity", "signal2_opacity", "signal3_opacity", "offset_y_repeat"}) {
    EXPECT_EQ(running(signal), 1) << signal;
  }
  ofSeedRandom(23);
  ChessLearnBolvik again;
  again.setup(scene.get());
  EXPECT_EQ(again.eyes.blinkInterval(), tutor->eyes.blinkInterval());
  EXPECT_EQ(again.eyes.lookInterval(), tutor->eyes.lookInterval());
  // The signal cycle runs on: after the third signal ends all three start again.
  frames(200);
  EXPECT_EQ(running("signal1_opacity"), 1);
  EXPECT_EQ(running("signal3_opacity"), 1);
  // The hover moves the whole layer.
  EXPECT_NE(scene->getLayer("bolvik")->getPosition().y, 0);
}

TEST_F(Tutor, ShowingLooksAheadAndStartsBlinkingSoon) {
  EXPECT_FALSE(tutor->shown);
  tutor->hide();  // hidden already: nothing
  EXPECT_EQ(running("hide_robot"), 0);
  showTutor();
  // The first blink is due 100 ms after the appearance; the last blink
  // decision lies longer ago, so it comes at once.
  EXPECT_EQ(part("eyeLeft")->getTargetPosition(), ofVec3f(tutor->eyes.leftRest().x, tutor->eyes.leftRest().y, 0));
  tutor->show();  // shown already: nothing
  EXPECT_EQ(running("show_robot"), 0);
  ASSERT_TRUE(until([&] { return running("eye_left_yscale") == 1; }, 20));
  EXPECT_EQ(running("eye_right_yscale"), 1);
  // The next blink waits 700 to 7000 ms.
  EXPECT_GE(tutor->eyes.blinkInterval(), 700);
  EXPECT_LT(tutor->eyes.blinkInterval(), 7000);
}

TEST_F(Tutor, GazeMapsTheFrameOntoTenPixelsAroundTheRest) {
  ofVec3f rest = tutor->eyes.rightRest();
  struct {
    float x, y, dx, dy;
  } cases[] = {{0, 0, -10, -10}, {1920, 1080, 10, 10}, {960, 540, 0, 0}, {3840, 540, 30, 0}};
  for (const auto& c : cases) {
    tutor->lookAt(c.x, c.y);
    ofVec3f target = part("eyeRight")->getTargetPosition();
    EXPECT_NEAR(target.x, rest.x + c.dx, 0.001) << c.x;
    EXPECT_NEAR(target.y, rest.y + c.dy, 0.001) << c.y;
    EXPECT_GE(tutor->eyes.lookInterval(), 1000);
    EXPECT_LT(tutor->eyes.lookInterval(), 4000);
  }
  // A press moves the eyes, except while speaking.
  tutor->mousePressed(0, 0, 0);
  EXPECT_NEAR(part("eyeLeft")->getTargetPosition().x, tutor->eyes.leftRest().x - 10, 0.001);
  tutor->talk();
  tutor->mousePressed(1920, 1080, 0);
  EXPECT_NEAR(part("eyeLeft")->getTargetPosition().x, tutor->eyes.leftRest().x - 2, 0.001);
}

TEST_F(Tutor, RandomGlancesStayInTheMiddleOfTheFrameAndPauseWhileSpeaking) {
  showTutor();
  ofVec3f rest = tutor->eyes.leftRest();
  for (int glance = 0; glance < 10; ++glance) {
    int64_t before = tutor->eyes.lookTime();
    ASSERT_TRUE(until([&] { return tutor->eyes.lookTime() != before; }, 400));
    ofVec3f target = part("eyeLeft")->getTargetPosition();
    // x in [560, 1360) and y in [340, 740) map to these offsets.
    EXPECT_GE(target.x, rest.x + (560 / 1920.0f * 20 - 10) - 0.001);
    EXPECT_LT(target.x, rest.x + (1360 / 1920.0f * 20 - 10) + 0.001);
    EXPECT_GE(target.y, rest.y + (340 / 1080.0f * 20 - 10) - 0.001);
    EXPECT_LT(target.y, rest.y + (740 / 1080.0f * 20 - 10) + 0.001);
  }
  tutor->talk();
  int64_t before = tutor->eyes.lookTime();
  frames(300);
  EXPECT_EQ(tutor->eyes.lookTime(), before);
}

TEST_F(Tutor, SpeakingPoseOnceAndBlinksOnlyWhenGrown) {
  showTutor();
  tutor->talk();
  tutor->talk();
  EXPECT_EQ(running("mouth_opacity"), 1);
  EXPECT_EQ(part("body")->getTargetScale(), ofVec3f(1.1f, 1.1f, 1.1f));
  ofVec3f fireBase = part("fire_1")->getBasePosition();
  EXPECT_EQ(part("fire_1")->getTargetPosition(), fireBase + ofVec3f(0, 20, 0));
  EXPECT_EQ(part("repeat_task_btn")->getTargetPosition(),
            part("repeat_task_btn")->getBasePosition() + ofVec3f(0, 5, 0));
  EXPECT_EQ(part("eyeLeft")->getTargetPosition(), ofVec3f(tutor->eyes.leftRest().x - 2, tutor->eyes.leftRest().y - 5, 0));

  // The eyes have not grown yet: a due blink is skipped (and the next one re-timed).
  ofxInteractiveObject* eye = part("eyeLeft");
  eye->setTargetScale(1.0f, 1, 1, true);
  tutor->player.stop("eye_left_yscale");
  clock.advanceMillis(tutor->eyes.blinkInterval() + 1);  // a blink is due
  tutor->update();
  EXPECT_EQ(running("eye_left_yscale"), 0);
  // Grown to 1.078: the blink plays, and its y scale is 1.1 times the lid value.
  eye->setTargetScale(scene::MascotEyes::kGrownEyeScale, 1, 1, true);
  clock.advanceMillis(tutor->eyes.blinkInterval() + 1);
  tutor->update();
  EXPECT_EQ(running("eye_left_yscale"), 1);
  frame();
  EXPECT_GT(eye->getScale().y, 0);

  tutor->stopTalking();
  tutor->stopTalking();
  EXPECT_FALSE(tutor->talking);
  EXPECT_EQ(running("mouth_opacity"), 0);
  EXPECT_EQ(part("mouth")->getTargetColor().a, 0);
  EXPECT_EQ(part("body")->getTargetScale(), ofVec3f(1, 1, 1));
  EXPECT_EQ(part("fire_1")->getTargetPosition(), fireBase);
}

TEST_F(Tutor, TapsClickPartsExceptWhileSpeaking) {
  showTutor();
  tutor->talk();
  tap("repeat_task_btn");
  EXPECT_EQ(running("repeat_task_btn_click"), 0);
  tutor->stopTalking();
  stopSounds();
  tap("repeat_task_btn");
  tap("repeat_task_btn");  // twice quickly: one click
  EXPECT_EQ(running("repeat_task_btn_click"), 1);
  EXPECT_TRUE(soundPlaying("click"));
  ASSERT_TRUE(until([&] { return !events.empty(); }, 60));
  EXPECT_EQ(events, std::vector<std::string>{"repeat_task_btn_click"});
  // The body is no button: no click.
  tap("body");
  EXPECT_EQ(running("body_click"), 0);
}

TEST_F(Tutor, KeysFiveAndSixStartAndStopSpeaking) {
  tutor->keyPressed('5');
  EXPECT_TRUE(tutor->talking);
  tutor->keyPressed('7');
  EXPECT_TRUE(tutor->talking);
  tutor->keyPressed('6');
  EXPECT_FALSE(tutor->talking);
}

TEST_F(Tutor, HidingClosesTheEyesAndReportsOnce) {
  showTutor();
  tutor->hide();
  EXPECT_EQ(part("eyeLeft")->getScale(), ofVec3f(1, 0, 1));
  EXPECT_EQ(part("eyeRight")->getTargetColor().a, 0);
  ASSERT_TRUE(until([&] { return !tutor->shown; }));
  frames(10);
  EXPECT_EQ(events, std::vector<std::string>{"hidedRobot"});
  EXPECT_EQ(part("body")->getScale().x, 0);
}
