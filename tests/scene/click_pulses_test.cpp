// Ending the click pulses of a screen that gives way: each picked record ends
// at its last value without its end event; the rest run on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ofLoopClock.h"
#include "scene/AnimationPlayer.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/LogRecorder.h"

namespace {

// Grows from 1 to 1.3 and settles at 0.9, so the last value differs from
// every other keyframe.
AnimationSeq pulse() {
  AnimationSeq seq;
  seq.setKeyframes({AnimationKeyframe(1.0f, 0.0f, "LINEAR"), AnimationKeyframe(1.3f, 0.1f, "LINEAR"),
                    AnimationKeyframe(0.9f, 0.2f, "LINEAR")},
                   false, false);
  return seq;
}

struct EndNames {
  std::vector<std::string> names;
  void onEnd(Animation& record) { names.push_back(record.name); }
};

}  // namespace

TEST(ClickPulses, PickedPulsesEndAtTheirLastValueWithoutAnEndEvent) {
  LogRecorder log;  // the missing template is reported
  ofManualClock clock(0);
  AnimationPlayer player;
  EndNames ends;
  ofAddListener(player.endEvent, &ends, &EndNames::onEnd);
  ofxInteractiveObject play, exit, background;  // all at scale 0
  player.add("play_click", pulse(), &play);
  player.add("background_fade", pulse(), &background);
  clock.setElapsedMillis(50);
  player.update();
  // A record whose template the content lacks: it would end at the next update.
  player.play("exit_click", "absentTemplate", &exit);

  scene::endClickPulses(player, "_click");

  EXPECT_FLOAT_EQ(play.getScale().x, 0.9f);
  EXPECT_FLOAT_EQ(exit.getScale().x, 0.0f);  // no last value to take
  EXPECT_FLOAT_EQ(background.getScale().x, 0.0f);
  ASSERT_EQ(player.getAnimations().size(), 1u);
  EXPECT_EQ(player.getAnimations()[0].name, "background_fade");
  // A run past its end stops at one update and ends at the next.
  for (uint64_t millis : {1000, 1016}) {
    clock.setElapsedMillis(millis);
    player.update();
  }
  EXPECT_EQ(ends.names, std::vector<std::string>{"background_fade"});
  ofRemoveListener(player.endEvent, &ends, &EndNames::onEnd);
}

TEST(ClickPulses, AnActionOfItsOwnTakesTheLastValueInsteadOfTheTarget) {
  ofManualClock clock(0);
  ofxInteractiveObject button;
  std::vector<Animation> records{Animation("button_rotate_scale", pulse(), &button),
                                 Animation("button_delete_scale", pulse(), &button)};
  std::vector<std::pair<std::string, float>> atRest;

  scene::endClickPulses(
      records, [](const Animation& record) { return record.name == "button_rotate_scale"; },
      [&atRest](const Animation& record, float value) { atRest.emplace_back(record.name, value); });

  ASSERT_EQ(atRest.size(), 1u);
  EXPECT_EQ(atRest[0].first, "button_rotate_scale");
  EXPECT_FLOAT_EQ(atRest[0].second, 0.9f);
  EXPECT_FLOAT_EQ(button.getScale().x, 0.0f);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "button_delete_scale");
}
