/*
 * Ends button pulses early by settling each matched record at its last keyframe value and erasing
 * it; the button version picks records by name and writes that value into the target's scale.
 */
#include "robot_game/common/ClickPulses.h"

#include "scene/ofxInteractiveObject.h"

namespace robot_game {

void endClickPulses(std::vector<Animation>& records, const std::function<bool(const Animation&)>& isPulse,
                    const std::function<void(const Animation&, float)>& atRest) {
  for (auto it = records.begin(); it != records.end();) {
    if (!isPulse(*it)) {
      ++it;
      continue;
    }
    // With fewer than two keyframes there is no resting value to hand on, so the record is only
    // erased.
    if (it->seq.getKeyframes().size() >= 2) {
      it->seq.jumpToEnd();
      atRest(*it, it->seq.getValue());
    }
    it = records.erase(it);
  }
}

void endButtonPulses(std::vector<Animation>& records) {
  endClickPulses(
      records,
      [](const Animation& record) { return record.target && record.name == record.target->getName() + "_scale"; },
      [](const Animation& record, float value) { record.target->jumpScale(value); });
}

}  // namespace robot_game
