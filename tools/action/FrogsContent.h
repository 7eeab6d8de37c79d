#pragma once
// Sample content of the frogs pond ("Frogs/"):
//
//   Frogs/load.xml            loading scene: layer "load" with "progress", "right"
//   Frogs/game.xml            "background" (the pond), "sounds" (eight tones),
//                             "objects" (leaf, flower and ripple templates),
//                             the four frog layers with "phase0"-"phase4",
//                             "win" (win picture, rays, places 1-4), "menu"
//                             (logo, buttons, backdrop, the three lily sliders
//                             as opacity buttons and their labels)
//   Frogs/animations.xml      the menu's, the match's and the leaves' sequences
//   Frogs//tasks.xml          tasks 11-14, 21-24, 31-34 in windows-1251 (digits
//                             and Cyrillic labels; task 34 gives no "size")
//   Frogs//resps.xml          the layout of the seven zone kinds
//   Frogs/content/frogs_font.ttf   a Debian font with Cyrillic

#include "tools/content/ContentBuild.h"

void writeFrogsContent(ContentBuild& build);
