#include "robot_game/common/RunningAnimations.h"

#include "ofColor.h"
#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

void applyNameRules(const Animation& record, float value) {
  if (!record.target) return;
  if (record.name.find("_opacity") != std::string::npos) {
    record.target->setTargetColor(ofColor(255, 255, 255, static_cast<int>(ofClamp(value, 0, 255))));
  }
  if (record.name.find("_scale") != std::string::npos) {
    record.target->setTargetScale(value, value, value, true);
  }
}

void updateRunningAnimations(std::vector<Animation>& records, const AnimationStep& step, const AnimationEnd& end) {
  for (size_t i = 0; i < records.size();) {
    records[i].seq.update();
    float value = records[i].seq.getValue();
    applyNameRules(records[i], value);
    if (step) step(records[i], value);
    if (i < records.size() && !records[i].seq.isPlaying) {
      Animation finished = records[i];
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      if (end) end(finished);
      continue;
    }
    ++i;
  }
}

}  // namespace robot_game
