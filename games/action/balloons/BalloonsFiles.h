#pragma once
// The content files of the balloon race, relative to the data folder.

namespace action::balloons {

// The menu's, the race's and the pumps' sequences.
inline constexpr const char* kBalloonsAnimations = "FunnyBalloonsGame\\animations.xml";

}  // namespace action::balloons
