#pragma once
// Sample content of the right-place game ("RightPlace/"):
//
//   RightPlace/load.xml          loading scene: layer "load" with "progress", "right"
//   RightPlace/game.xml          "background" (one picture per level), "places"
//                                (fruits, toys, tools, clothes), a layer of two
//                                objects per place type, "well_done", "menu"
//                                (panel "menu", logo, play, sound, sound_off,
//                                exit, the level switch "pip"), "sounds"
//   RightPlace/animations.xml    the menu's, the appearance's, the well-done
//                                screen's and the objects' sequences
//   RightPlace/objects0.xml,     the two levels: "object" entries with the
//   RightPlace/objects1.xml      child elements "name" and "type"

#include "tools/content/ContentBuild.h"

void writeRightPlaceContent(ContentBuild& build);
