#pragma once
// Sample content of the robot game's core: the robot kinds and their
// "Robby/robots.xml", the scene layers the robots, markers and command
// panel draw from ("robots", "robots_controls", "map_event_animation",
// "history_icons", "sounds"), the animation entries they play, the number
// font, and six map archives in "Robby/sample_maps/".
//
// The core's layers go into the shared scene "Robby/game.xml" through the
// build's scene builder, at orders 300 to 340, so that the game screen's
// writer can add its own layers before (behind) and after (in front of) them.

#include <string>
#include <vector>

#include "tools/content/ContentBuild.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

// The robot kinds of the sample content (template objects of layer "robots").
const std::vector<std::string>& robotKinds();
// The five layers named above, template objects invisible at rest.
std::vector<LayerDesc> robotCoreLayers();
// The "Robby/animations.xml" entries of the maps, markers and robots.
std::vector<AnimationDesc> robotCoreAnimations();
// Order of the first core layer in "Robby/game.xml" (each next one + 10).
constexpr int kRobotCoreLayerOrder = 300;
// Writes the files and adds the core layers to "Robby/game.xml". The writer
// of the "robby" row of the table of games.
void writeRobotContent(ContentBuild& build);
// Writes only the six map archives into `relativeFolder` of the data folder,
// each with its own fixed modification time (oldest first in name order).
void writeSampleMaps(const ContentFolder& folder, const std::string& relativeFolder = "Robby/sample_maps");
