// The name rules by which a running record drives its target
// (scene/AnimationNameRules.h), headless.
#include <gtest/gtest.h>

#include <string>

#include "scene/Animation.h"
#include "scene/AnimationNameRules.h"
#include "scene/ofxInteractiveObject.h"

namespace {

struct NameRuleCase {
  const char* name;
  float value;
  int alpha;    // expected target alpha
  float scale;  // expected scale, drawn and target
};

TEST(AnimationNameRulesTest, TheNameSaysWhatTheValueSets) {
  const NameRuleCase cases[] = {
      {"menu_play_opacity", 128.4f, 128, 1.0f},  // alpha, scale untouched
      {"menu_play_opacity", 400.0f, 255, 1.0f},  // alpha clamped high
      {"menu_play_opacity", -20.0f, 0, 1.0f},    // and low
      {"menu_play_scale", 0.25f, 77, 0.25f},     // scale at once, alpha untouched
      {"fade_opacity_scale", 0.5f, 0, 0.5f},     // both rules
      {"menu_timer", 3.0f, 77, 1.0f},            // neither
  };
  for (const NameRuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
    ofxInteractiveObject target;
    target.setTargetColor(ofColor(10, 20, 30, 77), true);
    target.setTargetScale(1, 1, 1, true);
    scene::applyNameRules(Animation(c.name, AnimationSeq(), &target), c.value);
    EXPECT_EQ(target.getTargetColor().a, c.alpha);
    EXPECT_FLOAT_EQ(target.getScale().x, c.scale);
    EXPECT_FLOAT_EQ(target.getScale().z, c.scale);
    EXPECT_EQ(target.getScale(), target.getTargetScale());
    if (c.alpha != 77) {
      EXPECT_EQ(target.getTargetColor(), ofColor(255, 255, 255, c.alpha));
    }
  }
}

TEST(AnimationNameRulesTest, ARecordWithoutATargetIsLeftAlone) {
  scene::applyNameRules(Animation("menu_play_opacity_scale", AnimationSeq(), nullptr), 1.0f);
}

}  // namespace
