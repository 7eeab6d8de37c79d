// The menu's robot mascot on the sample content: appearing, blinking,
// glancing, following presses, speaking, the click animations of its parts
// and the information button.

#include "menu_fixture.h"

using menu_test::MenuFixture;

namespace {

class MascotTest : public MenuFixture {
 protected:
  void showMascot() {
    showMenu();
    ASSERT_TRUE(until([&] { return mascot().shown; }));
  }
  BolvikZR& mascot() { return menu->mascot; }
  bool mascotPlaying(const std::string& instance) { return mascot().player.isPlaying(instance); }
  // Frames at which the hover leaves the layer where it is: taps must be
  // placed where the robot is drawn now.
  ofVec2f part(const std::string& name) { return centre("bolvik", name); }
  ofxInteractiveObject* clickSound() { return object("buttons", "sound_click_button"); }
};

TEST_F(MascotTest, FirstGlanceAndBlinkWaitOneToTwoSeconds) {
  EXPECT_FALSE(mascot().shown);
  EXPECT_GE(mascot().eyes.blinkInterval(), 1000);
  EXPECT_LT(mascot().eyes.blinkInterval(), 2000);
  EXPECT_GE(mascot().eyes.lookInterval(), 1000);
  EXPECT_LT(mascot().eyes.lookInterval(), 2000);
  // Hidden: no blinking however long it waits.
  frames(150);
  EXPECT_FALSE(mascotPlaying("eye_left_yscale"));
}

TEST_F(MascotTest, AppearsAfterTheHeadingAndBlinksAtOnce) {
  showMenu();
  EXPECT_TRUE(mascotPlaying("show_robot") || mascot().shown);
  ASSERT_TRUE(until([&] { return mascot().shown; }));
  ofxInteractiveObject* eye = object("bolvik", "eyeLeft");
  EXPECT_EQ(eye->getTargetColor().a, 255);
  EXPECT_NEAR(eye->getScale().x, 1.1f, 1e-4);  // the robot ends slightly over full size
  // The gaze goes straight ahead: the eyes head for their rest places.
  EXPECT_EQ(eye->getTargetPosition(), mascot().eyes.leftRest());
  // The blink clock has run since set-up, so the short first interval has
  // passed already: the first blink comes with the appearance.
  EXPECT_TRUE(mascotPlaying("eye_left_yscale"));
  EXPECT_TRUE(mascotPlaying("eye_right_yscale"));
  int64_t interval = mascot().eyes.blinkInterval();
  EXPECT_GE(interval, 700);
  EXPECT_LT(interval, 7000);
  int64_t blinkedAt = mascot().eyes.blinkTime();
  ASSERT_TRUE(until([&] { return mascot().eyes.blinkTime() != blinkedAt; }, 500));
  EXPECT_GT(mascot().eyes.blinkTime() - blinkedAt, interval);
  EXPECT_LE(mascot().eyes.blinkTime() - blinkedAt, interval + 17);
  EXPECT_TRUE(mascotPlaying("eye_left_yscale"));
}

// Through the logo intro and the main screen's appearance no part of the
// robot shows; when the heading has landed it grows from nothing, eyes and
// all, and never shrinks on the way to its full size.
TEST_F(MascotTest, NothingOfTheRobotShowsBeforeItGrowsOnce) {
  ofxInteractiveObject* body = object("bolvik", "body");
  ASSERT_NE(body, nullptr);
  int framesBefore = 0, framesGrowing = 0;
  float lastScale = 0;
  ASSERT_TRUE(until([&] {
    const bool growing = mascotPlaying("show_robot") || mascot().shown;
    if (!growing) {
      ++framesBefore;
      for (ofxInteractiveObject* part : menu->scene.getLayer("bolvik")->getObjects()) {
        if (part->getType() == RESOURCE_SOUND) continue;
        const bool shows = part->getScale().x > 0 && part->getScale().y > 0 && part->getColor().a > 0;
        EXPECT_FALSE(shows) << part->getName() << " shows before the robot appears, " << framesBefore
                            << " frames after the menu loaded";
      }
    } else {
      ++framesGrowing;
      EXPECT_GE(body->getScale().x, lastScale) << "frame " << framesGrowing << " of the appearance";
      lastScale = body->getScale().x;
    }
    return mascot().shown;
  }));
  EXPECT_GT(framesBefore, 60) << "the logo intro ran";
  EXPECT_GT(framesGrowing, 30);
  EXPECT_NEAR(body->getScale().x, 1.1f, 1e-4);
}

TEST_F(MascotTest, GlancesStayWithinTenPixelsOfTheRestPlaces) {
  showMascot();
  ofVec3f rest = mascot().eyes.rightRest();
  for (int glance = 0; glance < 5; ++glance) {
    int64_t before = mascot().eyes.lookTime();
    int64_t interval = mascot().eyes.lookInterval();
    EXPECT_GE(interval, 1000);
    EXPECT_LT(interval, 4000);
    ASSERT_TRUE(until([&] { return mascot().eyes.lookTime() != before; }, 300));
    EXPECT_GT(mascot().eyes.lookTime() - before, interval);
    ofVec3f target = object("bolvik", "eyeRight")->getTargetPosition();
    // x from [0, 1360) and y from [340, 740) of the 1920 x 1080 frame.
    EXPECT_GE(target.x, rest.x - 10);
    EXPECT_LT(target.x, rest.x - 10 + 20 * 1360.0f / 1920);
    EXPECT_GE(target.y, rest.y - 10 + 20 * 340.0f / 1080 - 1e-3f);
    EXPECT_LT(target.y, rest.y - 10 + 20 * 740.0f / 1080);
  }
}

TEST_F(MascotTest, PressesTurnTheEyesTowardThePoint) {
  showMascot();
  menu->mousePressed(0, 0, 0);
  EXPECT_EQ(object("bolvik", "eyeLeft")->getTargetPosition(),
            ofVec3f(mascot().eyes.leftRest().x - 10, mascot().eyes.leftRest().y - 10, 0));
  menu->mouseReleased(0, 0, 0);
  menu->mousePressed(1919, 1079, 0);
  ofVec3f right = object("bolvik", "eyeRight")->getTargetPosition();
  EXPECT_NEAR(right.x, mascot().eyes.rightRest().x + 10, 0.02f);
  EXPECT_NEAR(right.y, mascot().eyes.rightRest().y + 10, 0.02f);
}

TEST_F(MascotTest, BodyTapMakesTheRobotSpeakOnceUntilTheSpeechEnds) {
  showMascot();
  ofVec2f body = part("body");
  tap(body);
  EXPECT_TRUE(mascot().talking);
  EXPECT_TRUE(mascotPlaying("talking"));
  EXPECT_TRUE(mascotPlaying("mouth_opacity"));
  EXPECT_FALSE(object("bolvik", "show_bolvik")->isFinished());
  frames(5);
  tap(part("body"));
  EXPECT_EQ(running(mascot().player, "talking"), 1);
  // While speaking the eyes look ahead and presses do not move them.
  menu->mousePressed(0, 0, 0);
  EXPECT_EQ(object("bolvik", "eyeLeft")->getTargetPosition(), mascot().eyes.leftRest());
  menu->mouseReleased(0, 0, 0);
  // Parts give no click animation while it speaks.
  tap(part("button_info"));
  EXPECT_FALSE(mascotPlaying("button_info_click"));

  ASSERT_TRUE(until([&] { return !mascot().talking; }, 200));
  EXPECT_FALSE(mascotPlaying("mouth_opacity"));
  EXPECT_EQ(object("bolvik", "mouth")->getTargetColor().a, 0);
  // While the eyes blink during speech their lids close 10 % further.
}

TEST_F(MascotTest, BodyTapWhileTheVoiceStillPlaysDoesNothing) {
  showMascot();
  object("bolvik", "show_bolvik")->play();
  tap(part("body"));
  EXPECT_FALSE(mascot().talking);
  EXPECT_FALSE(mascotPlaying("talking"));
}

TEST_F(MascotTest, EyeTapClicksWithoutSoundOtherPartsWithSound) {
  showMascot();
  // The eyes lie on the body; keep the body quiet by letting its voice play.
  object("bolvik", "show_bolvik")->play();
  frames(10);  // the menu's own sounds are over
  ASSERT_TRUE(clickSound()->isFinished());
  tap(part("eyeLeft"));
  EXPECT_TRUE(mascotPlaying("eyeLeft_click"));
  EXPECT_TRUE(clickSound()->isFinished());
  tap(part("eyeLeft"));  // quickly again: still one click
  EXPECT_EQ(running(mascot().player, "eyeLeft_click"), 1);

  tap(part("button_info"));
  EXPECT_TRUE(mascotPlaying("button_info_click"));
  EXPECT_FALSE(clickSound()->isFinished());
}

TEST_F(MascotTest, PartsWithZeroWidthScaleIgnoreTaps) {
  showMascot();
  ofxInteractiveObject* info = object("bolvik", "button_info");
  info->setTargetScale(0, 1, 1, true);
  tap(part("button_info"));
  EXPECT_FALSE(mascotPlaying("button_info_click"));
  info->setTargetScale(1, 1, 1, true);
  tap(part("button_info"));
  EXPECT_TRUE(mascotPlaying("button_info_click"));
}

TEST_F(MascotTest, TapsFindTheRobotWhereItHovers) {
  showMascot();
  ofxInteractiveLayer* layer = menu->scene.getLayer("bolvik");
  ASSERT_TRUE(until([&] { return layer->getPosition().y < -10; }, 400));
  ofxInteractiveObject* info = object("bolvik", "button_info");
  // Just inside the top of the drawn button, which hovers above its place
  // in the layer file: a point the unshifted button does not cover.
  ofVec3f drawn = info->getPosition() + layer->getPosition();
  ofVec2f size = info->getSize();
  ASSERT_FALSE(info->hitTest(drawn.x + size.x / 2, drawn.y + 3));
  tap(ofVec2f(drawn.x + size.x / 2, drawn.y + 3));
  EXPECT_TRUE(mascotPlaying("button_info_click"));
}

TEST_F(MascotTest, SignalFiresKeepCycling) {
  showMascot();
  for (int second = 0; second < 10; ++second) {
    frames(60);
    EXPECT_TRUE(mascotPlaying("signal1_opacity") || mascotPlaying("signal3_opacity")) << second;
  }
  // The hover and the light run for ever too.
  EXPECT_TRUE(mascotPlaying("offset_y_repeat"));
  EXPECT_TRUE(mascotPlaying("light_flickering"));
}

}  // namespace
