#pragma once
// Sample content of the buttons game ("Buttons/"):
//
//   Buttons/load.xml        loading scene: layer "load" with "progress", "right"
//   Buttons/game.xml        "field" (the table, the plate, eight rugs),
//                           "patterns" (four sizes, eleven shapes), "buttons"
//                           (every token the stage builders name), "win",
//                           "sounds" (five tones), "menu" (panel, logo, sound,
//                           sound_off, play, exit and the two slider knobs)
//   Buttons/animations.xml  the table's five sequences and the menu's 17
//   Buttons/settings.xml    plate layouts for two and four plates

#include "tools/content/ContentBuild.h"

void writeButtonsContent(ContentBuild& build);
