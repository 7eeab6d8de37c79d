#pragma once
// The microbes game's files, relative to the data folder.

namespace action::microbes {

inline constexpr const char* kLoadScene = "microbesGame\\load.xml";
inline constexpr const char* kGameScene = "microbesGame\\game.xml";
inline constexpr const char* kSettingsFile = "microbesGame\\settings.xml";
// The menu's, the win panel's and the microbes' sequences.
inline constexpr const char* kAnimationsFile = "microbesGame//anim.xml";
inline constexpr const char* kClockFont = "microbesGame\\content\\BeeskneesCTT.ttf";

}  // namespace action::microbes
