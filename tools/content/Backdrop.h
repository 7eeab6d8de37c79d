#pragma once
// Every game's generated backdrop has a colour of its own, so that a
// screenshot tells which game is on the screen (the end-to-end tests check it
// through tests/support/ProgramUnderTest.h).

#include "tools/content/SceneContent.h"

#include <string>

// The colour for an effect type: fixed for the type (a hash of its name),
// never close to black, white or the menu's light blue background.
Rgba backdropColour(const std::string& effectType);

// A full-frame, fully opaque picture object "backdrop" in that colour without
// a label: put it first in the game's first layer.
ObjectDesc backdropObject(const std::string& effectType, int width = 1920, int height = 1080);
