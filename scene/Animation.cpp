/*
 * Starts animation records and finds or removes them by name in a caller's list, with one matching
 * rule for both lookups.
 */
#include "scene/Animation.h"

#include <algorithm>

Animation::Animation(const std::string& instanceName, const AnimationSeq& sequence, ofxInteractiveObject* object)
    : name(instanceName), seq(sequence), target(object) {
  seq.play();
}

namespace {

// With contains, an empty text matches every record.
bool nameMatches(const std::string& name, const std::string& text, bool contains) {
  return contains ? name.find(text) != std::string::npos : name == text;
}

}  // namespace

bool isAnimationPlaying(const std::vector<Animation>& animations, const std::string& text, bool contains) {
  return std::any_of(animations.begin(), animations.end(),
                     [&](const Animation& a) { return nameMatches(a.name, text, contains); });
}

void stopAnimation(std::vector<Animation>& animations, const std::string& text, bool contains) {
  auto found = std::find_if(animations.begin(), animations.end(),
                            [&](const Animation& a) { return nameMatches(a.name, text, contains); });
  // Erasing shifts the later records down, so references and iterators from this position on
  // become invalid.
  if (found != animations.end()) animations.erase(found);
}
