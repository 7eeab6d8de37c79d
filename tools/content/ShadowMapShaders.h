#pragma once
// The four shaders of the scene's shadow map (scene/ShadowMap.h), written to
// "shaders/depth.vert", "shaders/depth.frag", "shaders/shadow.vert" and
// "shaders/shadow_tex2D.frag" of the data folder. Every 3D game with a
// shadow map calls it; writing them twice gives the same files.

#include "tools/content/ContentFolder.h"

void writeShadowMapShaders(const ContentFolder& folder);

// The two shaders of the depth-of-field effect that every camera manager
// prepares (scene/DepthOfFieldEffect.h), written to "shaders/dof.vert" and
// "shaders/dof.frag". Every game with a cameras file calls it.
void writeDepthOfFieldShaders(const ContentFolder& folder);
