#pragma once
// The loading scene most scene games show while their game scene loads: one
// layer "load" with the game's backdrop carrying its title, the progress bar
// "progress" and the mark "right" that runs along it.

#include "tools/content/ContentFolder.h"
#include "tools/content/Placeholder.h"

#include <string>

// Writes the scene at `xmlPath` (data-relative, e.g. "FootBall/load.xml").
void writeLoadingScene(const ContentFolder& folder, const std::string& xmlPath, const std::string& effectType,
                       const std::string& title, Rgba bar, Rgba mark);
