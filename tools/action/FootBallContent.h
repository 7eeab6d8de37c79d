#pragma once
// Sample content of the table-football game ("FootBall/"):
//
//   FootBall/load.xml            loading scene: layer "load" with "progress", "right"
//   FootBall/game.xml            "background" (the pitch "field", the scoreboards,
//                                goals, banners, the goal text and ten tones),
//                                "players" (Red_1-5, Blue_1-5, goalkeeperRed_1-3,
//                                goalkeeperBlue_1-3 at (0, 0)), "randomSoundsCommentor"
//                                (two shouts)
//   FootBall/animations.xml      the ball's fall and the camera flight
//   FootBall/cameras.xml         the "master" camera over the pitch
//   FootBall/settings.xml        the tuning, at its defaults
//   FootBall/players.xml         two goalkeepers with ranges, eight field players
//                                and one entry of a team that does not exist
//   FootBall/content/ball.DAE    the ball, a sphere with dark patches
//   FootBall/fonts/              two Debian fonts under the names the game asks for
//   shaders/                     the shadow map's shaders

#include "tools/content/ContentBuild.h"

void writeFootBallContent(ContentBuild& build);
