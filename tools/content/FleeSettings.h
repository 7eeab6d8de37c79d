#pragma once
// The settings file of the fleeing particles ("ofxFleeParticles"): sprites
// that scatter from a finger or the mouse and come back to their places.
// The games differ only in the values below; the window (where the sprites
// lie, from the top-left corner) is the 1920 x 1080 game screen unless a
// game keeps them to its upper part, the mouse pushes too, and neither
// blobs, SVG sprites nor the frame rate are drawn.

#include "tools/content/ContentFolder.h"

#include <optional>
#include <string>

struct FleeSettings {
  std::string images;      // data-relative folder of the sprites
  int mouseRadius = 0;     // pixels around the pointer that push
  int count = 0;           // particles
  int width = 0;           // a sprite's width in pixels
  double widthMin = 1, widthMax = 1;  // random factors on the width
  int turnMin = 0, turnMax = 0;       // random turn in degrees
  double timeToLeave = 1;  // seconds to fly off
  std::optional<int> returnBlocked;  // written only when set
  int timeToReturn = 0;    // seconds before coming back
  int windowHeight = 1080;  // the sprites lie above this line
};

// Writes the file at the data-relative `path`.
void writeFleeSettings(const ContentFolder& folder, const std::string& path, const FleeSettings& settings);
