/*
 * Builds the start menu's sequences from the grow, shrink and timer helpers, and joins such lists.
 */
#include "tools/content/StartMenuAnimations.h"

#include "tools/content/AnimationCurves.h"

std::vector<AnimationDesc> startMenuAnimations() {
  // Each soundShow timer is the sum of its grow entry's two numbers: 0.1 + 0.3 = 0.4 for
  // showSound, 0.4 + 0.3 = 0.7 for showLevel. Change them together.
  return {growAnimation("showLogo", 0, 0.4f),
          growAnimation("showSound", 0.1f, 0.3f),
          growAnimation("showPlay", 0.2f, 0.3f),
          growAnimation("showExit", 0.3f, 0.3f),
          growAnimation("showLevel", 0.4f, 0.3f),
          AnimationDesc("hideMenuBackground", {KeyPoint(255, 0), KeyPoint(0, 0.5f)}),
          shrinkAnimation("hideLogo", 0.5f),
          shrinkAnimation("hideSound", 0.3f),
          shrinkAnimation("hidePlay", 0.3f),
          shrinkAnimation("hideExit", 0.3f),
          timerAnimation("soundShowSound", 0.4f),
          timerAnimation("soundShowPlay", 0.5f),
          timerAnimation("soundShowExit", 0.6f),
          timerAnimation("soundShowLevel", 0.7f)};
}

// Works on its own copy; repeated names are kept.
std::vector<AnimationDesc> withAnimations(std::vector<AnimationDesc> list, const std::vector<AnimationDesc>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}
