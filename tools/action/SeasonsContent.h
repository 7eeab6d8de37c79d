#pragma once
// Sample content of the seasons game ("SeasonsGame/"), at 1920 x 1080:
//
//   SeasonsGame/load.xml                 loading scene: "load" with "progress", "right"
//   SeasonsGame/game.xml                 the season layers ("summer_background",
//                                        "autumn_background", "winter_background"),
//                                        "common" (the lake and the shared sounds),
//                                        "layer_spring_background" and "menu"
//   SeasonsGame/animations.xml           the menu's, the seasons', the things' and
//                                        the walkers' sequences (short: a season
//                                        runs in a few seconds)
//   SeasonsGame/settings_<season>.xml    summer, autumn, winter: kinds of things
//                                        (one "bad"), their places, the walkers'
//                                        frames and the sledge
//   SeasonsGame/objects/...              the things' and walkers' object files,
//                                        the grounds ("summer/bottom.xml",
//                                        "winter/bottom.xml") and the snow
//                                        ("winter/snow.xml")
//   SeasonsGame/settings_water.xml, settings_leaves.xml (+ leaves/*.png),
//   boids.xml (+ birds/*.png), blurMask.xml
//   SeasonsGame/springGame/anim.xml, duckBoids.xml, sunflowertrail.xml (+ petal.png)
//   shaders/*                            the effect shaders
//
// Layout: the menu's four season buttons stand in a row below its title,
// the exit button in the bottom right corner; in the seasons the things lie
// left and right of the lake, the hedgehogs stand along the bottom edge and
// the snowman with his sledge right of the lake.

#include "tools/content/ContentBuild.h"

void writeSeasonsContent(ContentBuild& build);
