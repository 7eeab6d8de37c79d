#pragma once
// Sample content of the microbes game ("microbesGame/"):
//
//   microbesGame/load.xml       loading scene: layer "load" with "progress", "right"
//   microbesGame/game.xml       "background" (a drifting backdrop, its music),
//                               "balls" (six background balls), "menu" (logo,
//                               play, sound and exit buttons, the sound sign,
//                               the win panel and the menu's sounds),
//                               "evilMicrobes" (eleven microbes), and the
//                               sound layers "beginningMicrobeSounds",
//                               "burstingSounds", "agonySounds" ("agonySound1"
//                               first, three in all) and "randomSounds"
//   microbesGame/anim.xml       the menu's, the win panel's and the microbes'
//                               sequences ("showLogo" ends at exactly 1,
//                               "hideLogo" at exactly 0)
//   microbesGame/settings.xml   every key at its default
//   microbesGame/content/BeeskneesCTT.ttf   a Debian font under that name

#include "tools/content/ContentBuild.h"

void writeMicrobesContent(ContentBuild& build);
