#pragma once
// The animations of the start menu with a level knob that the construction
// set and the amusing shapes share: the logo, sound, play and exit buttons
// and the knob grow in one after another, each with its sound timer, and
// shrink away with the menu's background fading out as play begins.

#include "tools/content/SceneContent.h"

#include <vector>

// In the order the games' animation files list them.
std::vector<AnimationDesc> startMenuAnimations();

// `list` with `more` appended.
std::vector<AnimationDesc> withAnimations(std::vector<AnimationDesc> list, const std::vector<AnimationDesc>& more);
