/*
 * Cuts matching records out of a running list after settling each on its last value. The player
 * overload hands its own list and a name test to the general one.
 */
#include "scene/ClickPulses.h"

#include "scene/AnimationPlayer.h"
#include "scene/ofxInteractiveObject.h"

namespace scene {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap and
  // compare() would throw.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void endClickPulses(std::vector<Animation>& records, const std::function<bool(const Animation&)>& isPulse,
                    const std::function<void(const Animation&, float)>& atRest) {
  for (auto it = records.begin(); it != records.end();) {
    if (!isPulse(*it)) {
      ++it;
      continue;
    }
    // Without keyframes the value would be 0 and scale the target away to nothing.
    if (it->seq.getKeyframes().size() >= 2) {
      it->seq.jumpToEnd();
      if (atRest) {
        atRest(*it, it->seq.getValue());
      } else if (it->target != nullptr) {
        it->target->jumpScale(it->seq.getValue());
      }
    }
    it = records.erase(it);
  }
}

void endClickPulses(AnimationPlayer& player, const std::string& suffix) {
  endClickPulses(player.getAnimations(), [&suffix](const Animation& record) { return endsWith(record.name, suffix); });
}

bool isPulseOfTarget(const Animation& record, const std::string& suffix) {
  return record.target != nullptr && record.name == record.target->getName() + suffix;
}

}  // namespace scene
