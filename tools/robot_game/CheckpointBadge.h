#pragma once
// The robot game's checkpoint badge, which the game draws centred on a
// robot that has stopped on a checkpoint, over the robot: turning rays in a
// ring around the robot and a tick on a small disc at its lower right corner,
// clear in the middle, so the robot and the words on it stay in sight.

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

// Writes the pictures of "checkpont_rays" and "checkpont_like" (found by
// name in the layer) and gives those objects their files.
void writeCheckpointBadge(const ContentFolder& folder, LayerDesc& layer);
