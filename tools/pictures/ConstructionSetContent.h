#pragma once
// Sample content of the construction set: its loading scene, the game scene
// (start menu with the easy/hard knob, the barrel with its four buttons, two
// levels of sample pictures, the ring of shapes with their colour buttons and
// the two handles, the sounds) and the animation templates.
//
// Layout of "ConstructionSet/game.xml" (1920 x 1080): the barrel is a disc
// of radius 275 about (960, 540) with its buttons on the rim, the sample
// picture inside the hub (radius 200), the ring's shapes between radius 275
// and 400. The ring's shapes are white pictures so that the colour the game
// gives them is the colour on the screen. The start menu lies over the whole
// frame until it fades.

#include "tools/content/ContentBuild.h"

void writeConstructionSetContent(ContentBuild& build);
