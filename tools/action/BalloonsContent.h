#pragma once
// Sample content of the balloon race ("FunnyBalloonsGame/"):
//
//   FunnyBalloonsGame/load.xml         loading scene: layer "load" with "progress", "right"
//   FunnyBalloonsGame/game.xml         "menu" (backdrop, clown and title, play,
//                                      sound and exit buttons, the players
//                                      slider on its four stops, the menu's
//                                      sounds), "start" (task panel, clown,
//                                      the numbers "1" to "10" and their
//                                      tones), "overlay" (texts, place badges,
//                                      sounds), then "pump_blue", "pump_red",
//                                      "pump_yellow", "pump_green" (six pump
//                                      frames, pip, balloon, shade)
//   FunnyBalloonsGame/animations.xml   the menu's, the race's and the pumps'
//                                      sequences
//   FunnyBalloonsGame/offsets.xml      where the pumps stand for 1 to 4 players
//   FunnyBalloonsGame/content/BeeskneesCTT.ttf   a Debian font under that name

#include "tools/content/ContentBuild.h"

void writeBalloonsContent(ContentBuild& build);
