#pragma once
// Sample content of the robot game's screen: the loading scene
// "Robby/load.xml", the screen's layers of "Robby/game.xml" (the game
// background, the control pad, the add-robot menu, the in-game menu, the
// main menu, the map-information and instruction menus), the animation
// entries of the pad and the menus, the screen's sounds, and the three menu
// fonts (copied from the system's DejaVu fonts, which carry Cyrillic).
//
// Layers behind the robots go below kRobotCoreLayerOrder, the menus above
// the core's layers.

#include <vector>

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

// The "Robby/animations.xml" entries of the pad and the menus.
std::vector<AnimationDesc> robotScreenAnimations();
// The screen's sounds (joined to the core's layer "sounds").
std::vector<ObjectDesc> robotScreenSounds();
// Writes "Robby/load.xml" and the fonts, and adds the screen's layers.
void writeRobotScreenContent(ContentBuild& build);
