/*
 * Advances a list of animation records in place, passing each value on and taking finished records
 * out as it goes.
 */
#include "robot_game/common/RunningAnimations.h"

#include "scene/AnimationNameRules.h"

namespace robot_game {

void updateRunningAnimations(std::vector<Animation>& records, const AnimationStep& step, const AnimationEnd& end) {
  for (size_t i = 0; i < records.size();) {
    records[i].seq.update();
    float value = records[i].seq.getValue();
    scene::applyNameRules(records[i], value);
    if (step) step(records[i], value);
    if (i < records.size() && !records[i].seq.isPlaying) {
      // Copied first because erasing destroys the record; `i` stays put since the next record
      // slides into its place.
      Animation finished = records[i];
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      if (end) end(finished);
      continue;
    }
    ++i;
  }
}

}  // namespace robot_game
