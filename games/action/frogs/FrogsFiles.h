#pragma once
// The content files of the frogs pond, relative to the data folder.

namespace action::frogs {

// The menu's, the match's and the zones' sequences.
inline constexpr const char* kFrogsAnimations = "Frogs\\animations.xml";

}  // namespace action::frogs
