#pragma once
// Sample content of the particle demo's two effect types: the panel files
// "particles/particlesDemo.xml" and "particles/color_paint.xml" (draw mode),
// the five button pictures, the button colour animation, the particle
// pictures and the presets in "particles/presets/" (every emitter shape, a
// touch-deflector preset, animated frames and random images).

#include "tools/content/ContentBuild.h"

// Shared files plus the panel of "particlesDemo".
void writeParticlesDemoContent(ContentBuild& build);
// Shared files plus the panel of "color_paint".
void writeColorPaintContent(ContentBuild& build);
