#pragma once
// Sample content of the particle demo's two effect types: the panel files
// "particles/particlesDemo.xml" and "particles/color_paint.xml" (draw mode),
// the five shared button pictures and each preset's own button pictures
// (its name, plain and lit), the button colour animation, the particle
// pictures and the presets in "particles/presets/" (every emitter shape, a
// touch-deflector preset, animated frames and random images).

#include <string>
#include <vector>

#include "tools/content/ContentBuild.h"
#include "tools/content/Placeholder.h"

// A preset's file and the words its button shows.
struct ParticlePresetLabel {
  std::string file;
  std::string label;
};
const std::vector<ParticlePresetLabel>& particlePresetLabels();
// The fills of the preset buttons' placeholders, plain and lit.
inline constexpr Rgba kPresetButtonFill{70, 90, 160, 255};
inline constexpr Rgba kPresetButtonLitFill{255, 255, 255, 255};

// Shared files plus the panel of "particlesDemo".
void writeParticlesDemoContent(ContentBuild& build);
// Shared files plus the panel of "color_paint".
void writeColorPaintContent(ContentBuild& build);
