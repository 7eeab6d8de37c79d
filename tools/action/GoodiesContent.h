#pragma once
// Sample content of the goodies game ("goodies/"):
//
//   goodies/load.xml           loading scene: layer "load" with "progress", "right"
//   goodies/game.xml           "background" (the table "field", the cover
//                              "opacity", opaque at first), "menu" (title and
//                              the buttons "play", "sound", "exit", the cross
//                              "soundOff"), "win" (the result panel), "shadow"
//                              ("daintyShadow"), the four glutton layers
//                              ("hatch", "feet", "apron", mouth frames "1"-"9"
//                              around each glutton's mouth point), "sounds"
//   goodies/animations.xml     the menu's, the result's, the fall's and the
//                              gluttons' fifteen sequences
//   goodies/cameras.xml        "master": the table seen square from above,
//                              z = 0 one to one on the native frame
//   goodies/settings.xml       the game's numbers, at their defaults
//   goodies/content/pill_<colour>.DAE   four coloured capsules (Collada)
//   goodies/content/BeeskneesCTT.ttf    a Debian font

#include "tools/content/ContentBuild.h"

void writeGoodiesContent(ContentBuild& build);
