// The named animation player: templates, running records and their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ofLoopClock.h"
#include "scene/AnimationPlayer.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

const char* const kFirstFile = R"(
<animationSeq name="clickButton"><point value="1" time="0" interp="LINEAR"/><point value="2" time="0.1" interp="LINEAR"/></animationSeq>
<animationSeq name="fade"><point value="0" time="0" interp="LINEAR"/><point value="1" time="1" interp="LINEAR"/></animationSeq>
<animationSeq name="short"><point value="0" time="0" interp="LINEAR"/><point value="1" time="0.05" interp="LINEAR"/></animationSeq>
<animationSeq name="spin" repeat="1"><point value="0" time="0" interp="LINEAR"/><point value="360" time="1" interp="LINEAR"/></animationSeq>
<animationSeq name="ticking" autoStart="1"><point value="0" time="0" interp="LINEAR"/><point value="1" time="0.5" interp="LINEAR"/></animationSeq>
<animationSeq2D name="ignored"><point time="0" x="0" y="0"/><point time="1" x="1" y="1"/></animationSeq2D>
)";

const char* const kSecondFile = R"(
<animationSeq name="clickButton"><point value="9" time="0"/><point value="9" time="1"/></animationSeq>
<animationSeq name="extra"><point value="3" time="0"/><point value="4" time="1"/></animationSeq>
)";

// Records what the player reports, in order.
struct Listener {
  std::vector<std::string> events;  // "update:<name>:<value>" and "end:<name>"
  AnimationPlayer* player = nullptr;
  std::string chainAfter;  // template and instance to start when this instance ends
  std::string chainTemplate;
  std::string pauseOnUpdate;
  std::string stopOnUpdate;
  bool askPlayingOnEnd = false;
  std::vector<bool> playingOnEnd;

  void onUpdate(Animation& a) {
    events.push_back("update:" + a.name + ":" + std::to_string(static_cast<int>(a.seq.getValue() * 100)));
    if (a.name == pauseOnUpdate) a.seq.pause();
    if (!stopOnUpdate.empty()) player->stop(stopOnUpdate);
  }
  void onEnd(Animation& a) {
    events.push_back("end:" + a.name);
    if (askPlayingOnEnd) playingOnEnd.push_back(player->isPlaying(a.name));
    if (a.name == chainAfter) player->play("next", chainTemplate, nullptr);
  }
};

class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest() : data("player"), clock(0) {
    data.write("first.xml", kFirstFile);
    data.write("second.xml", kSecondFile);
    listener.player = &player;
    ofAddListener(player.updateEvent, &listener, &Listener::onUpdate);
    ofAddListener(player.endEvent, &listener, &Listener::onEnd);
  }
  ~AnimationPlayerTest() override {
    ofRemoveListener(player.updateEvent, &listener, &Listener::onUpdate);
    ofRemoveListener(player.endEvent, &listener, &Listener::onEnd);
  }
  void frame(uint64_t millis) {
    clock.setElapsedMillis(millis);
    player.update();
  }

  TempDataFolder data;
  ofManualClock clock;
  AnimationPlayer player;
  Listener listener;
};

}  // namespace

TEST_F(AnimationPlayerTest, LoadingKeepsTheFirstTemplateOfANameAndWarns) {
  LogRecorder log;
  player.load("first.xml");
  player.load("second.xml");
  EXPECT_TRUE(player.hasTemplate("clickButton"));
  EXPECT_TRUE(player.hasTemplate("extra"));
  EXPECT_FALSE(player.hasTemplate("ignored"));  // only one-dimensional entries become templates
  EXPECT_FLOAT_EQ(player.getTemplates().at("clickButton").getValue(), 1.0f);
  EXPECT_EQ(log.count("[warning] OF: already exists animation with name clickButton, will not add!"), 1);

  player.load("missing.xml");
  EXPECT_EQ(log.count("[error] OF: xml animation file not loaded: missing.xml"), 1);
  EXPECT_EQ(player.getTemplates().size(), 6u);
}

// A missing template counts as played: logged once by name, no update, its
// end at the next update, and a chain that waits for that end goes on.
TEST_F(AnimationPlayerTest, MissingTemplateEndsAtTheNextUpdateAsIfPlayed) {
  LogRecorder log;
  player.load("first.xml");
  listener.chainAfter = "button_click";
  listener.chainTemplate = "short";
  frame(0);
  player.play("button_click", "noSuchTemplate", nullptr);
  player.play("other_click", "noSuchTemplate", nullptr);
  EXPECT_TRUE(player.isPlaying("button_click"));  // until the next update
  EXPECT_TRUE(listener.events.empty());
  frame(10);
  EXPECT_FALSE(player.isPlaying("button_click"));
  EXPECT_FALSE(player.isPlaying("other_click"));
  // The step chained from the end listener gets its first update in the same frame.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"end:button_click", "end:other_click", "update:next:0"}));
  player.play("button_click", "noSuchTemplate", nullptr);
  player.play("x", "alsoMissing", nullptr);
  frame(20);
  EXPECT_EQ(log.count("[error] OF: Not found animation: noSuchTemplate"), 1);
  EXPECT_EQ(log.count("[error] OF: Not found animation: alsoMissing"), 1);
}

TEST_F(AnimationPlayerTest, RecordReportsItsLastValueTwiceThenEnds) {
  player.load("first.xml");
  frame(1000);
  player.play("b_click", "clickButton", nullptr);  // starts now, at the first value
  ASSERT_EQ(player.getAnimations().size(), 1u);
  EXPECT_FLOAT_EQ(player.getAnimations()[0].seq.getValue(), 1.0f);
  frame(1050);
  frame(1200);  // past the end: last value, still running
  EXPECT_TRUE(player.isPlaying("b_click"));
  frame(1216);  // stopped: reported once more, then removed and ended
  EXPECT_FALSE(player.isPlaying("b_click"));
  EXPECT_EQ(listener.events, (std::vector<std::string>{"update:b_click:150", "update:b_click:200", "update:b_click:200",
                                                       "end:b_click"}));
}

TEST_F(AnimationPlayerTest, EndListenerSeesTheRecordGoneAndItsNextStepRunsTheSameFrame) {
  player.load("first.xml");
  listener.askPlayingOnEnd = true;
  listener.chainAfter = "first";
  listener.chainTemplate = "fade";
  frame(0);
  player.play("first", "short", nullptr);
  frame(100);
  frame(116);
  EXPECT_EQ(listener.playingOnEnd, (std::vector<bool>{false}));
  // The chained record was appended during the pass and updated in it.
  EXPECT_EQ(listener.events.back(), "update:next:0");
  EXPECT_EQ(listener.events[listener.events.size() - 2], "end:first");
  EXPECT_TRUE(player.isPlaying("next"));
}

TEST_F(AnimationPlayerTest, SameInstanceTwiceRunsSideBySide) {
  player.load("first.xml");
  frame(0);
  player.play("x_scale", "fade", nullptr);
  frame(500);
  player.play("x_scale", "short", nullptr);
  frame(600);
  frame(620);  // the younger, shorter one ends first
  EXPECT_TRUE(player.isPlaying("x_scale"));
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "end:x_scale"), 1);
  player.stop("x_scale");  // removes the older one, without an end event
  ASSERT_TRUE(player.getAnimations().empty());
  frame(700);
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "end:x_scale"), 1);
}

TEST_F(AnimationPlayerTest, NameMatchingExactOrContained) {
  player.load("first.xml");
  player.play("button_game_chess_click", "spin", nullptr);
  EXPECT_TRUE(player.isPlaying("_click", true));
  EXPECT_FALSE(player.isPlaying("_click", false));
  EXPECT_TRUE(player.isPlaying("button_game_chess_click"));
  player.stop("_click", false);
  EXPECT_EQ(player.getAnimations().size(), 1u);
  player.stop("chess", true);
  EXPECT_TRUE(player.getAnimations().empty());
}

TEST_F(AnimationPlayerTest, RepeatingRecordEndsOnlyWhenPausedOrStopped) {
  player.load("first.xml");
  player.play("wheel_rotation", "spin", nullptr);
  for (uint64_t t = 0; t < 5000; t += 97) frame(t);
  EXPECT_TRUE(player.isPlaying("wheel_rotation"));
  listener.pauseOnUpdate = "wheel_rotation";  // a listener pausing it ends it in the same pass
  frame(5000);
  EXPECT_FALSE(player.isPlaying("wheel_rotation"));
  EXPECT_EQ(listener.events.back(), "end:wheel_rotation");
}

TEST_F(AnimationPlayerTest, ListenerRemovingRecordsDuringThePass) {
  player.load("first.xml");
  player.play("a", "spin", nullptr);
  player.play("b", "spin", nullptr);
  player.play("c", "spin", nullptr);
  listener.stopOnUpdate = "a";  // the first listener call removes record "a" itself
  frame(10);
  listener.stopOnUpdate.clear();
  EXPECT_FALSE(player.isPlaying("a"));
  EXPECT_TRUE(player.isPlaying("b"));
  EXPECT_TRUE(player.isPlaying("c"));
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "end:a"), 0);
  // Every remaining record was still visited in that pass.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"update:a:360", "update:b:360", "update:c:360"}));
}

TEST_F(AnimationPlayerTest, EmptyingTheListStopsEverythingSilently) {
  player.load("first.xml");
  player.play("a", "fade", nullptr);
  player.play("b", "fade", nullptr);
  player.getAnimations().clear();
  frame(2000);
  EXPECT_TRUE(listener.events.empty());
}

TEST_F(AnimationPlayerTest, AutoStartTemplateRunsFromItsLoadingTime) {
  frame(0);
  player.load("first.xml");  // "ticking" starts playing here
  frame(400);
  player.play("late", "ticking", nullptr);  // a copy keeps the template's start time
  frame(450);
  EXPECT_EQ(listener.events.back(), "update:late:90");
  frame(2000);
  frame(2001);
  EXPECT_EQ(listener.events.back(), "end:late");
}

TEST_F(AnimationPlayerTest, AddStartsACopyOfTheGivenSequence) {
  player.load("first.xml");
  frame(100);
  AnimationSeq seq = player.getTemplate("fade");
  int marker = 0;
  Animation record("own", seq, nullptr);
  record.userData = &marker;
  player.add(record);
  player.add("own2", seq, nullptr);
  frame(600);
  ASSERT_EQ(player.getAnimations().size(), 2u);
  EXPECT_EQ(player.getAnimations()[0].userData, &marker);
  EXPECT_FLOAT_EQ(player.getAnimations()[1].seq.getValue(), 0.5f);
  EXPECT_TRUE(player.getTemplate("fade").getKeyframes().size() == 2u);
  EXPECT_TRUE(player.getTemplate("created").getKeyframes().empty());  // created empty on demand
}

// A copy (a copied robot's) goes on with the records by itself: it reports
// to its own listeners only, and records added to it later get identities of
// their own, so its pass never writes one record's state onto another.
TEST_F(AnimationPlayerTest, ACopyRunsItsRecordsOnItsOwn) {
  player.load("first.xml");
  frame(0);
  player.play("a", "fade", nullptr);
  AnimationPlayer copy = player;
  EXPECT_TRUE(copy.hasTemplate("short"));
  copy.play("b", "short", nullptr);
  Listener own;
  own.player = &copy;
  ofAddListener(copy.updateEvent, &own, &Listener::onUpdate);
  ofAddListener(copy.endEvent, &own, &Listener::onEnd);
  frame(100);
  copy.update();
  EXPECT_EQ(listener.events, (std::vector<std::string>{"update:a:10"}));
  EXPECT_EQ(own.events, (std::vector<std::string>{"update:a:10", "update:b:100"}));
  ASSERT_EQ(copy.getAnimations().size(), 2u);
  EXPECT_EQ(copy.getAnimations()[0].name, "a");
  EXPECT_EQ(copy.getAnimations()[1].name, "b");
  EXPECT_EQ(player.getAnimations().size(), 1u);
  ofRemoveListener(copy.updateEvent, &own, &Listener::onUpdate);
  ofRemoveListener(copy.endEvent, &own, &Listener::onEnd);
}

TEST(AnimationList, SharedHelpersWorkOnAScreensOwnList) {
  ofManualClock clock(0);
  std::vector<Animation> list;
  AnimationSeq seq;
  seq.setKeyframes({AnimationKeyframe(0, 0, "LINEAR"), AnimationKeyframe(1, 1, "LINEAR")}, false, false);
  list.push_back(Animation("piece_move", seq, nullptr));
  list.push_back(Animation("piece_opacity", seq, nullptr));
  EXPECT_TRUE(list[0].seq.isPlaying);  // building a record starts it
  EXPECT_TRUE(isAnimationPlaying(list, "piece", true));
  EXPECT_FALSE(isAnimationPlaying(list, "piece", false));
  stopAnimation(list, "_opacity", true);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "piece_move");
  stopAnimation(list, "absent", false);
  EXPECT_EQ(list.size(), 1u);
}
