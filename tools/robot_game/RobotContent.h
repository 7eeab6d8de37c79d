#pragma once
// Sample content of the robot game's core: the robot kinds and their
// "Robby/robots.xml", the scene layers the robots, markers and command
// panel draw from ("robots", "robots_controls", "map_event_animation",
// "history_icons", "sounds"), the animation entries they play, the number
// font, and six map archives in "Robby/sample_maps/".
//
// The layers are offered separately so that the game screen's content can
// write one "Robby/game.xml" with its own layers and these.

#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

// The robot kinds of the sample content (template objects of layer "robots").
const std::vector<std::string>& robotKinds();
// The five layers named above, template objects invisible at rest.
std::vector<LayerDesc> robotCoreLayers();
// The "Robby/animations.xml" entries of the maps, markers and robots.
std::vector<AnimationDesc> robotCoreAnimations();
// Writes everything; "Robby/game.xml" holds the core layers.
void writeRobotContent(const ContentFolder& folder);
// Writes only the six map archives into `relativeFolder` of the data folder,
// each with its own fixed modification time (oldest first in name order).
void writeSampleMaps(const ContentFolder& folder, const std::string& relativeFolder = "Robby/sample_maps");
