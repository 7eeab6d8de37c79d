#pragma once
// Sample content of the fish pond ("Fish/"):
//
//   Fish/settings.xml            native 1920 x 1080, background, load picture,
//                                flock and water settings
//   Fish/background.jpg          the pond bottom
//   Fish/load.jpg                shown while the flock loads
//   Fish/boids.xml               the flock (mode 'a', speed base 12): a folder
//                                of frames and one single picture as textures
//   Fish/fish/swim/f*.png        the frames of the swimming fish
//   Fish/fish/still.png          a fish of one picture
//   Fish/water.xml, shaders/     the water settings and the effect shaders
//   Fish/background_sound.mp3, Fish/water1_sound.mp3, Fish/water2_sound.mp3

#include "tools/content/ContentBuild.h"

void writeFishContent(ContentBuild& build);
