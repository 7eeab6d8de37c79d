// Map markers and stars on the sample scene, headless on the stepped clock.

#include "robot_game/map/RobbyMapMarkers.h"
#include "robot_test_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

class MarkersTest : public RobotGameFixture {
 protected:
  // The base class has to run first, because markers.setup needs the scene it prepares.
  void SetUp() override {
    RobotGameFixture::SetUp();
    markers.setup(scene);
  }
  // One step is a sixtieth of a second: the clock moves first, then the markers update and draw,
  // and the map updates last. Stars marked as removed during a marker update can therefore be
  // dropped from the map in the same step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.stepFrame(60);
      markers.update();
      markers.draw();
      map.update();
    }
  }
  // Counts records whose name matches exactly. The comparison adds 1 or 0, so a result of 2 means
  // that two records share one name.
  int running(const std::string& name) const {
    int n = 0;
    for (const Animation& a : markers.player().getAnimations()) n += a.name == name;
    return n;
  }
  // The cell centre travels in x and y and the kind in z. The kinds used here are 1 for a stop, 2
  // for a star, 3 for a checkpoint and 4 for a finish, the same numbers as the tile types.
  void event(float x, float y, int kind) {
    ofVec3f e(x, y, static_cast<float>(kind));
    markers.onCellEvent(e);
  }
  RobbyMapMarkers markers;
};

TEST_F(MarkersTest, LoadingPlaysTheStartSoundOnlyForAReadableMap) {
  ofxInteractiveObject* start = scene->getObject("sounds", "start_game_sound");
  ASSERT_NE(start, nullptr);
  loadMap(4, 3);
  EXPECT_FALSE(start->isFinished());
  // Silences the sound from the good load. Otherwise it would still be playing, and the check
  // after the broken archive could not tell whether that load had started it again.
  start->stop();
  EXPECT_FALSE(map.load(temp.write("broken.zip", "PK but not really"), scene));
  EXPECT_TRUE(start->isFinished());
}

TEST_F(MarkersTest, ARepeatedStopRestartsInsteadOfStacking) {
  loadMap(4, 3, "<tile_1_1 type=\"1\"/>");
  markers.setMap(&map);
  ofVec2f c = centreOf(1, 1);
  const std::string icon = "show_icon_stop_" + RobbyMapMarkers::keyFor(c.x, c.y);
  // The key is the cell centre in whole pixels: 420 + 1.5 * 270 = 825 and 135 + 1.5 * 270 = 540.
  // Stops on different cells therefore get different names and can run side by side.
  EXPECT_EQ(icon, "show_icon_stop_825_540");
  event(c.x, c.y, 1);
  step(10);
  ASSERT_EQ(running(icon), 1);
  EXPECT_GT(markers.player().getAnimations().back().seq.getElapsedMillis(), 100);
  EXPECT_GT(markers.getShownIcons().at(icon).scale, 0);
  event(c.x, c.y, 1);
  EXPECT_EQ(running(icon), 1);
  EXPECT_EQ(running("show_stop_background_opacity"), 1);
  step(1);
  for (const Animation& a : markers.player().getAnimations()) {
    if (a.name == icon) {
      // After the restart and one frame the sequence is about 17 ms old. Had the first run simply
      // continued, it would be at more than 180 ms.
      EXPECT_LT(a.seq.getElapsedMillis(), 40);
    }
  }
  // The overlay's alpha follows the blink sequence, and every icon goes
  // when its animation ends.
  bool blinked = false;
  ofxInteractiveObject* overlay = scene->getObject("map_event_animation", "stop_background");
  // Runs until the player is empty, with 300 frames, or five seconds, as a ceiling so that an
  // animation that never ends fails the checks below instead of hanging.
  for (int i = 0; i < 300 && !markers.player().getAnimations().empty(); ++i) {
    step();
    blinked = blinked || overlay->getTargetColor().a > 100;
  }
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(markers.getShownIcons().empty());
  EXPECT_TRUE(markers.player().getAnimations().empty());
}

TEST_F(MarkersTest, ASecondFinishIsIgnoredWhileTheFirstRuns) {
  // Two finishes in opposite corners, so the icon's x tells which of the two events it belongs to.
  // The finish record has no cell key in its name, which leaves room for only one at a time.
  loadMap(4, 3, "<tile_3_2 type=\"4\"/><tile_0_0 type=\"4\"/>");
  markers.setMap(&map);
  event(centreOf(3, 2).x, centreOf(3, 2).y, 4);
  step(5);
  event(centreOf(0, 0).x, centreOf(0, 0).y, 4);
  EXPECT_EQ(running("show_icon_finish"), 1);
  EXPECT_EQ(running("show_finish_background_opacity"), 1);
  EXPECT_EQ(markers.getShownIcons().at("show_icon_finish").x, centreOf(3, 2).x);
  for (int i = 0; i < 600 && markers.isAnimationPlaying("finish", true); ++i) step();
  event(centreOf(0, 0).x, centreOf(0, 0).y, 4);
  EXPECT_EQ(markers.getShownIcons().at("show_icon_finish").x, centreOf(0, 0).x);
}

TEST_F(MarkersTest, TwoCheckpointArrivalsRunTwoBadgesOverOneIcon) {
  loadMap(4, 3, "<tile_2_1 type=\"3\"/>");
  markers.setMap(&map);
  ofVec2f c = centreOf(2, 1);
  event(c.x, c.y, 3);
  step(3);
  event(c.x, c.y, 3);
  const std::string icon = "show_icon_checkpoint_rays_" + RobbyMapMarkers::keyFor(c.x, c.y);
  // Unlike a stop, a second checkpoint event adds another record under the same name. The icons
  // are looked up by that name, so both records drive a single entry.
  EXPECT_EQ(running(icon), 2);
  EXPECT_EQ(markers.getShownIcons().size(), 1u);
  // With true the word is found inside longer record names such as the icon's. With false nothing
  // matches, as no running record is called just "checkpoint".
  EXPECT_TRUE(markers.isAnimationPlaying("checkpoint", true));
  EXPECT_FALSE(markers.isAnimationPlaying("checkpoint", false));
}

// Whatever is drawn, and however often (a frame drawn in several parts, a
// frame drawn again), only updates move the badges' rays and the stars.
TEST_F(MarkersTest, RaysAndStarsMoveInUpdatesOnly) {
  loadMap(4, 3, "<tile_2_1 type=\"3\"/><tile_3_2 type=\"4\"/><tile_0_0 type=\"2\"/>");
  markers.setMap(&map);
  ASSERT_EQ(map.stars.size(), 1u);
  event(centreOf(2, 1).x, centreOf(2, 1).y, 3);
  event(centreOf(3, 2).x, centreOf(3, 2).y, 4);
  const RobbyStar& star = map.stars[0];
  // 30 degrees a second at 60 frames a second, while both badges show.
  const float turn = 0.5f;
  int starSteps = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    const int starFrameBefore = star.frame;
    clock.stepFrame(60);
    markers.update();
    starSteps += star.frame != starFrameBefore ? 1 : 0;
    // The angle is checked only for the first 30 frames, up to 0.5 * 30 = 15 degrees, while both
    // badges are sure to show. The later frames check only that drawing changes nothing.
    if (frame <= 30) {
      ASSERT_EQ(markers.getShownIcons().size(), 2u) << "frame " << frame;
      EXPECT_NEAR(markers.getCheckpointRaysAngle(), turn * frame, 1e-3);
      EXPECT_NEAR(markers.getFinishRaysAngle(), turn * frame, 1e-3);
    }
    const float checkpoint = markers.getCheckpointRaysAngle(), finish = markers.getFinishRaysAngle();
    const int starFrame = star.frame;
    const bool starAnimating = star.animating;
    // The clock runs on between the update and the draws.
    clock.stepFrame(60);
    // Three draws after an extra clock step: a draw that read the clock or counted its own calls
    // would move an angle or a star frame here.
    for (int part = 0; part < 3; ++part) markers.draw();
    ASSERT_EQ(markers.getCheckpointRaysAngle(), checkpoint) << "frame " << frame;
    ASSERT_EQ(markers.getFinishRaysAngle(), finish) << "frame " << frame;
    ASSERT_EQ(star.frame, starFrame) << "frame " << frame;
    ASSERT_EQ(star.animating, starAnimating) << "frame " << frame;
  }
  // Without this the equal frame numbers would prove little, since a star that never moves would
  // pass them too.
  EXPECT_GT(starSteps, 0) << "the star twinkled";
}

TEST_F(MarkersTest, ACollectedStarFadesAndIsDroppedOneUpdateAfterTheFade) {
  loadMap(4, 3, "<tile_1_0 type=\"2\"/><tile_2_2 type=\"2\"/>");
  markers.setMap(&map);
  ASSERT_EQ(map.stars.size(), 2u);
  step(400);  // twinkling for a while removes nothing
  ASSERT_EQ(map.stars.size(), 2u);
  event(centreOf(1, 0).x, centreOf(1, 0).y, 2);
  EXPECT_TRUE(map.stars[0].isCollecting());
  EXPECT_FALSE(map.stars[1].isCollecting());
  float lastFade = 1;
  int fadingFrames = 0;
  while (map.stars.size() == 2 && fadingFrames < 600) {
    // Taken before each step, so after the loop it holds the fade at the start of the step that
    // dropped the star. A value under 0.2 shows that the star had almost vanished by then.
    lastFade = map.stars[0].fade;
    step();
    ++fadingFrames;
  }
  EXPECT_GT(fadingFrames, 10) << "the star keeps drawing while it fades";
  EXPECT_LT(lastFade, 0.2f);
  ASSERT_EQ(map.stars.size(), 1u);
  EXPECT_EQ(map.stars[0].rect, map.cellAt(2, 2)->rect);
}

TEST_F(MarkersTest, OnlyACollectedStarCanBeRemoved) {
  // A star whose fade sequence is missing reads 0 from the start; it still
  // stays until it is collected, and then goes at once.
  loadMap(2, 1, "<tile_0_0 type=\"2\"/>");
  RobbyStar star;
  star.setup(scene->getObject("map_event_animation", "star"), map.cellAt(0, 0)->rect, AnimationSeq());
  EXPECT_LE(star.fit, 1.0f);
  for (int i = 0; i < 100; ++i) {
    clock.stepFrame(60);
    star.update();
  }
  EXPECT_FALSE(star.removed);
  star.collect();
  clock.stepFrame(60);
  star.update();
  EXPECT_TRUE(star.removed);

  RobbyStar unsized;
  unsized.setup(nullptr, map.cellAt(0, 0)->rect, AnimationSeq());
  EXPECT_EQ(unsized.fit, 1.0f);  // no sprite: no division by its size
}

// The running animations of the robot game's components: the name rules
// before the component's own step, and records added during the pass run in it.
TEST_F(MarkersTest, RunningListsApplyNameRulesAndRunRecordsAddedDuringTheWalk) {
  ofxInteractiveObject* target = scene->getObject("map_event_animation", "stop");
  ASSERT_NE(target, nullptr);
  AnimationSeq rise;
  // Rises in a straight line from 0 to 200 in 0.1 seconds, which is about six frames. The check at
  // i == 3 comes after four frames, near 133, while both records are still under way.
  rise.setKeyframes({AnimationKeyframe(0, 0, "LINEAR"), AnimationKeyframe(200, 0.1f, "LINEAR")}, false, false);
  AnimationPlayer& records = markers.player();
  records.add("blink_opacity", rise, target);
  records.add("pulse_scale", rise, target);
  std::vector<std::string> ended, stepped;
  bool appended = false;
  // The listeners capture the local vectors by reference. Being declared after them, they are
  // destroyed first and unsubscribe before the vectors go.
  ofEventListener stepping =
      records.updateEvent.newListener([&](Animation& record) { stepped.push_back(record.name); });
  ofEventListener ending = records.endEvent.newListener([&](Animation& record) {
    ended.push_back(record.name);
    // Adds the extra record once only. "next" ends as well and calls this listener again, so
    // without the flag the list would never run empty.
    if (!appended) {
      appended = true;
      records.add("next", rise, nullptr);  // runs in the same pass
    }
  });
  for (int i = 0; i < 30 && !records.getAnimations().empty(); ++i) {
    clock.stepFrame(60);
    stepped.clear();
    markers.update();
    if (appended && ended.size() == 1) {
      EXPECT_NE(std::find(stepped.begin(), stepped.end(), "next"), stepped.end());
    }
    if (i == 3) {
      EXPECT_GT(target->getTargetColor().a, 0);
      EXPECT_EQ(target->getTargetColor().r, 255);
      EXPECT_GT(target->getScale().x, 1);  // drawn and target scale at once
      EXPECT_EQ(target->getScale(), target->getTargetScale());
    }
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"blink_opacity", "pulse_scale", "next"}));
  EXPECT_EQ(target->getTargetColor().a, 200);
  // The records leave their last alpha and scale on the scene's own object, so both are set back
  // for whatever uses it next.
  target->setTargetColor(ofColor(255, 255, 255, 0), true);
  target->setTargetScale(1, 1, 1, true);
}

}  // namespace
